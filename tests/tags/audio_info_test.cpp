/*
 * Checks TAudioInfo::ReadInfo on files the tests write into temporary trees, with the audio and
 * tag bytes built in code. The extension picks a branch (MPEG, Ogg Vorbis, WMA or none), and what
 * that branch finds in the bytes decides between tag values, the whole file name as title, and an
 * artist and title split from the name. That last distinction runs through the tests: recognised
 * audio without a title keeps the whole name, while a file its branch cannot use is usually split.
 * Expected lengths are worked out from byte counts and bit rates, or from sample counts for Ogg.
 */
#include "support/as_nobody.h"
#include "support/asf_bytes.h"
#include "support/byte_named_files.h"
#include "support/id3_bytes.h"
#include "support/mpeg_bytes.h"
#include "support/ogg_bytes.h"
#include "support/temp_tree.h"
#include "tags/audio_info.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

TEST(AudioInfo, FileNameValuesForFilesWithoutAReader) {
    struct Case { const char* name; const char* artist; const char* title; };
    // The name is split at the first " - ", so "A - B - C.wma" gives A and "B - C". A split drops
    // the extension, but "Song.wav" has no separator and keeps it in the title. In "a.mp3 - b.mp3"
    // the artist loses .mp3 too, while "dots.in" stays whole because that file's extension is
    // .flac.
    const Case cases[] = {
        {"Artist - Title.wav", "Artist", "Title"},
        {"Song.wav", "", "Song.wav"},
        {"a.mp3 - b.mp3", "a", "b"},          // the MPEG branch does not recognise an empty file
        {" - Title.ogg", "", "Title"},        // not an Ogg Vorbis file
        {"x - y.WAV", "x", "y"},
        {"no extension - here", "no extension", "here"},
        {"dots.in - name.flac", "dots.in", "name"},
        {"A - B - C.wma", "A", "B - C"},
    };
    TempTree tree;
    for (const Case& c : cases) {
        TAudioInfo info;
        info.ReadInfo(tree.Write(QString::fromUtf8(c.name), "not audio"));
        EXPECT_EQ(info.Artist, QString::fromUtf8(c.artist)) << c.name;
        EXPECT_EQ(info.Title, QString::fromUtf8(c.title)) << c.name;
        EXPECT_TRUE(info.Album.isEmpty() && info.Year.isEmpty() && info.Genre.isEmpty() && info.Track.isEmpty());
        EXPECT_EQ(info.Seconds, 0);
    }
}

TEST(AudioInfo, PathsThatNameNoFileLeaveEveryValueEmpty) {
    TempTree tree;
    // A missing file, a directory, an empty path and a relative path. The three that are not empty
    // contain " - ", so a split made without checking for a file would show up as an artist. The
    // relative one counts on the working directory holding no such file.
    const QString paths[] = {tree.Abs(QStringLiteral("missing - song.mp3")), tree.MakeDir(QStringLiteral("A - B.ogg")),
                             QString(), QStringLiteral("relative - name.wav")};
    for (const QString& path : paths) {
        TAudioInfo info;
        info.ReadInfo(path);
        EXPECT_TRUE(info.Artist.isEmpty() && info.Title.isEmpty()) << path.toStdString();
        EXPECT_EQ(info.Seconds, 0);
    }
}

TEST(AudioInfo, LongFileNameIsTheFileNameOfAnExistingPath) {
    TempTree tree;
    EXPECT_EQ(TAudioInfo::LongFileName(tree.Write(QStringLiteral("Long Name.mp3"))), u"Long Name.mp3");
    EXPECT_EQ(TAudioInfo::LongFileName(tree.Abs(QStringLiteral("gone.mp3"))), QString());
}

// The extension in the name selects the branch under test. Some loops pass the same name each
// time, so they rely on a write replacing the earlier content.
TAudioInfo InfoOf(const TempTree& tree, const QString& name, const QByteArray& bytes) {
    TAudioInfo info;
    info.ReadInfo(tree.Write(name, bytes));
    return info;
}

// Three frames of a stream, then silence up to `size` bytes.
QByteArray Stream(const QByteArray& header, int frameLength, int size) {
    QByteArray audio = Frames(header, frameLength, 3);
    // The size must cover the three frames, or this would cut them off. The silence counts towards
    // the length, which is why three frames can stand for ten seconds.
    audio.resize(size, '\0');
    return audio;
}

// Ten seconds of the 128 kbit/s stream.
QByteArray Audio() { return Stream(Cbr128Header, Cbr128FrameLength, 160'000); }

QByteArray Id3v2Title(const QByteArray& title) { return Id3v2(3, Id3v2Text(3, "TIT2", title)); }

TEST(AudioInfoMpeg, TagValuesInOrderOfPreference) {
    // There is no album or track frame here, and the title is present but empty, so those three
    // must come from the ID3v1 tag. Artist, year and genre exist in both tags with different
    // values (genre 13 is Pop, 17 is Rock), which shows that ID3v2 wins field by field and not as
    // a whole.
    const QByteArray v2 = Id3v2(4, Bytes(Id3v2Text(4, "TPE1", "V2 artist")).Add(Id3v2Text(4, "TIT2", ""))
                                       .Add(Id3v2Text(4, "TCON", "(13)")).Add(Id3v2Text(4, "TDRC", "2004")));
    const QByteArray v1 = Id3v1("V1 title", "V1 artist", "V1 album", "1999", Id3v11Comment("", 4), 17);
    TempTree tree;
    const TAudioInfo info = InfoOf(tree, "song.mp3", Bytes(v2).Add(Audio()).Add(v1));
    EXPECT_EQ(info.Artist, u"V2 artist");
    EXPECT_EQ(info.Title, u"V1 title");  // the ID3v2 title is empty
    EXPECT_EQ(info.Album, u"V1 album");
    EXPECT_EQ(info.Year, u"2004");
    EXPECT_EQ(info.Genre, u"Pop");
    EXPECT_EQ(info.Track, u"4");
    // The ID3v2 tag is left out of the sum and the ID3v1 tag is in it: 160,128 * 8 / 128,000 is
    // 10.008, cut to 10.
    EXPECT_EQ(info.Seconds, (160'000 + 128) * 8 / 128'000);
}

TEST(AudioInfoMpeg, ID3v1RulesWithoutV2) {
    struct Case { const char* name; QByteArray tail; const char* genre; const char* track; };
    // Genre index 0 is both the value after a reset and the entry "Blues", so the reader has to
    // ask whether a tag exists before it names a genre. Likewise the tag reports track "0" when it
    // has none, and that has to become an empty text here.
    const Case cases[] = {
        {"no ID3v1 tag: no genre", QByteArray(), "", ""},
        {"no track number: no track", Id3v1("T", {}, {}, {}, "comment", 0), "Blues", ""},
        {"genre 12 names nothing", Id3v1("T", {}, {}, {}, Id3v11Comment("", 2), 12), "", "2"},
    };
    TempTree tree;
    for (const Case& c : cases) {
        const TAudioInfo info = InfoOf(tree, "x.mp3", Bytes(Audio()).Add(c.tail));
        EXPECT_EQ(info.Genre, QString::fromUtf8(c.genre)) << c.name;
        EXPECT_EQ(info.Track, QString::fromUtf8(c.track)) << c.name;
    }
}

TEST(AudioInfoMpeg, FramesDecideWhetherAFileIsMpegAudio) {
    struct Case { const char* name; const char* file; QByteArray bytes; const char* artist; const char* title; int seconds; };
    // Frames are the condition for everything else. With them, a missing title gives the whole
    // name and no artist; without them, even a file with both kinds of tag falls back to the split
    // name. The Layer II stream lasts ten seconds at 384 kbit/s: 480,000 * 8 / 384,000.
    const Case cases[] = {
        {"frames, no tags: the title is the whole file name", "A - B - C.mp3", Audio(), "", "A - B - C.mp3", 10},
        {"no frames: the file name is split", "A - B - C.mp3", QByteArray(5000, 'x'), "A", "B - C", 0},
        {"tags without frames are not used", "A - B.mp3", Bytes(Id3v2Title("Tagged")).Fill(3000).Add(Id3v1("V1")), "A", "B", 0},
        {"the extension is compared in lower case", "TRACK.MP3", Bytes(Id3v2Title("Upper")).Add(Audio()), "", "Upper", 10},
        {"MPEG-1 Layer II under .mp2", "x.mp2", Stream(Bytes().U8(0xFF).U8(0xFD).U8(0xE4).U8(0), 1152, 480'000), "", "x.mp2", 10},
        {"an empty file", "A - B.mp1", QByteArray(), "A", "B", 0},
    };
    TempTree tree;
    for (const Case& c : cases) {
        const TAudioInfo info = InfoOf(tree, QString::fromUtf8(c.file), c.bytes);
        EXPECT_EQ(info.Artist, QString::fromUtf8(c.artist)) << c.name;
        EXPECT_EQ(info.Title, QString::fromUtf8(c.title)) << c.name;
        EXPECT_EQ(info.Seconds, c.seconds) << c.name;
    }
}

TEST(AudioInfoMpeg, TheSearchStartsAfterTheID3v2Tag) {
    // A picture frame holding a whole chain of frame headers: searched from
    // offset 0 it would be taken for the audio, and the length would grow.
    const QByteArray picture = Id3v2Frame(3, "APIC", Bytes().U8(0).Add("image/jpeg").U8(0).U8(3).U8(0).Add(Audio().left(40'000)));
    const QByteArray tag = Id3v2(3, Bytes(Id3v2Text(3, "TIT2", "Title")).Add(picture));
    TempTree tree;
    const TAudioInfo info = InfoOf(tree, "p.mp3", Bytes(tag).Add(Audio().left(80'000)));
    EXPECT_EQ(info.Title, u"Title");
    // Only the audio after the tag counts: 80,000 * 8 / 128,000 = 5.
    EXPECT_EQ(info.Seconds, 5);
    // A version 5 tag counts for nothing: the search starts at 0 and finds the chain.
    const TAudioInfo unsupported = InfoOf(tree, "v5.mp3", QByteArray(tag).replace(3, 1, "\x05") + Audio().left(80'000));
    EXPECT_EQ(unsupported.Title, u"v5.mp3");
    // Counting now begins at the chain inside the picture, so its 40,000 bytes are added: 120,000
    // * 8 / 128,000 is 7.5, cut to 7.
    EXPECT_EQ(unsupported.Seconds, (40'000 + 80'000) * 8 / 128'000);
}

TEST(AudioInfoMpeg, ATitleOverAMebibyteIsTheTitle) {
    // Cut at 1 MiB, this UTF-8 would end inside a sequence and give the file name instead.
    const QString title(629'146, u'\u00E9');
    TempTree tree;
    const TAudioInfo info = InfoOf(tree, "long.mp3", Bytes(Id3v2(4, Id3v2Text(4, "TIT2", title.toUtf8(), 3))).Add(Audio()));
    EXPECT_EQ(info.Title.size(), title.size());
    // Compared as a bool so that a failure does not print both titles in full.
    EXPECT_TRUE(info.Title == title);
}

TEST(AudioInfoOgg, BranchValues) {
    struct Case { const char* name; QByteArray bytes; const char* title; const char* artist; const char* track; int seconds; };
    // At 44,100 samples a second, 441,000 samples are 10 seconds. Halves go to the even number, so
    // 110,250 samples (2.5 s) give 2 and 154,350 (3.5 s) give 4. A track keeps only the part
    // before the slash, and track 0 counts as none.
    const Case cases[] = {
        {"tagged", OggFile({"TITLE=T", "ARTIST=A", "TRACKNUMBER=3/9"}, 441000), "T", "A", "3", 10},
        {"no title: the file name", OggFile({"TRACKNUMBER=0"}, 441000), "A - B.ogg", "", "", 10},
        {"2.5 seconds round to 2", OggFile({}, 110250), "A - B.ogg", "", "", 2},
        {"3.5 seconds round to 4", OggFile({}, 154350), "A - B.ogg", "", "", 4},
        {"not Ogg Vorbis: the file name is split", QByteArray(500, 'x'), "B", "A", "", 0},
    };
    TempTree tree;
    for (const Case& c : cases) {
        const TAudioInfo info = InfoOf(tree, "A - B.ogg", c.bytes);
        EXPECT_EQ(info.Title, QString::fromUtf8(c.title)) << c.name;
        EXPECT_EQ(info.Artist, QString::fromUtf8(c.artist)) << c.name;
        EXPECT_EQ(info.Track, QString::fromUtf8(c.track)) << c.name;
        EXPECT_EQ(info.Seconds, c.seconds) << c.name;
    }
}

TEST(AudioInfoWma, BranchValues) {
    QByteArray valid = AsfFile(ValidStream() + QList<QByteArray>{ContentDescription({"T", "A", "", "", ""})});
    // Padding sets the length, which follows from the file size and the bit rate: 8,000,000 bits
    // in 62.5 seconds is 128 kbit/s.
    valid.resize(1'000'000, '\0');
    struct Case { const char* name; QByteArray bytes; const char* title; const char* artist; int seconds; };
    // A file long enough to be read but rejected keeps its whole name as title, and its tags are
    // dropped. One that ends too early for the header is treated as unreadable, and its name is
    // split.
    const Case cases[] = {
        {"62.5 seconds round to 62", valid, "T", "A", 62},
        {"readable but no ASF: the whole file name", QByteArray(100, 'x'), "A - B.wma", "", 0},
        {"failing the validity test", AsfFile({FileProperties(0), ContentDescription({"T", "A", "", "", ""})}), "A - B.wma", "", 0},
        {"ends inside the header: the file name is split", QByteArray(10, 'x'), "B", "A", 0},
    };
    TempTree tree;
    for (const Case& c : cases) {
        const TAudioInfo info = InfoOf(tree, "A - B.wma", c.bytes);
        EXPECT_EQ(info.Title, QString::fromUtf8(c.title)) << c.name;
        EXPECT_EQ(info.Artist, QString::fromUtf8(c.artist)) << c.name;
        EXPECT_EQ(info.Seconds, c.seconds) << c.name;
    }
}

TEST(AudioInfo, NamesThatAreNotUtf8AreReadAndSplit) {
    ByteNamedTree tree;
    const QByteArray tagged = Bytes(Id3v2Title("Tagged")).Add(Audio());
    // A null title stands for the whole decoded file name, which differs for each name and so
    // cannot be a literal. The .wma case expects 0 seconds because the file is little more than
    // its header.
    struct Case { const char* extension; QByteArray bytes; bool splitName; const char* title; int seconds; };
    const Case cases[] = {
        {".mp3", tagged, false, "Tagged", 10},
        {".ogg", OggFile({"TITLE=Tagged"}, 441000), false, "Tagged", 10},
        {".wma", AsfFile(ValidStream() + QList<QByteArray>{ContentDescription({"Tagged", "", "", "", ""})}), false, "Tagged", 0},
        {".mp3", Audio(), false, nullptr, 10},           // no tags: the whole file name
        {".mp3", QByteArray(3000, 'x'), true, "Song", 0},  // no audio: the name's artist and title
        {".wav", QByteArray(), true, "Song", 0},
    };
    for (const QByteArray& name : NamesNotUtf8) {
        for (const Case& c : cases) {
            const QByteArray fileName = name + " - Song" + c.extension;
            const QString path = WriteByteNamed(tree.Path(), fileName, c.bytes);
            TAudioInfo info;
            info.ReadInfo(path);
            const std::string what = fileName.toStdString();
            EXPECT_EQ(info.Artist, c.splitName ? FileNameBytes::Decode(name) : QString()) << what;
            EXPECT_EQ(info.Title, c.title ? QString::fromUtf8(c.title) : FileNameBytes::Decode(fileName)) << what;
            EXPECT_EQ(info.Seconds, c.seconds) << what;
        }
    }
}

// What the reader makes of tagged files it may not open; empty when it gives
// their file name values.
QString ValuesOfUnreadableFiles() {
    TempTree tree;
    // Problems are gathered as text because this runs in a child process, where a failed
    // expectation would not reach the parent's test result.
    QString wrong;
    for (const char* name : {"A - B.mp3", "A - B.ogg", "A - B.wma"}) {
        const QString path = tree.Write(QString::fromUtf8(name), Bytes(Id3v2Title("Tagged")).Add(Audio()));
        QFile::setPermissions(path, QFileDevice::Permissions());
        // Checks the precondition first: if the file could still be opened, as root can do, the
        // values below would prove nothing about refused files.
        if (!QFileInfo::exists(path) || QFile(path).open(QIODevice::ReadOnly)) wrong += QStringLiteral("%1 is no refused file\n").arg(path);
        TAudioInfo info;
        info.ReadInfo(path);
        if (info.Artist != u"A" || info.Title != u"B") wrong += QStringLiteral("%1: %2 - %3\n").arg(QString::fromUtf8(name), info.Artist, info.Title);
    }
    return wrong;
}

TEST(AudioInfo, FilesThatCannotBeOpenedGiveTheFileNameValues) {
    // In a child of its own, as a user whom the permissions stop.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The change of user happens inside the child, so the tests that follow keep their own user.
    // It comes before the files are made, so that they belong to the user who is then refused. The
    // exit code carries the verdict, and the text on stderr is shown when it is not 0.
    EXPECT_EXIT(
        {
            BecomeNobodyIfRoot();
            const QString wrong = ValuesOfUnreadableFiles();
            std::fputs(qPrintable(wrong), stderr);
            std::_Exit(wrong.isEmpty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
