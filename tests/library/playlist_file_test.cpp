/*
 * Tests playlists on their way out to a file and back into a SongStore: joining and cutting the
 * fields, naming the file, both line break rules, failures, and finding the songs that relative
 * paths mean. Lists are written into a temporary tree and read by the menu's reader or the one for
 * dropped files. Near the end, random texts check that reading in parts on threads gives the same
 * rows as reading the whole text, and program arguments are checked for mixing songs, folders and
 * playlists.
 */
#include "base/parallel_parts.h"
#include "library/playlist_file.h"
#include "library/playlist_reader.h"
#include "library/song_store.h"
#include "support/forced_parts.h"
#include "support/playlist_reference.h"
#include "support/temp_tree.h"
#include "support/writing_in.h"
#include "text/text_codecs.h"
#include "text/text_encoding.h"

#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// The byte order mark that WritePlaylist is expected to put before UTF-8 text; lists built here
// start with it to be read as UTF-8.
const QByteArray Utf8Marker("\xEF\xBB\xBF");

// Fills the eight fields in file order; those not passed in get fixed values, so expected lines
// can be written out in full.
TWideSong Song(const char* artistName, const char* titleText, const char* pathText) {
    return {QString::fromUtf8(artistName), QString::fromUtf8(titleText), QStringLiteral("3:05"), QStringLiteral("Album"),
            QStringLiteral("7"), QStringLiteral("2004"), QStringLiteral("Pop"), QString::fromUtf8(pathText)};
}

QByteArray FileBytes(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList Titles(const SongStore& store) {
    QStringList titles;
    for (const TWideSong& song : store.SongList) titles << song[title];
    return titles;
}

TEST(PlaylistText, JoinsTheFieldsWithBarsAndEndsEveryLineWithCrLf) {
    const TWideSongArray rows = {Song("A|rtist", "A|B", "/m/a|b.mp3"), Song("", "", "")};
    // A "|" inside a field is written as the letter l, because a real one would add a ninth field
    // and the reader would skip the line. The change is not undone on reading: "A|B" comes back as
    // "AlB".
    EXPECT_EQ(PlaylistText(rows), QStringLiteral("Alrtist|AlB|3:05|Album|7|2004|Pop|/m/alb.mp3\r\n||3:05|Album|7|2004|Pop|\r\n"));
    EXPECT_EQ(PlaylistText({}), QString());
}

TEST(PlaylistFileName, AppendsQblUnlessTheNameHoldsIt) {
    struct Case { const char* chosen; const char* saved; };
    // The lower-case ".qbl" is looked for anywhere in the whole path, not just at its end. So
    // "/x.qbl/list" stays as it is, while "party.QBL" does not match and gets a second extension.
    const Case cases[] = {{"party", "party.qbl"}, {"party.QBL", "party.QBL.qbl"}, {"my.qbl.txt", "my.qbl.txt"},
                          {"list.qbl", "list.qbl"}, {"/x.qbl/list", "/x.qbl/list"}, {"list.qbl.bmp", "list.qbl.bmp"}};
    for (const Case& c : cases) EXPECT_EQ(PlaylistFileName(QString::fromUtf8(c.chosen)), QString::fromUtf8(c.saved)) << c.chosen;
}

TEST(WritePlaylist, WritesTwoSongsAsMarkerAndCrLfLines) {
    TempTree tree;
    QString error;
    ASSERT_TRUE(WritePlaylist(TWideSongArray{Song("A", "A|B", "a.mp3"), Song("\u00C4", "T", "b.mp3")}, tree.Abs(QStringLiteral("party")), WritingIn(TextEncoding::Utf8), &error));
    EXPECT_EQ(FileBytes(tree.Abs(QStringLiteral("party.qbl"))),
              Utf8Marker + "A|AlB|3:05|Album|7|2004|Pop|a.mp3\r\n\xC3\x84|T|3:05|Album|7|2004|Pop|b.mp3\r\n");

    SongStore store;
    ASSERT_TRUE(ReadPlaylist(store, tree.Abs(QStringLiteral("party.qbl")), &error));
    EXPECT_EQ(Titles(store), (QStringList{QStringLiteral("AlB"), QStringLiteral("T")}));
    EXPECT_EQ(store.SongList[1][artist], u"\u00C4");
}

// The artist is the first field of a line, so it shows whether the character after a CR was
// skipped or kept.
QStringList Artists(const SongStore& store) {
    QStringList artists;
    for (const TWideSong& song : store.SongList) artists << song[artist];
    return artists;
}

TEST(ReadPlaylist, CutsAtCrAndSkipsTheCharacterAfterIt) {
    struct Case { const char* name; QByteArray body; QStringList menuArtists; QStringList droppedArtists; };
    const QByteArray a = "A|a|1:00|Al|1|2000|G|a.mp3";
    const QByteArray b = "B|b|1:00|Al|1|2000|G|b.mp3";
    // With "\r" alone before row B, the menu's rule drops the B and leaves an empty artist, while
    // the dropped rule keeps it. With "\n" alone, the menu's rule sees one line of 15 fields,
    // which is no row.
    const Case cases[] = {
        {"crlf", a + "\r\n" + b + "\r\n", {"A", "B"}, {"A", "B"}},
        {"no break at the end", a + "\r\n" + b, {"A", "B"}, {"A", "B"}},
        {"lf only is one line to the menu", a + "\n" + b + "\n", {}, {"A", "B"}},
        {"cr only: the first letter after it is lost", a + "\r" + b + "\r", {"A", ""}, {"A", "B"}},
        {"cr cr: the second cr is skipped", a + "\r\r" + b, {"A", "B"}, {"A", "B"}},
        {"cr x: x is skipped", a + "\rX" + b, {"A", "B"}, {"A", "XB"}},
        {"lf cr", a + "\n\r" + b, {"A", ""}, {"A", "B"}},
        {"7 and 9 fields are skipped", a + "\r\nC|c|1:00|Al|1|2000|G\r\nD|d|1:00|Al|1|2000|G|d.mp3|x\r\n" + b + "\r\n",
         {"A", "B"}, {"A", "B"}},
        {"empty lines", "\r\n\r\n" + a + "\r\n\r\n", {"A"}, {"A"}},
        {"empty", QByteArray(), {}, {}},
    };
    for (const Case& c : cases) {
        TempTree tree;
        const QString fileName = tree.Write(QStringLiteral("list.qbl"), Utf8Marker + c.body);
        SongStore menu, dropped;
        QString error;
        ASSERT_TRUE(ReadPlaylist(menu, fileName, &error)) << error.toStdString();
        ASSERT_TRUE(ReadDroppedPlaylist(dropped, fileName, &error)) << error.toStdString();
        EXPECT_EQ(Artists(menu), c.menuArtists) << c.name;
        EXPECT_EQ(Artists(dropped), c.droppedArtists) << c.name;
        // The playlist's folder is listed with its closing slash even for the cases that yield no
        // rows.
        EXPECT_EQ(menu.FileSources, QStringList{tree.Path() + u'/'}) << c.name;
    }
}

TEST(ReadPlaylist, TakesTheEightFieldsInTheirOrder) {
    TempTree tree;
    // The second line is seven bars, that is eight empty fields, and so a valid row with nothing
    // in it. It counts as a file but adds no time to the total.
    const QString fileName = tree.Write(QStringLiteral("l.qbl"), Utf8Marker + "ar|ti|1:02:05|al|tr|ye|ge|pa\r\n|||||||\r\n");
    SongStore store;
    QString error;
    ASSERT_TRUE(ReadPlaylist(store, fileName, &error));
    ASSERT_EQ(store.SongList.size(), 2u);
    EXPECT_EQ(store.SongList[0], (TWideSong{"ar", "ti", "1:02:05", "al", "tr", "ye", "ge", "pa"}));
    EXPECT_EQ(store.SongList[1], TWideSong{});
    EXPECT_EQ(store.CountText(), u"2 Files Loaded (1h 2min 5sec)");
}

TEST(ReadPlaylist, LoadingTwiceAppendsTwiceAndListsTheFolderTwice) {
    TempTree tree;
    const QString first = tree.Write(QStringLiteral("one/l.qbl"), Utf8Marker + "A|a|1:00|Al|1|2000|G|a.mp3\r\n");
    // A text without a single row is still a successful read, so its folder joins the list.
    const QString empty = tree.Write(QStringLiteral("two/empty.qbl"), "no songs here");
    SongStore store;
    QString error;
    ASSERT_TRUE(ReadPlaylist(store, first, &error));
    ASSERT_TRUE(ReadPlaylist(store, empty, &error));
    ASSERT_TRUE(ReadDroppedPlaylist(store, first, &error));
    EXPECT_EQ(Titles(store), (QStringList{"a", "a"}));
    // Folders are kept in loading order and repeated, not merged.
    EXPECT_EQ(store.FileSources, (QStringList{tree.Abs("one/"), tree.Abs("two/"), tree.Abs("one/")}));
}

TEST(ReadPlaylist, AFailedReadAddsNothing) {
    TempTree tree;
    SongStore store;
    store.SongList.push_back(Song("kept", "kept", "k.mp3"));
    QString error;
    const QString missing = tree.Abs(QStringLiteral("missing.qbl"));
    EXPECT_FALSE(ReadPlaylist(store, missing, &error));
    EXPECT_EQ(error, QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(missing));
    // The first row is well formed and the error comes only after it, so the test shows that rows
    // decoded before a failure do not reach the store.
    const QString broken = tree.Write(QStringLiteral("broken.qbl"), "+/v8-A|a|1:00|Al|1|2000|G|a.mp3\r\n+\r\n");
    EXPECT_FALSE(ReadDroppedPlaylist(store, broken, &error));
    EXPECT_TRUE(error.contains(u"Invalid UTF7") && error.contains(broken)) << error.toStdString();
    EXPECT_EQ(Titles(store), QStringList{"kept"});
    EXPECT_TRUE(store.FileSources.isEmpty());
}

TEST(ReadPlaylist, BrokenUtf8AddsNoRowButItsFolder) {
    TempTree tree;
    // The four-byte sequence in the second row costs the good first row as well. Unlike the broken
    // UTF-7 above, this is no failure: the read returns true and the folder is listed.
    const QString fileName =
        tree.Write(QStringLiteral("l.qbl"), Utf8Marker + "A|a|1:00|Al|1|2000|G|a.mp3\r\nB|\xF0\x9D\x84\x9E|1:00|Al|1|2000|G|b.mp3\r\n");
    SongStore store;
    QString error;
    ASSERT_TRUE(ReadPlaylist(store, fileName, &error));
    EXPECT_TRUE(store.SongList.empty());
    EXPECT_EQ(store.FileSources, QStringList{tree.Path() + u'/'});
}

TEST(ReadPlaylist, RowsShareTheirRepeatedTexts) {
    TempTree tree;
    const QString fileName = tree.Write(QStringLiteral("l.qbl"),
                                        Utf8Marker + "Artist|a|1:00|Album|1|2000|Genre|a.mp3\r\nArtist|b|1:00|Album|2|2000|Genre|b.mp3\r\n");
    SongStore store;
    QString error;
    ASSERT_TRUE(ReadPlaylist(store, fileName, &error));
    ASSERT_EQ(store.SongList.size(), 2u);
    // Equal data pointers prove that both rows use one buffer; comparing the texts would pass for
    // separate copies too.
    for (const SongField field : {artist, album, year, genre}) {
        EXPECT_EQ(store.SongList[0][field].constData(), store.SongList[1][field].constData()) << field;
    }
}

TEST(ReadPlaylist, RowsOfLoadedPlaylistsResolveAgainstTheProgramFolderThenThePlaylistFolders) {
    TempTree tree;
    const QString program = tree.MakeDir(QStringLiteral("program"));
    tree.Write(QStringLiteral("program/both.mp3"));
    tree.Write(QStringLiteral("lists1/both.mp3"));
    tree.Write(QStringLiteral("lists1/Music/win.mp3"));
    tree.Write(QStringLiteral("lists1/twice.mp3"));
    tree.Write(QStringLiteral("lists2/twice.mp3"));
    // Each line has only a title and a path, as the other fields play no part in finding the file.
    const QByteArray lines = "|both||||||both.mp3\r\n|win||||||Music\\win.mp3\r\n|twice||||||twice.mp3\r\n"
                             "|drive||||||C:\\Music\\x.mp3\r\n|gone||||||gone.mp3\r\n";
    SongStore store;
    store.SetProgramFolder(program);
    QString error;
    ASSERT_TRUE(ReadPlaylist(store, tree.Write(QStringLiteral("lists1/l.qbl"), lines), &error));
    // This list adds no rows, only its folder, which then also serves the rows of the first list.
    ASSERT_TRUE(ReadPlaylist(store, tree.Write(QStringLiteral("lists2/l.qbl"), "nothing"), &error));
    ASSERT_EQ(store.SongList.size(), 5u);
    // The file exists in both places, and the program folder wins over the playlist's own.
    EXPECT_EQ(store.DateiFinden(store.SongList[0][path]), tree.Abs(QStringLiteral("program/both.mp3")));
    // The stored backslash is taken as a folder separator when the name is looked up below a
    // playlist folder.
    EXPECT_EQ(store.DateiFinden(store.SongList[1][path]), tree.Abs(QStringLiteral("lists1/Music/win.mp3")));
    // Both playlist folders hold this file; the one loaded last wins.
    EXPECT_EQ(store.DateiFinden(store.SongList[2][path]), tree.Abs(QStringLiteral("lists2/twice.mp3")));
    // A path with a drive letter comes back unchanged, backslashes included, and so does a name
    // found in no folder.
    EXPECT_EQ(store.DateiFinden(store.SongList[3][path]), u"C:\\Music\\x.mp3");
    EXPECT_EQ(store.DateiFinden(store.SongList[4][path]), u"gone.mp3");
}

// The reader cuts large files into parts decoded on several threads; any
// cut must give the rows that decoding and cutting the whole text gives.
TWideSongArray RowsInParts(const QByteArray& file, PlaylistLineBreaks breaks, qsizetype partBytes) {
    ByteArrayReader bytes(file);
    SongStore store;
    AppendPlaylistRows(store, bytes, breaks, nullptr, partBytes);
    return store.SongList;
}

QString RandomPlaylistText(QRandomGenerator& random) {
    // Bars and line breaks appear several times to be drawn more often. The plus and minus matter
    // to UTF-7, and the two surrogate halves are drawn singly, so the text can hold lone ones.
    const char16_t pieces[] = {u'a', u'Z', u'|', u'|', u'|', u'\r', u'\n', u'\r', u'\n', u'+', u'-', 0x00E4, 0x20AC,
                               0xD834, 0xDD1E, 0x000D, u'/'};
    QString text;
    const int length = random.bounded(400);
    for (int i = 0; i < length; ++i) {
        // About one piece in six is a complete row, since single random characters seldom make
        // exactly eight fields and the comparison would mostly be between empty lists.
        if (random.bounded(6) == 0) {
            text += QStringLiteral("ar|ti|1:00|al|1|2000|ge|pa\r\n");
        } else {
            text += QChar(pieces[random.bounded(int(std::size(pieces)))]);
        }
    }
    return text;
}

TEST(ReadPlaylist, ReadingInPartsOnThreadsGivesTheRowsOfTheWholeText) {
    // The fixed seed repeats the same texts and part sizes on every run, so a failing round can be
    // reproduced.
    QRandomGenerator random(42);
    using namespace TextEncoding;
    for (int round = 0; round < 300; ++round) {
        // One part decodes on the reading thread; more parts on as many helpers.
        const size_t parts = ForcedPartCounts[round % std::size(ForcedPartCounts)];
        // Lives until the round ends, so all reads of the round happen while it exists.
        const ForcedParallelParts forced(parts);
        const QString text = RandomPlaylistText(random);
        for (const int encoding : {Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE, Ansi, Utf7}) {
            QByteArray file = TextCodecs::Marker(encoding);
            TextCodecs::AppendEncoded(file, text, encoding);
            // Overlong forms, a lone CR hidden in UTF-8, and broken bytes now and then.
            if (encoding == Utf8 && round % 7 == 0) file.replace("\r\n", "\xC0\x8D\n");
            // A lead byte with nothing after it breaks the text at its very end, when earlier
            // parts may already be decoded; the outcome must still be that of the whole text.
            if (encoding == Utf8 && round % 50 == 1) file.append("\xC3");
            for (const PlaylistLineBreaks breaks : {PlaylistLineBreaks::MenuRule, PlaylistLineBreaks::DroppedRule}) {
                const TWideSongArray whole = PlaylistRowsOfWholeText(file, breaks);
                // Parts of 1 to 40 bytes can be smaller than one UTF-32 character, so cuts fall
                // inside characters and between a CR and its LF.
                const qsizetype partBytes = 1 + random.bounded(40);
                ASSERT_EQ(RowsInParts(file, breaks, partBytes), whole)
                    << "round " << round << " encoding " << encoding << " part bytes " << partBytes << " parts " << parts;
            }
        }
    }
}

}  // namespace

namespace {

TEST(AddArguments, ReadsPlaylistsByTheirExactCaseExtensionInArgumentOrder) {
    TempTree tree;
    const QString song = tree.Write(QStringLiteral("Artist - Title.wav"));
    tree.Write(QStringLiteral("dir/Band - Deep.mp3"));
    const QByteArray playlist = Utf8Marker + "P|Listed|1:00|Al|1|2000|G|p.mp3\r\n";
    const QString lower = tree.Write(QStringLiteral("lists/l.qbl"), playlist);
    // The same content under an upper-case extension is not read as a playlist: the file itself
    // becomes a song row, with its own path in the path field.
    const QString upper = tree.Write(QStringLiteral("lists/x.QBL"), playlist);
    const QString gone = tree.Abs(QStringLiteral("gone.qbl"));
    SongStore store;
    const QStringList errors = store.AddArguments({song, tree.Abs(QStringLiteral("dir")), lower, upper, gone});
    ASSERT_EQ(store.SongList.size(), 4u);
    EXPECT_EQ(store.SongList[0][title], u"Title");
    EXPECT_EQ(store.SongList[1][title], u"Deep");
    EXPECT_EQ(store.SongList[2][title], u"Listed");
    EXPECT_EQ(store.SongList[3][path], upper);
    // Only the playlist that was read adds its folder; the song, the scanned folder and the
    // missing list add none.
    EXPECT_EQ(store.FileSources, QStringList{tree.Abs(QStringLiteral("lists/"))});
    // A playlist that cannot be opened is reported in the returned list, and the rows of the other
    // arguments stay.
    EXPECT_EQ(errors, QStringList{QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(gone)});
}

}  // namespace
