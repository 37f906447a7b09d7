// Files made by the encoders users have (lame, oggenc, ffmpeg), two seconds
// of a tone each, so the readers are proven on more than our own fixtures.
#include "support/expected_info.h"
#include "tags/audio_info.h"
#include "tags/id3v2_tag.h"
#include "tags/mpeg_info.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(EncodedFiles, ReadInfoGivesTheEncodersTags) {
    const ExpectedInfo cases[] = {
        // lame CBR 32 kbit/s with ID3v1 and ID3v2 tags
        {"cbr_tagged.mp3", "Tone Artist", "Tone Title", "Tone Album", "2021", "Jazz", "3/9", 2},
        // lame VBR with a Xing header, ID3v2 only
        {"vbr_xing.mp3", "Vbr Artist", "Vbr Title", "", "", "", "", 2},
        // oggenc with its comment options
        {"tagged.ogg", "Ogg Artist", "Ogg Title", "Ogg Album", "2019", "Rock", "5", 2},
        // ffmpeg WMA v2: its WM/TrackNumber is not read, WM/Track is; the
        // length comes from the file size and the maximum bit rate
        {"tagged.wma", "Wma Artist", "Wma Title", "Wma Album", "2018", "Pop", "6", 3},
    };
    for (const ExpectedInfo& c : cases) {
        TAudioInfo info;
        info.ReadInfo(QStringLiteral(TB_FIXTURES_DIR "/tags/") + QString::fromUtf8(c.file));
        ExpectInfo(info, c);
    }
}

TEST(EncodedFiles, OnlyTheVariableBitRateFileUsesItsXingHeader) {
    struct Case { const char* file; bool vbr; int bitrate; };
    const Case cases[] = {{"cbr_tagged.mp3", false, 32}, {"vbr_xing.mp3", true, 0}};
    for (const Case& c : cases) {
        QFile file(QStringLiteral(TB_FIXTURES_DIR "/tags/") + QString::fromUtf8(c.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.file;
        TID3v2Tag id3v2;
        id3v2.ReadFromStream(file);
        ASSERT_TRUE(id3v2.Exists) << c.file;
        file.seek(id3v2.TagSize);
        TMpegInfo mpeg;
        ASSERT_EQ(mpeg.ReadFromStream(file), ResultOk) << c.file;
        EXPECT_EQ(mpeg.FirstFramePos, id3v2.TagSize) << c.file;
        EXPECT_EQ(mpeg.IsVBR, c.vbr) << c.file;
        EXPECT_EQ(mpeg.SampleRate, 22050) << c.file;
        if (!c.vbr) {
            EXPECT_EQ(mpeg.Bitrate, c.bitrate) << c.file;
        }
    }
}

}  // namespace
