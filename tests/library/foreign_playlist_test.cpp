/*
 * Checks how playlists of other players are read, turned into rows and written. The reader tests
 * parse M3U, PLS and XSPF text from memory, mostly against a folder "/pl" that serves only to
 * resolve relative paths. The file tests go through ReadForeignPlaylist and
 * AddForeignPlaylistEntries with a temporary tree, where it matters whether a named song exists.
 * The writer test sends rows through each format and back through the same readers, so a change to
 * one side shows up as a difference between the two.
 */
#include "library/foreign_playlist.h"
#include "library/foreign_playlist_writer.h"
#include "library/m3u_reader.h"
#include "library/pls_reader.h"
#include "library/song_store.h"
#include "library/xspf_reader.h"
#include "support/nothing_wrong_as_nobody.h"
#include "support/temp_tree.h"
#include "text/file_name_bytes.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

// One entry a reader should return. The seconds are -1 where the playlist gives no length or gives
// -1 itself.
struct Expected {
    const char* path;  // absolute, or relative to the playlist folder "/pl"
    const char* title;
    int seconds;
};

// A text, the reader it goes to and the entries it should give, in order. A line that must be left
// out has no entry here, and the comparison of the sizes then catches it if it comes through.
struct Case {
    const char* name;
    const char* format;  // m3u, m3u8, pls, xspf
    // A QByteArray and not a plain string, because some texts contain a NUL and have to carry
    // their length.
    QByteArray text;
    std::vector<Expected> entries;
};

// Makes the full path that a reader should return: "a.mp3" becomes "/pl/a.mp3", while "/srv/a.ogg"
// and "C:/Music/a.mp3" stay as they are. The size is tested first so that a path of one character
// is not indexed past its end.
QString Resolved(const char* path) {
    const QString text = QString::fromUtf8(path);
    return text.startsWith(u'/') || (text.size() > 1 && text[1] == u':') ? text : QStringLiteral("/pl/") + text;
}

ForeignPlaylistEntries Parse(const Case& c) {
    const QString folder = QStringLiteral("/pl");
    // A view compares the characters; == between the plain pointer and a literal would compare
    // addresses.
    const QByteArrayView format(c.format);
    if (format == "pls") return ParsePls(c.text, folder);
    if (format == "xspf") {
        QString error;
        auto entries = ParseXspf(c.text, folder, QStringLiteral("x.xspf"), &error);
        // A refused text is reported with the reader's message here, and the empty list then fails
        // the caller's size check without a missing value being used.
        EXPECT_TRUE(entries) << c.name << ": " << error.toStdString();
        return entries.value_or(ForeignPlaylistEntries{});
    }
    // The flag is true for m3u8, whose text is UTF-8 by definition. For a plain m3u the reader has
    // to find out: the byte E9 alone and the UTF-8 pair C3 A9 must both come out as the same
    // letter.
    return ParseM3u(c.text, folder, format == "m3u8");
}

TEST(ForeignPlaylistReaders, RealWorldTexts) {
    // The texts with a NUL give their lengths, 33 and 62, because a length taken from the literal
    // would end at the first NUL. What #EXTINF says holds for the next file only: x.mp3 gets 12
    // seconds, y.mp3 after it gets -1. XSPF durations are in milliseconds and are rounded, so
    // 61500 gives 62. "../music/./c.mp3" is resolved from /pl and becomes /music/c.mp3. A file URI
    // with a drive letter loses the slash in front of it, as in C:/Music/x+y.mp3.
    const Case cases[] = {
        {"plain m3u, LF", "m3u", "a.mp3\nsub/b.mp3\n", {{"a.mp3", "", -1}, {"sub/b.mp3", "", -1}}},
        {"extended, CR LF, BOM, comments, blank lines", "m3u8",
         "\xEF\xBB\xBF#EXTM3U\r\n# a comment\r\n\r\n#EXTINF:215,Artist - Song\r\nA.mp3\r\n\r\n#EXTINF:-1,Stream\r\nB.mp3\r\n",
         {{"A.mp3", "Artist - Song", 215}, {"B.mp3", "Stream", -1}}},
        {"EXTINF with attributes, length only for its entry", "m3u8",
         "#EXTM3U\n#EXTINF:12 tvg-id=\"x\",T, with comma\nx.mp3\ny.mp3\n", {{"x.mp3", "T, with comma", 12}, {"y.mp3", "", -1}}},
        {"relative with ..", "m3u", "../music/./c.mp3\n", {{"/music/c.mp3", "", -1}}},
        {"Windows paths", "m3u", "C:\\Music\\a.mp3\r\nsub\\b.mp3\r\n", {{"C:/Music/a.mp3", "", -1}, {"sub/b.mp3", "", -1}}},
        {"file URIs, percent-encoded, drive letter", "m3u8",
         "file:///home/u/My%20Song%20%C3%A4.mp3\nfile:///C:/Music/x%2By.mp3\nfile://localhost/srv/a.ogg\n",
         {{"/home/u/My Song \xC3\xA4.mp3", "", -1}, {"C:/Music/x+y.mp3", "", -1}, {"/srv/a.ogg", "", -1}}},
        {"streams are no files", "m3u", "http://radio.example/stream\na.mp3\n", {{"a.mp3", "", -1}}},
        {"%2e%2e in a URI is .. as well", "m3u8", "file:///m/sub/%2e%2e/a.mp3\nfile:///m/sub/../b.mp3\nfile:///m/%2E/sub/%2E%2e/c.mp3\n",
         {{"/m/a.mp3", "", -1}, {"/m/b.mp3", "", -1}, {"/m/c.mp3", "", -1}}},
        // A name cut at its NUL could name another file.
        {"NUL, raw or %00, names no file", "m3u", QByteArray("a\0.mp3\nfile:///m/x%00y.mp3\nb.mp3\n", 33), {{"b.mp3", "", -1}}},
        {"NUL in a pls", "pls", QByteArray("[playlist]\nFile1=c\0d.mp3\nFile2=file:///m/x%00.mp3\nFile3=b.mp3\n", 62),
         {{"b.mp3", "", -1}}},
        {"%00 and %2e%2e in an xspf, in URIs and relative locations", "xspf",
         "<playlist><trackList><track><location>file:///m/x%00y.mp3</location></track>"
         "<track><location>x%00y.mp3</location></track><track><location>sub/%2e%2e/c.mp3</location></track>"
         "<track><location>file:///m/b.mp3</location></track></trackList></playlist>",
         {{"c.mp3", "", -1}, {"/m/b.mp3", "", -1}}},
        {"CR alone ends lines", "m3u", "#EXTINF:1,X\ra.mp3\rb.mp3", {{"a.mp3", "X", 1}, {"b.mp3", "", -1}}},
        {"Latin-1 m3u", "m3u", "#EXTINF:3,Caf\xE9\nCaf\xE9.mp3\n", {{"Caf\xC3\xA9.mp3", "Caf\xC3\xA9", 3}}},
        {"UTF-8 in a .m3u", "m3u", "#EXTINF:3,Caf\xC3\xA9\nCaf\xC3\xA9.mp3\n", {{"Caf\xC3\xA9.mp3", "Caf\xC3\xA9", 3}}},
        {"pls", "pls",
         "[playlist]\r\nFile1=a.mp3\r\nTitle1=First\r\nLength1=61\r\nFile2=/abs/b.mp3\r\nLength2=-1\r\nNumberOfEntries=2\r\nVersion=2\r\n",
         {{"a.mp3", "First", 61}, {"/abs/b.mp3", "", -1}}},
        {"pls, NumberOfEntries wrong, keys in any case, order by number", "pls",
         "\xEF\xBB\xBF[Playlist]\nnumberofentries=7\nfile10=c.mp3\nFILE2=b.mp3\nfile1=a.mp3\ntitle10=Ten\n",
         {{"a.mp3", "", -1}, {"b.mp3", "", -1}, {"c.mp3", "Ten", -1}}},
        {"pls, keys outside [playlist] ignored", "pls", "[other]\nFile1=x.mp3\n[playlist]\nFile1=y.mp3\n", {{"y.mp3", "", -1}}},
        {"xspf with namespaces and entities", "xspf",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<x:playlist version=\"1\" xmlns:x=\"http://xspf.org/ns/0/\" xmlns:v=\"http://example.org/ext\">\n"
         " <x:trackList>\n"
         "  <x:track><x:location>file:///m/Rock%20%26%20Roll.mp3</x:location><x:title>Rock &amp; Roll &#228;</x:title>"
         "<x:creator>Band</x:creator><x:duration>61500</x:duration><v:title>not this</v:title></x:track>\n"
         "  <x:track><x:location>rel/b.ogg</x:location></x:track>\n"
         "  <x:track><x:title>no location</x:title></x:track>\n"
         " </x:trackList>\n</x:playlist>\n",
         {{"/m/Rock & Roll.mp3", "Rock & Roll \xC3\xA4", 62}, {"rel/b.ogg", "", -1}}},
        {"xspf without namespace, CR LF", "xspf",
         "<playlist><trackList>\r\n<track><location>a.mp3</location><trackNum>3</trackNum></track>\r\n</trackList></playlist>",
         {{"a.mp3", "", -1}}},
    };
    for (const Case& c : cases) {
        const ForeignPlaylistEntries entries = Parse(c);
        // Fatal, because the loop below uses the same index for both lists.
        ASSERT_EQ(entries.size(), c.entries.size()) << c.name;
        for (size_t k = 0; k < entries.size(); ++k) {
            EXPECT_EQ(entries[k].path, Resolved(c.entries[k].path)) << c.name << " #" << k;
            EXPECT_EQ(entries[k].title, QString::fromUtf8(c.entries[k].title)) << c.name << " #" << k;
            EXPECT_EQ(entries[k].seconds, c.entries[k].seconds) << c.name << " #" << k;
        }
    }
}

TEST(ForeignPlaylistReaders, XspfFieldsOfATrack) {
    QString error;
    // Two locations in one track are alternatives for the same song, so they give one entry, and
    // the first one wins.
    const auto entries = ParseXspf(
        "<playlist xmlns='http://xspf.org/ns/0/'><trackList><track><location>/a.mp3</location><location>/b.mp3</location>"
        "<creator>C</creator><album>Al</album><trackNum>7</trackNum></track></trackList></playlist>",
        QStringLiteral("/"), QStringLiteral("p.xspf"), &error);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 1u);
    EXPECT_EQ(entries->at(0).path, QStringLiteral("/a.mp3"));
    EXPECT_EQ(entries->at(0).artist, QStringLiteral("C"));
    EXPECT_EQ(entries->at(0).album, QStringLiteral("Al"));
    // The track number stays text, as in a row of the store.
    EXPECT_EQ(entries->at(0).track, QStringLiteral("7"));
}

TEST(ForeignPlaylistReaders, BadXspfIsRefusedNamingTheFile) {
    // Each entity from b to j refers ten times to the one before it, so &j; in the title would
    // grow to 10^9 copies of the text of a. The reader has to refuse this instead of expanding it.
    QByteArray bomb = "<?xml version='1.0'?><!DOCTYPE p [<!ENTITY a 'aaaaaaaaaaaaaaaaaaaa'>";
    for (int level = 1; level < 10; ++level) {
        bomb += QStringLiteral("<!ENTITY %1 '").arg(QChar(u'a' + level)).toUtf8();
        // For level 1 this writes "&a;" ten times into b, for level 9 "&i;" ten times into j.
        for (int k = 0; k < 10; ++k) bomb += QStringLiteral("&%1;").arg(QChar(u'a' + level - 1)).toUtf8();
        bomb += "'>";
    }
    bomb += "]><playlist><trackList><track><title>&j;</title><location>/x.mp3</location></track></trackList></playlist>";
    // Every element is closed again, so the XML is well formed and cannot be refused for being cut
    // short; what stands out is the depth of 100000 levels.
    const QByteArray deep = QByteArray("<playlist>") + QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000) + "</playlist>";
    // Inside a field, where its text is read, the same nesting counts as well.
    const QByteArray deepInTitle = QByteArray("<playlist><trackList><track><location>/x.mp3</location>\n<title>") +
                                   QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000) +
                                   "</title></track></trackList></playlist>";
    const QByteArray cases[] = {
        bomb,
        deep,
        deepInTitle,
        "#EXTM3U\n/a.mp3\n",                                   // pretends to be XML by its name only
        "<?xml version='1.0'?><playlist><trackList><track>",  // cut short
        "<html><body>hello</body></html>",                    // XML, but no playlist
    };
    for (const QByteArray& text : cases) {
        QString error;
        // Only the start of the text goes into the message, since the nested ones are about 700000
        // bytes long.
        EXPECT_FALSE(ParseXspf(text, QStringLiteral("/"), QStringLiteral("/pl/bad.xspf"), &error)) << text.left(60).toStdString();
        EXPECT_TRUE(error.startsWith(QStringLiteral("/pl/bad.xspf: "))) << error.toStdString();
    }
    QString error;
    EXPECT_FALSE(ParseXspf(deepInTitle, QStringLiteral("/"), QStringLiteral("/pl/bad.xspf"), &error));
    EXPECT_EQ(error, u"/pl/bad.xspf: line 2: elements nested deeper than 64 levels");
    // Fewer levels are what a field with markup of its own holds: its text, the markup's left out.
    const auto marked = ParseXspf("<playlist><trackList><track><location>/x.mp3</location><title>A <b>b</b>c</title></track></trackList></playlist>",
                                  QStringLiteral("/"), QStringLiteral("ok.xspf"), &error);
    ASSERT_TRUE(marked) << error.toStdString();
    ASSERT_EQ(marked->size(), 1u);
    EXPECT_EQ(marked->at(0).title, u"A c");
}

// A relative <location> is a URI reference: its percent-encoded bytes are
// the name's, and ".." counts after the decoding.
TEST(ForeignPlaylistReaders, RelativeXspfLocationsArePercentDecoded) {
    QString error;
    // The four locations cover a relative name with encoded UTF-8, an absolute path, a byte that
    // is not UTF-8, and dots that are themselves encoded.
    const auto entries = ParseXspf(
        "<playlist xmlns='http://xspf.org/ns/0/'><trackList>"
        "<track><location>%C3%9Cnterordner%20%C3%84/Lied%201.mp3</location></track>"
        "<track><location>/abs/a%2Bb%25.ogg</location></track>"
        "<track><location>sub/caf%E9.mp3</location></track>"
        "<track><location>x/%2e%2e/y.mp3</location></track>"
        "</trackList></playlist>",
        QStringLiteral("/pl"), QStringLiteral("p.xspf"), &error);
    ASSERT_TRUE(entries) << error.toStdString();
    ASSERT_EQ(entries->size(), 4u);
    EXPECT_EQ(entries->at(0).path, QString::fromUtf8("/pl/\xC3\x9Cnterordner \xC3\x84/Lied 1.mp3"));
    // Decoded once only: %2B gives a plus and %25 a percent sign, which must not be taken as the
    // start of another encoded byte.
    EXPECT_EQ(entries->at(1).path, u"/abs/a+b%.ogg");
    // E9 alone is not valid UTF-8, so the expected path is built from bytes; fromUtf8 would put a
    // replacement character there.
    EXPECT_EQ(entries->at(2).path, FileNameBytes::Decode("/pl/sub/caf\xE9.mp3"));
    // The encoded dots become "..", which takes back the x before it.
    EXPECT_EQ(entries->at(3).path, u"/pl/y.mp3");
}

// Streams and web addresses name no file: each reader leaves them out and
// counts them; other entries are not counted.
TEST(ForeignPlaylistReaders, WebAddressesAreLeftOutAndCounted) {
    // In the first text http, HTTPS and rtsp are left out, which makes three, while /a.mp3 and the
    // drive path C:\b.mp3 stay as two entries. In the PLS text a title without a file is neither
    // an entry nor counted.
    const struct {
        const char* format;
        QByteArray text;
        size_t entries;
        // Counts entries, not addresses. The XSPF text has two web locations but only one skipped
        // track, because the second track also names /b.mp3 and becomes an entry. The third track
        // has no location and is not counted.
        int skipped;
    } cases[] = {
        {"m3u", "#EXTINF:1,Radio\nhttp://radio.example/live\nHTTPS://x.example/a.mp3\nrtsp://cam/1\n/a.mp3\nC:\\b.mp3\n", 2, 3},
        // Without "//" a colon is part of a name.
        {"m3u8", "file:///a.mp3\nnotes:draft.mp3\n", 2, 0},
        {"pls", "[playlist]\nFile1=http://radio.example/live\nTitle1=Radio\nFile2=/a.mp3\nTitle3=no file\n", 1, 1},
        {"xspf", "<playlist><trackList><track><location>http://x.example/a.mp3</location></track>"
                 "<track><location>http://x.example/b.mp3</location><location>/b.mp3</location></track>"
                 "<track><title>none</title></track></trackList></playlist>", 1, 1},
    };
    for (const auto& c : cases) {
        int skipped = 0;
        ForeignPlaylistEntries entries;
        const QByteArrayView format(c.format);
        if (format == "pls") {
            entries = ParsePls(c.text, QStringLiteral("/pl"), &skipped);
        } else if (format == "xspf") {
            QString error;
            // A refused text turns into an empty list, which the size check below reports as 0
            // instead of 1.
            entries = ParseXspf(c.text, QStringLiteral("/pl"), QStringLiteral("x.xspf"), &error, &skipped).value_or(ForeignPlaylistEntries{});
        } else {
            entries = ParseM3u(c.text, QStringLiteral("/pl"), format == "m3u8", &skipped);
        }
        EXPECT_EQ(entries.size(), c.entries) << c.format;
        EXPECT_EQ(skipped, c.skipped) << c.format;
    }
}

TEST(ForeignPlaylistReaders, NamesThatAreNotUtf8KeepTheirBytes) {
    TempTree tree;
    // A Latin-1 playlist beside a Latin-1 name: the raw bytes name the file.
    const QString raw = tree.Path() + u'/' + FileNameBytes::Decode("caf\xE9.mp3");
    // The file has to exist for this check. In RealWorldTexts a Latin-1 name without a file is
    // converted to the letter it stands for; here the reader finds a file under the raw bytes and
    // keeps them.
    const int fd = ::open(FileNameBytes::Encode(raw).constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    EXPECT_EQ(ParseM3u("caf\xE9.mp3\n", tree.Path(), false).at(0).path, raw);
    // A percent-encoded byte that is not UTF-8 keeps the byte.
    EXPECT_EQ(ParseM3u("file:///m/caf%E9.mp3\n", tree.Path(), true).at(0).path,
              FileNameBytes::Decode("/m/caf\xE9.mp3"));
}

TEST(ForeignPlaylistFile, EntriesBecomeRowsFromTagsOrThePlaylistsOwnValues) {
    TempTree tree;
    // The content is no audio, so there are no tags to read a title from.
    const QString present = tree.Write(QStringLiteral("music/Some Artist - Present.mp3"), "not really mpeg");
    // The entries are relative to lists, the folder of the playlist, so "../music" leads to the
    // folder of the song that exists. Of the three songs named, only that one is there.
    const QString list = tree.Write(QStringLiteral("lists/mix.M3U"),
                                    "#EXTM3U\n#EXTINF:200,Band - Gone Song\n../music/gone.mp3\n"
                                    "#EXTINF:5,Ignored - Title\n../music/Some Artist - Present.mp3\n../music/bare.mp3\n");
    // The ending is matched in any case, here .M3U.
    EXPECT_TRUE(IsForeignPlaylist(list));
    QString error;
    const auto entries = ReadForeignPlaylist(list, &error);
    ASSERT_TRUE(entries) << error.toStdString();
    SongStore store;
    AddForeignPlaylistEntries(store, *entries);
    ASSERT_EQ(store.SongList.size(), 3u);
    // The single #EXTINF text is split at " - ": "Band" becomes the artist and "Gone Song" the
    // title.
    EXPECT_EQ(store.SongList[0][artist], QStringLiteral("Band"));
    EXPECT_EQ(store.SongList[0][title], QStringLiteral("Gone Song"));
    // 200 seconds are three minutes and 20 seconds.
    EXPECT_EQ(store.SongList[0][length], QStringLiteral("3:20"));
    EXPECT_EQ(store.SongList[0][path], tree.Abs(QStringLiteral("music/gone.mp3")));
    // A file that is there is read, not taken from the playlist.
    EXPECT_EQ(store.SongList[1][path], present);
    // Shows only that the playlist's title was not used; which title the row gets instead is left
    // open.
    EXPECT_NE(store.SongList[1][title], QStringLiteral("Title"));
    // An entry without #EXTINF and without a file still becomes a row.
    EXPECT_EQ(store.SongList[2][path], tree.Abs(QStringLiteral("music/bare.mp3")));
}

TEST(ForeignPlaylistFile, UnreadablePlaylistsNameTheFile) {
    TempTree tree;
    QString error;
    EXPECT_FALSE(ReadForeignPlaylist(tree.Abs(QStringLiteral("none.m3u")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("none.m3u"))) << error.toStdString();
    // A folder whose name ends like a playlist has to fail as well, with its name in the message.
    EXPECT_FALSE(ReadForeignPlaylist(tree.MakeDir(QStringLiteral("folder.pls")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("folder.pls"))) << error.toStdString();
    // The program's own playlists and plain songs are not foreign, so they are not sent to these
    // readers.
    EXPECT_FALSE(IsForeignPlaylist(QStringLiteral("a.qbl")));
    EXPECT_FALSE(IsForeignPlaylist(QStringLiteral("a.mp3")));
}

TEST(ForeignPlaylistWriter, EveryFormatReadsBackTheSamePathsAndValues) {
    TempTree tree;
    TWideSongArray rows(4);
    // The ampersand and the angle brackets are markup in XML, so the XSPF round trip holds only if
    // the writer escapes them.
    rows[0] = {QStringLiteral("A & B"), QStringLiteral("T <1>"), QStringLiteral("3:20"), QStringLiteral("Al"), QStringLiteral("2"),
               QString(), QString(), QStringLiteral("/m/one song.mp3")};
    // An artist without a title comes back as such, not as a title "No Title -".
    rows[3] = {QStringLiteral("No Title"), QString(), QStringLiteral("1:00"), QString(), QString(), QString(), QString(),
               QStringLiteral("/m/four.mp3")};
    // A title without an artist, the counterpart of the row above: it has to come back as a title
    // and must not be taken for an artist.
    rows[1] = {QString(), QStringLiteral("Only Title"), QStringLiteral("0:05"), QString(), QString(), QString(), QString(),
               QStringLiteral("rel/two.mp3")};
    // The path mixes a byte that is not UTF-8, a space and a percent sign. In a URI a bare percent
    // sign would start an encoded byte, so it has to be encoded itself.
    rows[2] = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("0:01"), QString(), QString(), QString(), QString(),
               FileNameBytes::Decode("/m/caf\xE9 %.ogg")};
    // Relative rows count from this folder and not from that of the playlist: rel/two.mp3 must
    // come back as /prog/rel/two.mp3, although the list is written into the temporary tree.
    const QString programFolder = QStringLiteral("/prog");
    for (const char* name : {"out.m3u8", "out.m3u", "out.pls", "out.xspf"}) {
        const QString fileName = tree.Abs(QString::fromLatin1(name));
        // The format follows from the ending of the name alone, as the file does not exist yet.
        const auto format = ForeignPlaylistFormatOf(fileName);
        ASSERT_TRUE(format) << name;
        QString error;
        ASSERT_TRUE(WriteForeignPlaylist(fileName, rows, programFolder, *format, &error)) << error.toStdString();
        const auto entries = ReadForeignPlaylist(fileName, &error);
        ASSERT_TRUE(entries) << name << ": " << error.toStdString();
        // Fatal, since the fixed indexes below need all four entries.
        ASSERT_EQ(entries->size(), rows.size()) << name;
        EXPECT_EQ(entries->at(0).path, QStringLiteral("/m/one song.mp3")) << name;
        EXPECT_EQ(entries->at(1).path, QStringLiteral("/prog/rel/two.mp3")) << name;
        // PLS and M3U declare no encoding: a name that is not UTF-8 is read as
        // Windows-1252 unless it is there, so only the others keep its bytes.
        if (*format != ForeignPlaylistFormat::Pls && *format != ForeignPlaylistFormat::M3u) {
            EXPECT_EQ(entries->at(2).path, rows[2][path]) << name;
        }
        EXPECT_EQ(entries->at(0).seconds, 200) << name;
        SongStore store;
        // None of these songs exists on the disk, so the rows can take their artist, title and
        // length only from the playlist.
        AddForeignPlaylistEntries(store, *entries);
        EXPECT_EQ(store.SongList[0][artist], QStringLiteral("A & B")) << name;
        EXPECT_EQ(store.SongList[0][title], QStringLiteral("T <1>")) << name;
        EXPECT_EQ(store.SongList[1][title], QStringLiteral("Only Title")) << name;
        EXPECT_EQ(store.SongList[3][artist], QStringLiteral("No Title")) << name;
        EXPECT_EQ(store.SongList[3][title], QString()) << name;
        EXPECT_EQ(store.SongList[3][length], QStringLiteral("1:00")) << name;
    }
    EXPECT_FALSE(ForeignPlaylistFormatOf(QStringLiteral("x.qbl")));
}

// As a user whom permissions stop (root writes anywhere): what a write into a
// read-only folder got wrong; empty when it failed naming the file and the
// old file stayed.
QString WriteIntoAReadOnlyFolder() {
    TempTree tree;
    const QString target = tree.Write(QStringLiteral("old/list.m3u8"), "old");
    // Only the folder loses its write permission. A writer that opened the old file in place could
    // still succeed and would be reported below, so the test depends on the new list being made as
    // a file of its own in that folder.
    QFile::setPermissions(tree.Abs(QStringLiteral("old")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QString error;
    const bool written = WriteForeignPlaylist(target, TWideSongArray(1), {}, ForeignPlaylistFormat::M3u8, &error);
    // Given back before the checks, because nothing in the folder can be deleted without write
    // permission when the tree is cleared away.
    QFile::setPermissions(tree.Abs(QStringLiteral("old")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The findings add up in one string, so that a first one does not hide the others.
    QString wrong;
    if (written) wrong += QStringLiteral("the write succeeded\n");
    if (!error.contains(QStringLiteral("list.m3u8"))) wrong += QStringLiteral("error: %1\n").arg(error);
    QFile file(target);
    // An old file that cannot be opened any more counts as changed, too.
    if (!file.open(QIODevice::ReadOnly) || file.readAll() != "old") wrong += QStringLiteral("the old file changed\n");
    return wrong;
}

// The function is handed over uncalled, so that the helper can run it as the other user.
TEST(ForeignPlaylistWriter, AFailedWriteLeavesTheOldFile) { ExpectNothingWrongAsNobody(WriteIntoAReadOnlyFolder); }

}  // namespace
