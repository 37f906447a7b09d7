/*
 * Builds a list through the store, writes real files into a temporary tree, drops their URIs on
 * the playlist view and reads back the rows and the status line. The drop returns after the
 * store's jobs have ended, so the checks need no wait of their own.
 */
#include "ui/main/list_window.h"

#include "support/byte_named_files.h"
#include "support/message_boxes.h"

#include <QScrollBar>

#include <sys/stat.h>

namespace {

using ListDropsTest = ListWindow;

TEST_F(ListDropsTest, AFolderASongAndAnUpperCasePlaylistDroppedAtOnceAreAddedInThatOrder) {
    // More rows than the view shows, so the scroll to the last row shows.
    for (int row = 0; row < 200; ++row) Store().AppendSong(Song("A", QString::number(row)));
    Store().RefreshList();
    tree.Write(QStringLiteral("drop/b.wav"));
    tree.Write(QStringLiteral("drop/a.mp3"));
    tree.Write(QStringLiteral("drop/Sub/c.mp3"));
    tree.Write(QStringLiteral("drop/notes.txt"));
    const QString song = tree.Write(QStringLiteral("song.wav"));
    // This path has to come back from the URI list unchanged, which the row comparison below
    // shows.
    const QString byteNamed = WriteByteNamed(tree.Path(), NamesNotUtf8[1]);
    ASSERT_FALSE(byteNamed.isEmpty());
    const QString list = tree.Write(QStringLiteral("lists/LIST.QBL"), "\xEF\xBB\xBF" "Listed|Song|2:00|||||l.mp3\r\n");

    EXPECT_TRUE(Drop(FileUri::UriList({tree.Abs(QStringLiteral("drop")), song, byteNamed, list})));

    const QStringList paths = Shown(path).mid(200);
    // The folder is walked with its subfolder first, then its own files by name, and notes.txt
    // gives no row. The playlist adds the song it lists, not itself.
    EXPECT_EQ(paths, (QStringList{tree.Abs(QStringLiteral("drop/Sub/c.mp3")), tree.Abs(QStringLiteral("drop/a.mp3")),
                                  tree.Abs(QStringLiteral("drop/b.wav")), song, byteNamed, QStringLiteral("l.mp3")}));
    EXPECT_EQ(Store().FileSources, QStringList{tree.Abs(QStringLiteral("lists/"))});
    // 200 filler songs of 1:00 and the listed one of 2:00 make 202 minutes, 3h 22min; the five
    // dropped audio files add rows but no time.
    EXPECT_EQ(status->text(), u"206 Files Loaded (3h 22min )");
    QScrollBar* bar = lv->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
}

// A file that cannot be read, or holds no audio, is a row all the same:
// empty tags, '0:00' and its path.
TEST_F(ListDropsTest, ADroppedFileThatCannotBeReadStillBecomesARow) {
    const QString garbage = tree.Write(QStringLiteral("garbage.mp3"), QByteArray(4096, '\xA7'));
    const QString locked = tree.Write(QStringLiteral("locked.ogg"), "OggS and nothing more");
    ::chmod(locked.toLocal8Bit().constData(), 0);

    EXPECT_TRUE(Drop(FileUri::UriList({garbage, locked})));

    EXPECT_EQ(Shown(path), (QStringList{garbage, locked}));
    EXPECT_EQ(Shown(length), (QStringList{"0:00", "0:00"}));
    EXPECT_EQ(Shown(artist), (QStringList{"", ""}));
    EXPECT_EQ(status->text(), u"2 Files Loaded ()");
}

TEST_F(ListDropsTest, AGarbagePlaylistIsReportedWithItsNameAndReasonAndTheOtherRowsStay) {
    AddRows({Song("Kept", "one"), Song("Kept", "two")});
    // The first line is a complete row, but the lone '+' on the second makes the whole playlist
    // fail, so a.mp3 is not added either.
    const QString broken = tree.Write(QStringLiteral("broken.qbl"), "+/v8-A|a|1:00|Al|1|2000|G|a.mp3\r\n+\r\n");
    const QString song = tree.Write(QStringLiteral("after.wav"));
    QString message;
    // Set up before the drop, because the message box opens while the drop is being handled.
    CloseMessageBox(&message);

    EXPECT_TRUE(Drop(FileUri::UriList({broken, song})));

    EXPECT_TRUE(message.contains(broken) && message.contains(u"Invalid UTF7")) << message.toStdString();
    EXPECT_EQ(Shown(path), (QStringList{"x.mp3", "x.mp3", song}));
    EXPECT_TRUE(Store().FileSources.isEmpty());
    EXPECT_EQ(status->text(), u"3 Files Loaded (2min )");
}

}  // namespace
