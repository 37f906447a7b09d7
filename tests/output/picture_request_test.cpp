/*
 * Checks that a picture request survives being turned into an argument list and read back, and
 * that lists of another shape are refused. Both directions run in this process, one function fed
 * straight into the other, so no helper is started.
 */
#include "output/picture_request.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureRequest, TheHelpersArgumentsCarryTheFormatFontAndColours) {
    PictureRequest sent{QStringLiteral("JPEG"), {}};
    sent.Settings.Font = PixelFontDescription(QStringLiteral("DejaVu Sans"), 30);
    // Four different bytes with an alpha below 255, so a dropped alpha or swapped channels would
    // show.
    sent.Settings.FontColor = 0x80FA1234;
    ASSERT_TRUE(sent.Settings.SetBackgroundFromText(QStringLiteral("#102030")));
    const std::optional<PictureRequest> read = ReadPictureRequest(PictureRequestArguments(sent));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Format, sent.Format);
    EXPECT_EQ(read->Settings.Font, sent.Settings.Font);
    EXPECT_EQ(read->Settings.FontColor, sent.Settings.FontColor);
    EXPECT_EQ(read->Settings.Background(), sent.Settings.Background());
}

TEST(PictureRequest, AnythingElseIsNoRequest) {
    // A request is four arguments: format, font and two colours in bare hex digits. The rows break
    // this by their count, by the format, by a colour name and by a hash.
    const QStringList others[] = {
        {},
        {"BMP", "Courier New,-1,11,5,400,0,0,0,0,0,0,0,0,0,0,1", "ff000000"},
        {"PNG", "Courier New,-1,11,5,400,0,0,0,0,0,0,0,0,0,0,1", "ff000000", "ffffffff"},
        {"BMP", "Courier New,-1,11,5,400,0,0,0,0,0,0,0,0,0,0,1", "black", "ffffffff"},
        {"BMP", "Courier New,-1,11,5,400,0,0,0,0,0,0,0,0,0,0,1", "ff000000", "#ffffff"},
        {"BMP", "Courier New,-1,11,5,400,0,0,0,0,0,0,0,0,0,0,1", "ff000000", "ffffffff", "x"},
    };
    for (const QStringList& arguments : others) EXPECT_FALSE(ReadPictureRequest(arguments)) << arguments.join(u' ').toStdString();
}

}  // namespace
