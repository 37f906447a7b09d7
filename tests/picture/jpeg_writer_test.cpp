#include "picture/jpeg_writer.h"

#include <QImageReader>
#include <QBuffer>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// Noise compresses badly: its JPEG outgrows the first blocks of the output.
QImage Noise(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.setPixel(x, y, random.generate() | 0xFF000000u);
    }
    return image;
}

TEST(JpegWriter, WritesADecodableJpegOfTheImage) {
    const QImage image = Noise(300, 200);
    QByteArray jpeg;
    QString reason;
    ASSERT_TRUE(EncodeJpeg(image, 85, &jpeg, &reason)) << reason.toStdString();
    ASSERT_TRUE(jpeg.startsWith("\xFF\xD8") && jpeg.endsWith("\xFF\xD9"));
    QBuffer buffer(&jpeg);
    QImageReader reader(&buffer, "jpeg");
    EXPECT_EQ(reader.read().size(), image.size());
}

// libjpeg asks for more room as soon as the room is full, so the output
// needs one byte more than its size; a limit anywhere below fails cleanly:
// before the first block is full, just past it, at the end.
TEST(JpegWriter, AnOutputThatCannotGrowFailsCleanlyAtAnyByte) {
    const QImage image = Noise(400, 300);
    QByteArray whole;
    QString reason;
    ASSERT_TRUE(EncodeJpeg(image, 85, &whole, &reason));
    ASSERT_GT(whole.size(), 4 * 16384);
    for (const qsizetype limit : {qsizetype(0), qsizetype(1), qsizetype(16383), qsizetype(16384), qsizetype(16385),
                                  qsizetype(40000), whole.size()}) {
        QByteArray jpeg("untouched");
        reason.clear();
        EXPECT_FALSE(EncodeJpeg(image, 85, &jpeg, &reason, limit)) << limit;
        EXPECT_EQ(reason, u"Not enough memory for the picture") << limit;
        EXPECT_EQ(jpeg, "untouched") << limit;
    }
    QByteArray exact;
    ASSERT_TRUE(EncodeJpeg(image, 85, &exact, &reason, whole.size() + 1)) << reason.toStdString();
    EXPECT_EQ(exact, whole);
}

TEST(JpegWriter, LibjpegsOwnErrorIsTheReason) {
    QImage wide(65501, 1, QImage::Format_RGB32);
    wide.fill(Qt::white);
    QByteArray jpeg("untouched");
    QString reason;
    EXPECT_FALSE(EncodeJpeg(wide, 85, &jpeg, &reason));
    EXPECT_EQ(reason, u"Maximum supported image dimension is 65500 pixels");
    EXPECT_EQ(jpeg, "untouched");
}

}  // namespace
