#include "library/playlist_file.h"
#include "library/song_store.h"
#include "support/playlist_reference.h"
#include "support/qt_printers.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

// A part of the file that is mostly long titles or paths keeps its decoded
// text for the rows instead of a copy; every field must come out as from the
// whole text.
TEST(ReadPlaylist, LinesOfLongTitlesAndPathsGiveTheRowsOfTheWholeText) {
    const QString longText(3000, u'x');
    const QString lines[] = {
        QStringLiteral("A|") + longText + QStringLiteral("|1:00|Al|1|2000|G|p.mp3"),
        QStringLiteral("A|t|1:00|Al|1|2000|G|") + longText,
        QStringLiteral("|") + longText + QStringLiteral("||||||") + longText,
        QStringLiteral("B|short|2:00|Al|2|2001|G|q.mp3"),
        QStringLiteral("C||3:00|Al|3|2002|G|"),
        QStringLiteral("|||||||r.mp3"),
    };
    TempTree tree;
    using namespace TextEncoding;
    for (const int encoding : {Ansi, Utf8, Utf16LE}) {
        for (const char* lineEnd : {"\r\n", "\n"}) {
            QString text;
            for (const QString& line : lines) text += line + QLatin1String(lineEnd);
            QByteArray file = TextCodecs::Marker(encoding);
            TextCodecs::AppendEncoded(file, text, encoding);
            const QString fileName = tree.Write(QStringLiteral("long.qbl"), file);
            for (const bool dropped : {false, true}) {
                SongStore store;
                QString error;
                ASSERT_TRUE(dropped ? ReadDroppedPlaylist(store, fileName, &error) : ReadPlaylist(store, fileName, &error));
                const PlaylistLineBreaks breaks = dropped ? PlaylistLineBreaks::DroppedRule : PlaylistLineBreaks::MenuRule;
                ASSERT_EQ(store.SongList, PlaylistRowsOfWholeText(file, breaks)) << encoding << " " << dropped;
                for (TWideSong& song : store.SongList) {
                    // Qt reads a NUL behind the data of a string it owns.
                    EXPECT_EQ(QString(reinterpret_cast<const QChar*>(song[title].utf16())), song[title]);
                    EXPECT_EQ(QString(reinterpret_cast<const QChar*>(song[path].utf16())), song[path]);
                    // A changed title leaves the path of its row alone.
                    const QString pathBefore = song[path];
                    QString changedTitle = song[title];
                    changedTitle.append(QStringLiteral("changed"));
                    EXPECT_EQ(song[path], pathBefore);
                    song.Set(title, changedTitle);
                    EXPECT_EQ(song[path], pathBefore);
                }
            }
        }
    }
}

}  // namespace
