// FLAC, Opus and Ogg FLAC files made by flac, opusenc, oggenc and ffmpeg,
// tagged with mutagen (tests/fixtures/tags/make_vorbis_comment_files.sh).
#include "support/temp_tree.h"
#include "tags/audio_info.h"
#include "tags/flac_tag.h"
#include "tags/more_formats.h"
#include "tags/ogg_codecs.h"
#include "text/path_names.h"

#include <QBuffer>
#include <QFile>

#include <string_view>

#include <gtest/gtest.h>

namespace {

QString Fixture(const char* name) { return QStringLiteral(TB_FIXTURES_DIR "/tags/") + QString::fromUtf8(name); }

// A file that cannot be opened gives an empty array, so a caller has to check for that before
// relying on the content.
QByteArray FixtureBytes(const char* name) {
    QFile file(Fixture(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a file should give, as UTF-8. An empty string means that the value has to be empty, not
// that it goes unchecked. The track is text here because TAudioInfo keeps it as text.
struct Values { const char* artist; const char* title; const char* album; const char* year;
                const char* genre; const char* track; int seconds; };

struct FileCase { const char* file; Values values; };

// Serves two tests: the whole files are read through TAudioInfo, and each is also cut at every
// length. A new row therefore adds as many reads as its file has bytes, so fixtures should stay
// small.
const FileCase FileCases[] = {
    {"tagged.flac", {"Flac Artist", "Flac Title", "Flac Album", "2021-05-06", "Jazz", "4", 3}},
    // lower-case names, PERFORMER, UTF-8, pictures and padding before the audio
    {"pictures.flac", {"Performer Name", "Bilder \u00c4rger \u20ac", "Pictures Album", "", "", "7", 3}},
    // the comment's title, not the ID3v2 tag's in front of "fLaC"
    {"id3_before.flac", {"", "Comment Title", "", "", "", "", 2}},
    // opusenc's own tags; the length less the pre-skip
    {"tagged.opus", {"Opus Artist", "Opus Title", "Opus Album", "2022", "Ambient", "9", 2}},
    // an empty ARTIST and the comments after two pictures over several pages
    {"pictures.opus", {"Opus Performer", "After The Pictures", "", "", "", "", 4}},
    {"opus.oga", {"Opus Artist", "Opus Title", "Opus Album", "2022", "Ambient", "9", 2}},
    {"vorbis.oga", {"Oga Vorbis Artist", "Oga Vorbis Title", "", "", "", "3", 2}},
    {"flac.oga", {"Ogg Flac Artist", "Ogg Flac Title", "Ogg Flac Album", "2020", "Folk", "2", 4}},
};

void ExpectValues(const TAudioInfo& info, const Values& values, const char* name) {
    EXPECT_EQ(info.Artist, QString::fromUtf8(values.artist)) << name;
    EXPECT_EQ(info.Title, QString::fromUtf8(values.title)) << name;
    EXPECT_EQ(info.Album, QString::fromUtf8(values.album)) << name;
    EXPECT_EQ(info.Year, QString::fromUtf8(values.year)) << name;
    EXPECT_EQ(info.Genre, QString::fromUtf8(values.genre)) << name;
    EXPECT_EQ(info.Track, QString::fromUtf8(values.track)) << name;
    EXPECT_EQ(info.Seconds, values.seconds) << name;
}

TEST(VorbisCommentFiles, ReadInfoGivesTheTagsOfEachFile) {
    for (const FileCase& c : FileCases) {
        TAudioInfo info;
        // TagFormats::More has to be passed: without it these files are read by their names only,
        // as the next test shows.
        info.ReadInfo(Fixture(c.file), TagFormats::More);
        ExpectValues(info, c.values, c.file);
    }
}

TEST(VorbisCommentFiles, TheClassicFormatsReadThemByNameOnly) {
    TempTree tree;
    struct Case { const char* fixture; const char* name; const char* title; };
    // The copies have names that differ from the tags inside, so a result shows whether it came
    // from the name or from the content.
    const Case cases[] = {{"tagged.flac", "N Artist - N Title.flac", "Flac Title"},
                          {"tagged.opus", "N Artist - N Title.opus", "Opus Title"},
                          {"flac.oga", "N Artist - N Title.oga", "Ogg Flac Title"}};
    for (const Case& c : cases) {
        const QString path = tree.Abs(QString::fromUtf8(c.name));
        // QFile::copy does not overwrite, so each case needs a name of its own within the shared
        // tree.
        ASSERT_TRUE(QFile::copy(Fixture(c.fixture), path));
        TAudioInfo info;
        info.ReadInfo(path);
        ExpectValues(info, {"N Artist", "N Title", "", "", "", "", 0}, c.name);
        // Reads into the same object on purpose: the tag's title has to replace the one left from
        // the file name.
        info.ReadInfo(path, TagFormats::More);
        EXPECT_EQ(info.Title, QString::fromUtf8(c.title)) << c.name;
    }
}

TEST(VorbisCommentFiles, AFileOfAnotherFormatGetsTheFileNameValues) {
    TempTree tree;
    struct Case { const char* fixture; const char* name; };
    // Each name claims a format the content does not have. The tags inside must not turn up: the
    // artist A and the title B come from the name, and the length stays 0.
    const Case cases[] = {{"tagged.ogg", "A - B.flac"}, {"tagged.flac", "A - B.opus"}, {"tagged.wma", "A - B.oga"}};
    for (const Case& c : cases) {
        const QString path = tree.Abs(QString::fromUtf8(c.name));
        ASSERT_TRUE(QFile::copy(Fixture(c.fixture), path));
        TAudioInfo info;
        info.ReadInfo(path, TagFormats::More);
        ExpectValues(info, {"A", "B", "", "", "", "", 0}, c.name);
    }
}

TEST(VorbisCommentFiles, TheFrontCoverIsChosenAmongThePictures) {
    struct Case { const char* file; bool (*read)(QIODevice&, CoverPicture&); QByteArray data; QString mimeType; };
    // Empty data stands for a file without a picture; the expected return value is derived from it
    // below.
    const Case cases[] = {
        // an "other" picture, then two front covers: the first front cover
        {"pictures.flac", ReadFlacFrontPicture, "front cover picture", u"image/png"_qs},
        // a back cover over four pages, then the front cover
        {"pictures.opus", ReadOggFrontPicture, "opus front cover", u"image/png"_qs},
        {"tagged.flac", ReadFlacFrontPicture, {}, {}},
        {"tagged.opus", ReadOggFrontPicture, {}, {}},
        {"tagged.ogg", ReadOggFrontPicture, {}, {}},
    };
    for (const Case& c : cases) {
        QFile file(Fixture(c.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.file;
        CoverPicture picture;
        // When nothing is found, the picture has to stay empty as well, which the two lines after
        // this one check.
        EXPECT_EQ(c.read(file, picture), !c.data.isEmpty()) << c.file;
        EXPECT_EQ(picture.data, c.data) << c.file;
        EXPECT_EQ(picture.mimeType, c.mimeType) << c.file;
    }
}

// Every value of a cut file is one the whole file has, or the start of one.
bool StartOf(const QString& part, const char* whole) { return QString::fromUtf8(whole).startsWith(part); }

TEST(VorbisCommentFiles, ACutFileGivesTheValuesReadSoFar) {
    for (const FileCase& c : FileCases) {
        const QByteArray whole = FixtureBytes(c.file);
        // Without this check a missing fixture would run the loop below zero times and pass.
        ASSERT_FALSE(whole.isEmpty()) << c.file;
        const QString extension = PathNames::ExtensionOf(QString::fromUtf8(c.file));
        // Without its last page Vorbis takes the length from the nominal bit rate, which may be more.
        const bool vorbis = std::string_view(c.file) == "vorbis.oga";
        // Tries each cut from an empty file up to one byte short of the whole, so every header,
        // length field and character is split at each possible place.
        for (qsizetype length = 0; length < whole.size(); ++length) {
            QByteArray cut = whole.left(length);
            // QBuffer works on the array it is given without copying it, so cut has to be declared
            // first and left alone while the device is in use.
            QBuffer device(&cut);
            device.open(QIODevice::ReadOnly);
            ReaderValues values;
            // Being refused is a valid outcome for a cut file, for instance when its first header
            // is incomplete; only accepted files are checked further.
            if (!MoreFormats::ReadValues(extension, device, values)) continue;
            const Values& full = c.values;
            // An empty value passes, as each text starts with it, but a replacement character left
            // by half a UTF-8 character does not. The expected seconds are whole numbers while the
            // reader gives fractions, hence the 0.5: a file listed with 2 may give up to 2.5. A
            // track of 0 means none was read.
            const bool fits = StartOf(values.artist, full.artist) && StartOf(values.title, full.title) &&
                              StartOf(values.album, full.album) && StartOf(values.year, full.year) &&
                              StartOf(values.genre, full.genre) && values.seconds >= 0 &&
                              (values.seconds <= full.seconds + 0.5 || vorbis) &&
                              (values.track == 0 || StartOf(QString::number(values.track), full.track));
            ASSERT_TRUE(fits) << c.file << " cut at " << length << ": " << values.title.toStdString() << "/"
                              << values.artist.toStdString() << "/" << values.seconds << "/" << values.track;
            // The picture is not compared; the reader only has to come back from a file that ends
            // anywhere.
            CoverPicture picture;
            // Reading the values has moved the position, and the picture reader is to start from
            // the beginning of the file.
            device.seek(0);
            (extension == u".flac" ? ReadFlacFrontPicture : ReadOggFrontPicture)(device, picture);
        }
    }
}

}  // namespace
