/*
 * Checks the starting values of the picture settings, the background colours they accept as typed
 * text, and the text colour picked to stand out on a background. The font is kept as a string, so
 * the tests parse it back into a QFont before judging it. Colours are compared as QColor values
 * made with fromRgba, which keeps the alpha, so a colour that is not opaque fails just as a wrong
 * shade does.
 */
#include "output/output_settings.h"
#include "text/text_encoding.h"

#include <QColor>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

QFont FontOf(const OutputSettings& settings) {
    QFont font;
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value;
    // after a failed parse the caller's checks still run on whatever the font then holds.
    EXPECT_TRUE(font.fromString(settings.Font)) << settings.Font.toStdString();
    return font;
}

TEST(OutputSettings, StartsWithUtf8CourierNewElevenPixelsBlackOnWhite) {
    const OutputSettings settings;
    EXPECT_EQ(settings.OutputEncoding, TextEncoding::Utf8);
    EXPECT_EQ(FontOf(settings).family(), u"Courier New");
    // pixelSize() is -1 for a font sized in points, so this also shows that the size was given in
    // pixels.
    EXPECT_EQ(FontOf(settings).pixelSize(), 11);
    EXPECT_EQ(QColor::fromRgba(settings.FontColor), QColor(Qt::black));
    EXPECT_EQ(settings.BackgroundText(), u"#FFFFFF");
    EXPECT_EQ(QColor::fromRgba(settings.BackgroundTextColor()), QColor(Qt::black));
    // "Courier New" is served by a metric-compatible monospaced face.
    EXPECT_TRUE(QFontInfo(FontOf(settings)).fixedPitch());
}

// The description is written without Qt's GUI library; it must be the one
// this Qt writes and reads for the same font, or pictures change their font.
TEST(OutputSettings, APixelFontDescriptionIsTheOneQtWritesForThatFont) {
    for (const auto& [family, pixels] : {std::pair{QStringLiteral("Courier New"), 11}, std::pair{QStringLiteral("DejaVu Sans Mono"), 30}}) {
        QFont expected(family);
        expected.setPixelSize(pixels);
        EXPECT_EQ(PixelFontDescription(family, pixels), expected.toString());
        QFont read;
        ASSERT_TRUE(read.fromString(PixelFontDescription(family, pixels)));
        EXPECT_EQ(read, expected);
    }
}

TEST(OutputSettings, TypedColoursNeedSixHexDigitsAfterDroppingEveryHash) {
    struct Case { const char* typed; bool taken; const char* shown; };
    // "#12#34#56" leaves 123456 once the hashes are gone. "+12345" and " 12345" also have six
    // characters, and the last row six Unicode digits, but a sign, a space or a digit outside
    // ASCII is no hex digit. A refused text leaves the starting white in place.
    const Case cases[] = {
        {"#00ff00", true, "#00FF00"}, {"00FF00", true, "#00FF00"}, {"#12#34#56", true, "#123456"},
        {"12345", false, "#FFFFFF"},  {"#GGGGGG", false, "#FFFFFF"}, {"#1234567", false, "#FFFFFF"},
        {"+12345", false, "#FFFFFF"}, {" 12345", false, "#FFFFFF"}, {"", false, "#FFFFFF"},
        {"#\u0661\u0662\u0663\u0664\u0665\u0666", false, "#FFFFFF"},
    };
    for (const Case& c : cases) {
        OutputSettings settings;
        EXPECT_EQ(settings.SetBackgroundFromText(QString::fromUtf8(c.typed)), c.taken) << c.typed;
        EXPECT_EQ(settings.BackgroundText(), QString::fromUtf8(c.shown)) << c.typed;
    }
    OutputSettings settings;
    settings.SetBackgroundFromText(QStringLiteral("#00ff00"));
    EXPECT_EQ(QColor::fromRgba(settings.Background()), QColor(0, 255, 0));
}

TEST(OutputSettings, TheBackgroundTextIsBlackFromASumOf500) {
    struct Case { QColor colour; QColor text; };
    // Red, green and blue add up to 384, 576, 500 and 499, so the last two rows stand on either
    // side of the limit.
    const Case cases[] = {
        {QColor(0x80, 0x80, 0x80), Qt::white}, {QColor(0xC0, 0xC0, 0xC0), Qt::black},
        {QColor(200, 200, 100), Qt::black},    {QColor(200, 200, 99), Qt::white},
    };
    for (const Case& c : cases) {
        OutputSettings settings;
        settings.SetBackground(c.colour.rgb());
        EXPECT_EQ(QColor::fromRgba(settings.BackgroundTextColor()), c.text) << c.colour.name().toStdString();
        EXPECT_EQ(settings.BackgroundText(), c.colour.name().toUpper());
    }
}

}  // namespace
