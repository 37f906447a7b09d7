#include "support/temp_tree.h"
#include "tags/audio_info.h"

#include <gtest/gtest.h>

namespace {

TEST(AudioInfo, FileNameValuesForFilesWithoutAReader) {
    struct Case { const char* name; const char* artist; const char* title; };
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

}  // namespace
