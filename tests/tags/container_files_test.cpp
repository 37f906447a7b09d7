// MP4, WAV and AIFF files made by ffmpeg and sox and tagged by mutagen
// (tests/fixtures/containers/make_files.sh), two seconds of a tone each.
#include "support/expected_info.h"
#include "support/tag_bytes.h"
#include "support/temp_tree.h"
#include "tags/aiff_tag.h"
#include "tags/audio_info.h"
#include "tags/more_formats.h"
#include "tags/mp4_tag.h"
#include "tags/wav_tag.h"
#include "text/path_names.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QString FixturePath(const char* name) { return QStringLiteral(TB_FIXTURES_DIR "/containers/") + QString::fromUtf8(name); }

QByteArray FixtureBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const ExpectedInfo Files[] = {
    {"aac_moov_last.m4a", "Aac Artist", "Aac Title", "Aac Album", "2021-05-01", "Jazz", "4", 2},
    // no ©ART: the album artist stands in
    {"alac_faststart.m4a", "Alac Album Artist", "Alac Title \u00e9\u00df\u4e2d", "", "", "Classical", "", 2},
    {"ffmpeg_tagged.m4b", "Book Artist", "Book Title", "Book Album", "2017", "Speech", "7", 2},
    // an empty item list: the name rule, with the length
    {"Mp4 Artist - Mp4 Title.mp4", "Mp4 Artist", "Mp4 Title", "", "", "", "", 2},
    {"info_tagged.wav", "Wav Artist", "Wav Title", "Wav Album", "2015", "Blues", "2", 2},
    {"id3_tagged.wav", "Id3 Wav Artist", "Id3 Wav Title", "Id3 Wav Album", "2012", "Rock", "3", 2},
    // ffmpeg's INFO list holds only its own name
    {"Wav Artist - Wav Title.wav", "Wav Artist", "Wav Title", "", "", "", "", 2},
    {"rf64_tagged.wav", "Large Artist", "Large Title", "", "", "", "", 2},
    {"id3_tagged.aiff", "Id3 Aiff Artist", "Id3 Aiff Title", "Id3 Aiff Album", "2012", "Rock", "3", 2},
    {"names_aifc.aif", "Aifc Author", "Aifc Title", "", "", "", "", 2},
    {"Aiff Artist - Aiff Title.aif", "Aiff Artist", "Aiff Title", "", "", "", "", 2},
};

TEST(ContainerFiles, ReadInfoGivesTheTaggersValues) {
    for (const ExpectedInfo& c : Files) {
        TAudioInfo info;
        info.ReadInfo(FixturePath(c.file), TagFormats::More);
        ExpectInfo(info, c);
    }
}

TEST(ContainerFiles, ClassicFormatsReadThemByTheirNames) {
    for (const char* file : {"info_tagged.wav", "aac_moov_last.m4a", "id3_tagged.aiff"}) {
        TAudioInfo info;
        info.ReadInfo(FixturePath(file), TagFormats::Classic);
        EXPECT_EQ(info.Title, QString::fromUtf8(file)) << file;
        EXPECT_TRUE(info.Artist.isEmpty()) << file;
        EXPECT_EQ(info.Seconds, 0) << file;
    }
}

TEST(ContainerFiles, FilesOfAnotherFormatGetTheFileNameValues) {
    TempTree tree;
    for (const char* name : {"Band - Song.wav", "Band - Song.m4a", "Band - Song.aiff"}) {
        const QString path = tree.Write(QString::fromUtf8(name), Bytes("ID3").U8(3).Fill(300, 0xFF));
        TAudioInfo info;
        info.ReadInfo(path, TagFormats::More);
        EXPECT_EQ(info.Artist, u"Band") << name;
        EXPECT_EQ(info.Title, u"Song") << name;
        EXPECT_EQ(info.Seconds, 0) << name;
    }
}

bool ReadPicture(const QString& path, CoverPicture& picture) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QString extension = PathNames::ExtensionOf(path).toLower();
    if (extension == u".wav") return ReadWavFrontPicture(file, picture);
    if (extension == u".aif" || extension == u".aiff") return ReadAiffFrontPicture(file, picture);
    return ReadMp4FrontPicture(file, picture);
}

TEST(ContainerFiles, FrontPictures) {
    // The script's two pictures: a JPEG and a PNG of 4x4 pixels.
    struct Case { const char* file; const char* mimeType; };
    const Case cases[] = {
        {"aac_moov_last.m4a", "image/jpeg"},  // the first of a JPEG and a PNG
        {"alac_faststart.m4a", "image/png"},
        {"id3_tagged.wav", "image/jpeg"},     // the front cover after a back cover
        {"id3_tagged.aiff", "image/jpeg"},    // the front cover before another picture
        {"info_tagged.wav", nullptr},
        {"ffmpeg_tagged.m4b", nullptr},
        {"names_aifc.aif", nullptr},
    };
    QByteArray jpeg, png;
    for (const Case& c : cases) {
        CoverPicture picture;
        const bool found = ReadPicture(FixturePath(c.file), picture);
        ASSERT_EQ(found, c.mimeType != nullptr) << c.file;
        if (!found) continue;
        EXPECT_EQ(picture.mimeType, QString::fromUtf8(c.mimeType)) << c.file;
        QByteArray& same = picture.mimeType == u"image/png" ? png : jpeg;
        if (same.isEmpty()) same = picture.data;
        EXPECT_EQ(picture.data, same) << c.file;
    }
    EXPECT_TRUE(jpeg.startsWith("\xFF\xD8\xFF") && jpeg.endsWith("\xFF\xD9"));
    EXPECT_TRUE(png.startsWith("\x89PNG") && png.endsWith(QByteArray("IEND\xAE\x42\x60\x82")));
}

// A cut file gives no values or a part of the whole file's: each text as
// whole or empty, the length no longer. Every byte near both ends is tried
// (the tags, the headers), and the media data between in steps.
TEST(ContainerFiles, CutFilesGiveNoValuesOrThoseReadSoFar) {
    constexpr qsizetype EndBytes = 3000;
    for (const ExpectedInfo& c : Files) {
        const QString path = FixturePath(c.file);
        const QByteArray whole = FixtureBytes(path);
        ASSERT_FALSE(whole.isEmpty()) << c.file;
        const QString extension = PathNames::ExtensionOf(path).toLower();
        ReaderValues full;
        {
            ByteStream stream(whole);
            ASSERT_TRUE(MoreFormats::ReadValues(extension, stream, full)) << c.file;
        }
        for (qsizetype cut = 0; cut < whole.size(); cut += (cut < EndBytes || cut > whole.size() - EndBytes) ? 1 : 97) {
            ByteStream stream(whole.left(cut));
            ReaderValues values;
            if (!MoreFormats::ReadValues(extension, stream, values)) continue;
            const auto partOf = [](const QString& value, const QString& fullValue) { return value.isEmpty() || value == fullValue; };
            EXPECT_TRUE(partOf(values.title, full.title)) << c.file << " cut at " << cut << ": " << values.title.toStdString();
            EXPECT_TRUE(partOf(values.artist, full.artist)) << c.file << " cut at " << cut;
            EXPECT_TRUE(partOf(values.album, full.album)) << c.file << " cut at " << cut;
            EXPECT_TRUE(partOf(values.year, full.year)) << c.file << " cut at " << cut;
            EXPECT_TRUE(partOf(values.genre, full.genre)) << c.file << " cut at " << cut;
            EXPECT_TRUE(values.track == 0 || values.track == full.track) << c.file << " cut at " << cut;
            EXPECT_LE(values.seconds, full.seconds + 1e-9) << c.file << " cut at " << cut;
        }
    }
}

}  // namespace
