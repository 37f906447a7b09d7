/*
 * Checks the defaults of OutputSettings, how a typed background colour is taken or refused, and
 * when the text on a background is black or white. Each case in a table starts from fresh
 * settings, so no result depends on the case before it.
 */
#include "output/output_settings.h"
#include "text/text_encoding.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

TEST(OutputSettings, StartsWithUtf8CourierNewElevenPixelsBlackOnWhite) {
    const OutputSettings settings;
    EXPECT_EQ(settings.OutputEncoding, TextEncoding::Utf8);
    EXPECT_EQ(settings.Font.family(), u"Courier New");
    EXPECT_EQ(settings.Font.pixelSize(), 11);
    EXPECT_EQ(settings.FontColor, QColor(Qt::black));
    EXPECT_EQ(settings.BackgroundText(), u"#FFFFFF");
    EXPECT_EQ(settings.BackgroundTextColor(), QColor(Qt::black));
    // "Courier New" is served by a metric-compatible monospaced face.
    EXPECT_TRUE(QFontInfo(settings.Font).fixedPitch());
}

TEST(OutputSettings, TypedColoursNeedSixHexDigitsAfterDroppingEveryHash) {
    struct Case { const char* typed; bool taken; const char* shown; };
    // A refused text leaves the default white in place. Hashes are dropped before the digits are
    // counted: "#12#34#56" becomes 123456 and is taken, while "#1234567" still has seven digits. A
    // sign, a space or a non-Latin digit makes up the length of six but is not a hex digit.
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
    EXPECT_EQ(settings.Background(), QColor(0, 255, 0));
}

TEST(OutputSettings, TheBackgroundTextIsBlackFromASumOf500) {
    struct Case { QColor colour; QColor text; };
    // Red, green and blue are added up: 200 + 200 + 100 = 500 gives black, 200 + 200 + 99 = 499
    // gives white.
    const Case cases[] = {
        {QColor(0x80, 0x80, 0x80), Qt::white}, {QColor(0xC0, 0xC0, 0xC0), Qt::black},
        {QColor(200, 200, 100), Qt::black},    {QColor(200, 200, 99), Qt::white},
    };
    for (const Case& c : cases) {
        OutputSettings settings;
        settings.SetBackground(c.colour);
        EXPECT_EQ(settings.BackgroundTextColor(), c.text) << c.colour.name().toStdString();
        EXPECT_EQ(settings.BackgroundText(), c.colour.name().toUpper());
    }
}

}  // namespace
