#include "library/playlist_file.h"
#include "library/song_store.h"
#include "support/byte_named_files.h"
#include "support/qt_printers.h"
#include "support/writing_in.h"
#include "text/text_encoding.h"

#include <gtest/gtest.h>

namespace {

// A store whose program folder holds a file and a folder for each name that
// is not UTF-8; the files are no audio, so their rows come from their names.
class NamesNotUtf8Test : public ::testing::Test {
protected:
    void SetUp() override {
        store.SetProgramFolder(tree.Path());
        for (const QByteArray& name : NamesNotUtf8) {
            const QString folder = MakeByteNamedFolder(tree.Path(), name);
            files << WriteByteNamed(folder, name + " - Song.mp3", "no audio");
        }
    }

    QStringList Column(SongField field) const {
        QStringList texts;
        for (const TWideSong& song : store.SongList) texts << song[field];
        return texts;
    }

    ByteNamedTree tree;
    SongStore store;
    QStringList files;
};

TEST_F(NamesNotUtf8Test, ArgumentsAndFoldersAddRowsNamedFromTheFile) {
    EXPECT_TRUE(store.AddArguments(files).isEmpty());
    // The folders of the names, each as an argument; the scan lists them by their bytes.
    QStringList folders;
    for (const QString& file : files) folders << file.left(file.lastIndexOf(u'/'));
    EXPECT_TRUE(store.AddArguments(folders).isEmpty());

    QStringList artists;
    for (const QByteArray& name : NamesNotUtf8) artists << FileNameBytes::Decode(name);
    EXPECT_EQ(Column(path), files + files);
    EXPECT_EQ(Column(artist), artists + artists);
    EXPECT_EQ(Column(title), QStringList(6, QStringLiteral("Song")));
}

TEST_F(NamesNotUtf8Test, RowsSurviveAPlaylistInEveryEncodingThatKeepsEachUnit) {
    store.AddArguments(files);
    // Stored relative to the program folder, the names still find their files.
    for (const QString& file : files) store.AddFile(file, true);
    const TWideSongArray written = store.SongList;
    ASSERT_EQ(written.size(), 6u);
    EXPECT_FALSE(written[3][path].startsWith(u'/'));

    // Not ANSI, which lacks these characters, nor UTF-32, which leaves lone
    // surrogates out; UTF-7 without its marker is read back as ANSI.
    using namespace TextEncoding;
    for (const int encoding : {Utf8, Utf16LE, Utf16BE, Utf7}) {
        QString error;
        const QString list = tree.Path() + QStringLiteral("/list.qbl");
        ASSERT_TRUE(WritePlaylist(written, list, WritingIn(encoding), &error)) << error.toStdString();
        SongStore loaded;
        loaded.SetProgramFolder(tree.Path());
        ASSERT_TRUE(ReadPlaylist(loaded, list, &error)) << error.toStdString();
        EXPECT_TRUE(loaded.SongList == written) << encoding;
        for (size_t row = 0; row < loaded.SongList.size(); ++row) {
            EXPECT_EQ(loaded.DateiFinden(loaded.SongList[row][path]), files[row % 3]) << encoding << " row " << row;
        }
    }
}

}  // namespace
