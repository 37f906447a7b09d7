/*
 * Plays rows of a scripted player and checks which picture the panel shows and which cached file
 * is reported for the desktop. Starting a song raises PlayerChanged, which the fixture wires to
 * NowPlayingPicture; the answer comes back through ArtFileChanged and is collected in told. The
 * tests wait for that list to grow before they look at the label. They name songs by their index
 * in the constructor's table, so its order matters.
 */
#include "support/flac_bytes.h"
#include "support/qt_printers.h"
#include "ui/main/now_playing_picture.h"
#include "ui/main/player_panel.h"
#include "ui/windows/scripted_playback.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// One solid colour makes a single pixel enough to tell which picture is shown, and equal arguments
// stand for the same picture in two folders.
QByteArray Png(const QColor& colour, int side = 64) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A file that cannot be opened gives empty bytes and no error here, so a missing fixture shows up
// later as a song without a picture.
QByteArray FixtureBytes(const char* name) {
    QFile file(QStringLiteral(TB_FIXTURES_DIR "/pictures/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bottom panel over scripted playback, with the cache of the media
// controls' pictures in a folder of the test.
class NowPlayingPictureTest : public ::testing::Test {
protected:
    // The members, picture among them, are already built when this body runs, so the new cache
    // folder counts for what reads the variable from here on.
    NowPlayingPictureTest() {
        oldCache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.Path()));
        const struct { const char* song; const char* picture; QByteArray bytes; QByteArray songBytes = {}; } rows[] = {
            {"a/one.wav", "a/cover.png", Png(Qt::red)},
            {"b/two.wav", nullptr, {}},
            {"c/three.wav", "c/Folder.PNG", "\x89PNG\r\n\x1a\n damaged"},
            {"d/four.flac", nullptr, {}},
            {"e/five.wav", "e/front.png", Png(Qt::red)},  // the same picture as one.wav's
            {"f/six.flac", "f/cover.png", Png(Qt::blue),
             FlacFile({FlacBlock(0, FlacStreamInfo(44100, 44100)), FlacBlock(6, FlacPicture(3, "\x89PNG\r\n\x1a\n damaged"), true)})},
        };
        for (const auto& row : rows) {
            TWideSong song;
            const QString name = QString::fromLatin1(row.song);
            // A row's own bytes win, then the FLAC fixture by the name's ending; the rest get four
            // bytes that hold neither sound nor picture.
            const QByteArray songBytes = !row.songBytes.isEmpty() ? row.songBytes : name.endsWith(u".flac") ? FixtureBytes("picture.flac") : QByteArray("RIFF");
            song.Set(path, player.files.Write(name, songBytes));
            if (row.picture) player.files.Write(QString::fromLatin1(row.picture), row.bytes);
            player.store.SongList.push_back(song);
        }
        // Only the file name is kept of the song, since its folder differs from run to run.
        QObject::connect(&picture, &NowPlayingPicture::ArtFileChanged,
                         [this](const QString& song, const QString& artFile) { told.push_back({QFileInfo(song).fileName(), artFile}); });
        QObject::connect(&player.playback, &PlaybackControl::PlayerChanged, &picture, &NowPlayingPicture::SongMaybeChanged);
        // A child widget counts as visible only when its window is shown, so the visibility checks
        // need this.
        window.show();
    }
    ~NowPlayingPictureTest() override { qputenv("XDG_CACHE_HOME", oldCache); }

    QLabel* Picture() { return panel.findChild<QLabel*>(QStringLiteral("coverbild")); }
    // Plays the row and waits until its picture (or none) is told.
    void PlayAndWait(int row) {
        // The count is taken before the start, so an answer given during the double click is not
        // missed. A timeout leaves only this helper, and the calling test goes on.
        const size_t before = told.size();
        player.playback.lvDblClick(row);
        ASSERT_TRUE(QTest::qWaitFor([&] { return told.size() > before; }, 5000)) << row;
    }

    struct Told {
        QString song;
        QString artFile;
    };
    TempTree cache;
    QByteArray oldCache;
    ScriptedPlayback player;
    QWidget window;
    // The panel is a child of window but also a member. Declared after it, it is destroyed first
    // and leaves its parent, so window does not delete it a second time.
    PlayerPanel panel{player.playback, &window};
    QObject owner;
    NowPlayingPicture picture{player.playback, player.store, panel, owner};
    std::vector<Told> told;
};

TEST_F(NowPlayingPictureTest, ThePanelShowsThePlayingSongsPictureOrNothing) {
    struct Case { int row; bool shown; bool artFile; };
    const Case cases[] = {
        {0, true, true},    // the folder's picture
        {1, false, false},  // none: no empty frame either
        {2, false, false},  // a picture that does not decode
        {3, true, true},    // the FLAC's own
        {4, true, true},
        {1, false, false},
    };
    for (const Case& c : cases) {
        PlayAndWait(c.row);
        const QString song = QFileInfo(player.store.SongList[c.row][path]).fileName();
        EXPECT_EQ(told.back().song, song);
        EXPECT_EQ(Picture()->isVisible(), c.shown) << song.toStdString();
        EXPECT_EQ(!Picture()->pixmap().isNull(), c.shown) << song.toStdString();
        // Small: no higher than the panel's own rows.
        if (c.shown) {
            EXPECT_LE(Picture()->pixmap().height(), panel.sizeHint().height()) << song.toStdString();
        }
        EXPECT_EQ(!told.back().artFile.isEmpty(), c.artFile) << song.toStdString();
        if (c.artFile) {
            EXPECT_TRUE(told.back().artFile.startsWith(cache.Abs(QStringLiteral("tunebarrow/")))) << told.back().artFile.toStdString();
        }
    }
    // one.wav and five.wav have the same picture: one file for both.
    EXPECT_EQ(told[0].artFile, told[4].artFile);
    // Two files for five different songs: the red picture shared by rows 0 and 4, and the one
    // inside row 3. Rows 1 and 2 leave nothing.
    EXPECT_EQ(QDir(cache.Abs(QStringLiteral("tunebarrow"))).entryList(QDir::Files).size(), 2);
}

TEST_F(NowPlayingPictureTest, AFilesOwnPictureThatDoesNotDecodeGivesWayToItsFolders) {
    PlayAndWait(5);
    ASSERT_TRUE(Picture()->isVisible());
    // Blue is the folder's cover; the block inside the FLAC has only a PNG signature followed by
    // junk.
    EXPECT_EQ(Picture()->pixmap().toImage().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_FALSE(told.back().artFile.isEmpty());
}

TEST_F(NowPlayingPictureTest, APictureOfASongNoLongerPlayingIsDropped) {
    // Not waited for: the second start follows before the event loop runs again, so the first
    // song's answer is outdated when it could arrive.
    player.playback.lvDblClick(0);
    PlayAndWait(1);
    // Only the song that plays is told, and its lack of a picture stands.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].song, u"two.wav");
    EXPECT_FALSE(Picture()->isVisible());

    // Nothing plays: the picture goes.
    PlayAndWait(0);
    EXPECT_TRUE(Picture()->isVisible());
    player.playback.ClosePlayer();
    // The signal is raised by hand, and the label is checked with no wait, so the picture has to
    // go within the signal's own call.
    Q_EMIT player.playback.PlayerChanged();
    EXPECT_FALSE(Picture()->isVisible());
}

}  // namespace
