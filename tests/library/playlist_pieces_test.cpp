#include "library/foreign_playlist.h"
#include "library/m3u_reader.h"
#include "library/pls_reader.h"
#include "library/song_store.h"
#include "library/trimmed_line_stream.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// `text` fed in pieces of `pieceBytes`, as a file read in pieces gives it.
void FeedInPieces(QByteArrayView text, qsizetype pieceBytes, TrimmedLineStream& lines) {
    for (qsizetype at = 0; at < text.size(); at += pieceBytes) lines.Feed(text.sliced(at, std::min(pieceBytes, text.size() - at)));
    lines.End();
}

// Wherever the pieces end, a line is the same: cut in its middle, between
// CR and LF, inside a UTF-8 sequence or a byte-order mark, or the last one
// without an end.
TEST(PlaylistPieces, EveryCutGivesTheSameLines) {
    const struct {
        QByteArray text;
        std::vector<QByteArray> lines;
    } cases[] = {
        {"a.mp3\r\nb.mp3\r\n", {"a.mp3", "", "b.mp3", ""}},
        {"  x y \n\tz\rlast without end", {"x y", "z", "last without end"}},
        {"\xEF\xBB\xBF#EXTM3U\nCaf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB5.mp3", {"\xEF\xBB\xBF#EXTM3U", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB5.mp3"}},
        {"\n\n\r", {"", "", ""}},
        {"   ", {""}},
        {"", {}},
    };
    for (const auto& c : cases) {
        for (qsizetype pieceBytes = 1; pieceBytes <= c.text.size() + 1; ++pieceBytes) {
            std::vector<QByteArray> lines;
            TrimmedLineStream stream([&lines](QByteArrayView line) { lines.push_back(line.toByteArray()); });
            FeedInPieces(c.text, pieceBytes, stream);
            EXPECT_EQ(lines, c.lines) << c.text.toStdString() << " in pieces of " << pieceBytes;
        }
    }
}

// The readers over pieces find what they find in the whole text.
TEST(PlaylistPieces, TheReadersFindTheSameEntriesInPieces) {
    const QByteArray m3u = "\xEF\xBB\xBF#EXTM3U\r\n#EXTINF:215,Die \xC3\x84rzte - \xC3\x9C\x62\x65r\r\n\xC3\x84/a.mp3\r\n"
                           "#EXTINF:-1,Radio\rhttp://radio.example/live\rb.mp3";
    const QByteArray latin1 = "#EXTINF:3,Caf\xE9\nCaf\xE9.mp3\nc.mp3";
    const QByteArray pls = "\xEF\xBB\xBF[playlist]\r\nFile2=b.mp3\r\nTitle2=Zwei \xC3\xBC\x62\x65r\r\nFile1=\xC3\xA4.mp3\r\nLength1=61";
    const struct {
        const char* what;
        QByteArray text;
        bool utf8;
        std::vector<const char*> paths;
    } cases[] = {
        {"an extended M3U with a byte-order mark", m3u, false, {"/pl/\xC3\x84/a.mp3", "/pl/b.mp3"}},
        {"a Windows-1252 M3U", latin1, false, {"/pl/Caf\xC3\xA9.mp3", "/pl/c.mp3"}},
        {"a PLS", pls, false, {"/pl/\xC3\xA4.mp3", "/pl/b.mp3"}},
    };
    for (const auto& c : cases) {
        const bool isPls = c.text.contains("[playlist]");
        int wholeSkipped = 0;
        const ForeignPlaylistEntries whole = isPls ? ParsePls(c.text, QStringLiteral("/pl"), &wholeSkipped)
                                                   : ParseM3u(c.text, QStringLiteral("/pl"), c.utf8, &wholeSkipped);
        ASSERT_EQ(whole.size(), c.paths.size()) << c.what;
        for (size_t k = 0; k < whole.size(); ++k) EXPECT_EQ(whole[k].path, QString::fromUtf8(c.paths[k])) << c.what;
        for (qsizetype pieceBytes = 1; pieceBytes <= c.text.size(); ++pieceBytes) {
            ForeignPlaylistEntries entries;
            int skipped = 0;
            if (isPls) {
                PlsReader reader(QStringLiteral("/pl"));
                TrimmedLineStream lines([&reader](QByteArrayView line) { reader.Line(line); });
                FeedInPieces(c.text, pieceBytes, lines);
                entries = reader.Entries(&skipped);
            } else {
                M3uReader reader(
                    QStringLiteral("/pl"), c.utf8, [&entries](ForeignPlaylistEntry&& entry) { entries.push_back(std::move(entry)); }, &skipped);
                TrimmedLineStream lines([&reader](QByteArrayView line) { reader.Line(line); });
                FeedInPieces(c.text, pieceBytes, lines);
            }
            ASSERT_EQ(entries.size(), whole.size()) << c.what << " in pieces of " << pieceBytes;
            for (size_t k = 0; k < entries.size(); ++k) {
                EXPECT_EQ(entries[k].path, whole[k].path) << c.what << " in pieces of " << pieceBytes;
                EXPECT_EQ(entries[k].title, whole[k].title) << c.what << " in pieces of " << pieceBytes;
                EXPECT_EQ(entries[k].seconds, whole[k].seconds) << c.what << " in pieces of " << pieceBytes;
            }
            EXPECT_EQ(skipped, wholeSkipped) << c.what << " in pieces of " << pieceBytes;
        }
    }
}

// A file of several megabytes is read in pieces: every line, whichever a
// piece cuts, becomes its row, in order, with room made for them at once.
TEST(PlaylistPieces, ALongM3uFileBecomesItsRows) {
    TempTree tree;
    constexpr int entries = 120'000;
    QByteArray text = "\xEF\xBB\xBF#EXTM3U\r\n";
    QStringList paths;
    for (int i = 0; i < entries; ++i) {
        // Lines of every length from 20 to 56 bytes, so the pieces cut them anywhere.
        const QByteArray name = "\xC3\xA4/" + QByteArray(i % 37, 'x') + QByteArray::number(i) + ".mp3";
        text += "#EXTINF:" + QByteArray::number(i % 300) + ",A - T" + QByteArray::number(i) + "\r\n" + name + (i % 2 ? "\r\n" : "\n");
        paths << QStringLiteral("/m/") + QString::fromUtf8(name);
    }
    text.chop(1);  // the last line without its end
    const QString list = tree.Write(QStringLiteral("long.m3u"), text);
    SongStore store;
    store.AppendSong(TWideSong{QStringLiteral("Before")});
    QString error;
    int skipped = 0;
    ASSERT_TRUE(AddForeignPlaylist(store, list, &error, &skipped)) << error.toStdString();
    ASSERT_EQ(store.SongList.size(), size_t(entries) + 1);
    EXPECT_EQ(store.SongList.capacity(), store.SongList.size());
    for (int i = 0; i < entries; ++i) {
        // The playlist's folder is not /m: the relative names are under it.
        ASSERT_EQ(store.SongList[i + 1][path], tree.Abs(paths[i].mid(3))) << i;
        ASSERT_EQ(store.SongList[i + 1][title], QStringLiteral("T%1").arg(i)) << i;
    }
    EXPECT_EQ(skipped, 0);
}

}  // namespace
