/*
 * Checks that the window of file sources is a live view of FileSources in the store: each playlist
 * that is read adds its folder, and clearing the sources empties the list.
 */
#include "library/playlist_file.h"
#include "library/song_store.h"
#include "support/qt_printers.h"
#include "support/temp_tree.h"
#include "ui/windows/tdateiquellen.h"

#include <QListView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Reads the rows from the model, not from the painted view, so it also works for a window that is
// never shown.
QStringList Shown(const QListView& list) {
    QStringList rows;
    for (int row = 0; row < list.model()->rowCount(); ++row) rows << list.model()->index(row, 0).data().toString();
    return rows;
}

TEST(Tdateiquellen, TheListShowsTheFoldersOfTheLoadedPlaylistsAsTheyAreLoaded) {
    TempTree files;
    const QString first = files.Write(u"one/a.qbl"_s, "Abba|Waterloo|3:05|||||a.mp3\r\n");
    const QString second = files.Write(u"two/b.qbl"_s);
    SongStore store;
    Tdateiquellen window(store, nullptr);
    EXPECT_EQ(window.windowTitle(), u"Quellen der Dateien"_s);
    auto* quellen = window.findChild<QListView*>(u"quellen"_s);
    ASSERT_TRUE(quellen);
    EXPECT_TRUE(Shown(*quellen).isEmpty());
    QString error;
    // Reading the first playlist again adds its folder a second time: rows follow the loads in
    // order and duplicates stay.
    for (const QString& playlist : {first, second, first}) ASSERT_TRUE(ReadPlaylist(store, playlist, &error)) << error.toStdString();
    EXPECT_EQ(Shown(*quellen), (QStringList{files.Abs(u"one/"_s), files.Abs(u"two/"_s), files.Abs(u"one/"_s)}));
    // The window is not told about this; the list has to follow the store by itself.
    store.FileSources.clear();
    EXPECT_TRUE(Shown(*quellen).isEmpty());
    EXPECT_FALSE(window.isVisible()) << "never shown";
}

}  // namespace
