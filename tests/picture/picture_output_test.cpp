/*
 * Checks text drawn as a picture, first in memory through TextPicture and then as a file through
 * WriteTextFile, which makes a picture when the file name asks for one. Expected sizes come from
 * the metrics of the same OutputFont the drawing uses, so the tests hold whatever face the system
 * supplies. Where text was drawn is found by scanning for pixels that differ from the background.
 * Failures are checked for their message and for an existing file being left as it was.
 */
#include "output/output_settings.h"
#include "output/picture_output.h"
#include "output/text_file_writer.h"
#include "picture/text_picture.h"
#include "support/temp_tree.h"
#include "support/writing_in.h"
#include "text/text_encoding.h"

#include <QFontMetrics>
#include <QImageReader>

#include <gtest/gtest.h>

namespace {

// The box of every pixel that differs from the background.
QRect InkBox(const QImage& picture, QRgb background, int top = 0, int bottom = -1) {
    // Starts as a null rectangle, which a union ignores, so the result is empty when no pixel
    // differs. Rows run from top up to but not including bottom, and a negative bottom stands for
    // the picture's height.
    QRect box;
    if (bottom < 0) bottom = picture.height();
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != background) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

TEST(PictureOutput, IsChosenByTheUpperCasedExtensionFromTheLastDot) {
    struct Case { const char* name; bool picture; };
    // The text after the last dot decides, so "list.bmp.qbl" is no picture; a dot in a folder's
    // name does not count, nor does a bare "bmp" without one.
    const Case cases[] = {{"list.bmp", true}, {"list.BMP", true}, {"a.Gif", true}, {"a.jpg", true}, {"a.JPEG", true},
                          {"list.qbl.bmp", true}, {"list.bmp.qbl", false}, {"list.png", false}, {"bmp", false},
                          {"/folder.bmp/list", false}, {"list.jpe", false}};
    for (const Case& c : cases) EXPECT_EQ(IsPictureFileName(QString::fromUtf8(c.name)), c.picture) << c.name;
}

TEST(PictureOutput, MeasuresTheLinesAndDrawsThemFromTenTen) {
    const OutputSettings settings;
    const QString lines[] = {QStringLiteral("WWWW short"), QStringLiteral("the widest line of them all"), QStringLiteral("W")};
    const QString text = lines[0] + QStringLiteral("\r\n") + lines[1] + QStringLiteral("\r\n") + lines[2];
    QString reason;
    const QImage picture = TextPicture(text, settings, &reason);
    ASSERT_FALSE(picture.isNull()) << reason.toStdString();

    const QFontMetrics metrics(OutputFont(settings));
    const int h = metrics.size(Qt::TextSingleLine, QStringLiteral("Wg")).height();
    // The 20 is a margin of ten pixels on both sides; the width follows the widest line, here the
    // middle one, not the first or last.
    EXPECT_EQ(picture.width(), metrics.horizontalAdvance(lines[1]) + 20);
    EXPECT_EQ(picture.height(), 3 * h + 20);
    EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 255, 255));

    // Each line's ink starts at x = 10 (a "W" touches its left edge) and
    // lies within its own band of h pixels from y = 10.
    for (int line = 0; line < 3; ++line) {
        const QRect ink = InkBox(picture, qRgb(255, 255, 255), 10 + line * h, 10 + (line + 1) * h);
        ASSERT_FALSE(ink.isEmpty()) << line;
        // One pixel of slack, as antialiasing or the glyph's own bearing may shift the edge. The
        // check below wants ink in the upper half of the band, so a line drawn too low fails.
        EXPECT_LE(std::abs(ink.left() - 10), 1) << line;
        EXPECT_LT(ink.top() - (10 + line * h), h / 2) << line;
    }
    const QRect all = InkBox(picture, qRgb(255, 255, 255));
    EXPECT_GE(all.top(), 10);
    EXPECT_LE(all.bottom(), picture.height() - 10);
}

TEST(PictureOutput, ATrailingLineBreakGivesAnEmptyLastLine) {
    const OutputSettings settings;
    const int h = QFontMetrics(OutputFont(settings)).size(Qt::TextSingleLine, QStringLiteral("Wg")).height();
    QString reason;
    // The text splits into "a", "b" and an empty piece after the last break, hence three line
    // heights. An empty text still counts as one line, of no width, which leaves 20 by h + 20.
    EXPECT_EQ(TextPicture(QStringLiteral("a\r\nb\r\n"), settings, &reason).height(), 3 * h + 20);
    const QImage empty = TextPicture(QString(), settings, &reason);
    EXPECT_EQ(empty.size(), QSize(20, h + 20));
}

TEST(PictureOutput, UsesTheFontColourAndBackground) {
    OutputSettings settings;
    ASSERT_TRUE(settings.SetBackgroundFromText(QStringLiteral("#102030")));
    settings.FontColor = qRgb(250, 240, 0);
    QFont font = OutputFont(settings);
    // Large bold stems hold pixels the glyph covers completely, which carry the exact font colour;
    // thin antialiased strokes might show blends with the background alone.
    font.setPixelSize(30);
    font.setBold(true);
    settings.Font = font.toString();
    QString reason;
    const QImage picture = TextPicture(QStringLiteral("IIII"), settings, &reason);
    EXPECT_EQ(picture.pixel(0, 0), qRgb(0x10, 0x20, 0x30));
    EXPECT_EQ(picture.height(), QFontMetrics(OutputFont(settings)).size(Qt::TextSingleLine, QStringLiteral("Wg")).height() + 20);
    bool foundFontColour = false;
    for (int y = 0; y < picture.height() && !foundFontColour; ++y) {
        for (int x = 0; x < picture.width(); ++x) foundFontColour |= picture.pixel(x, y) == qRgb(250, 240, 0);
    }
    EXPECT_TRUE(foundFontColour);
}

TEST(PictureOutput, EachFormatOpensWithAStandardDecoder) {
    struct Case { const char* name; QByteArray format; int tolerance; };
    // The tolerance is the summed distance of red, green and blue from white in one corner pixel:
    // none for the lossless BMP and GIF, up to 48 of 765 for JPEG, which is lossy.
    const Case cases[] = {{"list.qbl.bmp", "bmp", 0}, {"list.GIF", "gif", 0}, {"list.jpg", "jpeg", 48}, {"list.JPEG", "jpeg", 48}};
    const QString text = QStringLiteral("Artist|Title|3:05|Album|1|2004|Pop|/music/a.mp3\r\n\u00C4rzte|Lied|1:02:05||||x\r\n");
    QString reason;
    const QImage expected = TextPicture(text, OutputSettings(), &reason);
    for (const Case& c : cases) {
        TempTree tree;
        const QString fileName = tree.Abs(QString::fromUtf8(c.name));
        QString error;
        ASSERT_TRUE(WriteTextFile(fileName, text, WritingIn(TextEncoding::Utf16LE), &error)) << error.toStdString();
        QImageReader reader(fileName);
        EXPECT_EQ(reader.format(), c.format) << c.name;
        const QImage decoded = reader.read();
        ASSERT_FALSE(decoded.isNull()) << c.name << reader.errorString().toStdString();
        EXPECT_EQ(decoded.size(), expected.size()) << c.name;
        // Background corner and the colours overall survive the encoding.
        const QColor corner = decoded.pixelColor(0, 0);
        EXPECT_LE(std::abs(corner.red() - 255) + std::abs(corner.green() - 255) + std::abs(corner.blue() - 255), c.tolerance) << c.name;
        // The decoded corner, not pure white, serves as background, since JPEG may have shifted it
        // slightly.
        EXPECT_FALSE(InkBox(decoded.convertToFormat(QImage::Format_RGB32), decoded.pixel(0, 0)).isEmpty()) << c.name;
    }
}

TEST(PictureOutput, APictureThatCannotBeMadeIsReportedAndKeepsTheOldFile) {
    TempTree tree;
    const QString fileName = tree.Write(QStringLiteral("big.gif"), "old");
    QString lines;
    // Even at one pixel a line, 70000 lines are taller than 65535, the most the 16-bit height
    // field of a GIF can hold.
    for (int i = 0; i < 70000; ++i) lines += QStringLiteral("line\r\n");
    QString error;
    EXPECT_FALSE(WriteTextFile(fileName, lines, WritingIn(TextEncoding::Utf8), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot create file \"%1\".").arg(fileName))) << error.toStdString();
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "old");

    // Wider than libjpeg takes: its error is the reason, and the old JPEG stays.
    const QString jpegName = tree.Write(QStringLiteral("wide.jpg"), "old");
    // Doubled below until it is too wide: at 7 pixels a letter, 100 letters make 700 pixels and
    // seven doublings make 89600, past the limit of 65500.
    QString wide(100, u'W');
    while (QFontMetrics(OutputFont(OutputSettings())).horizontalAdvance(wide) <= 65500) wide += wide;
    EXPECT_FALSE(WriteTextFile(jpegName, wide, WritingIn(TextEncoding::Utf8), &error));
    EXPECT_EQ(error, QStringLiteral("Cannot create file \"%1\". Maximum supported image dimension is 65500 pixels").arg(jpegName));
    QFile jpeg(jpegName);
    ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
    EXPECT_EQ(jpeg.readAll(), "old");

    // The folder does not exist, so here it is the writing that fails and not the making of the
    // picture.
    EXPECT_FALSE(WriteTextFile(tree.Abs(QStringLiteral("missing/x.bmp")), QStringLiteral("x"), WritingIn(TextEncoding::Utf8), &error));
    EXPECT_TRUE(error.contains(u"missing/x.bmp")) << error.toStdString();
}

}  // namespace
