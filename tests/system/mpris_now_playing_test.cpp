/*
 * Runs the real playback control over scripted engines and reads back, through MprisNowPlaying,
 * the status, metadata, position, abilities and volume meant for the desktop. A test writes song
 * files, puts rows in the shared store, and drives control with the same click methods the window
 * uses. MprisNowPlaying holds no test data of its own: it is asked again after each step and
 * answers from control and store as they are then. What an engine does is set in script under the
 * file's path before the song starts, while script.live reaches the engine that is playing.
 */
#include "playback/scripted_playback.h"
#include "support/qt_printers.h"
#include "system/mpris_now_playing.h"

#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Playback control over scripted engines, and what the desktop is told of it.
class MprisNowPlayingTest : public ::testing::Test, protected ScriptedPlayback {
protected:

    // A row whose texts differ from its file's name, so the texts told show
    // where they came from.
    QString AddRow(const QString& name, const QString& texts) {
        // The file is really written, because whether a song can start depends on its file
        // existing. The returned path is also the key for script.files and script.refused.
        const QString file = tree.Write(name);
        TWideSong song;
        song.Set(SongField::artist, texts + QStringLiteral(" artist"));
        song.Set(SongField::title, texts + QStringLiteral(" title"));
        song.Set(SongField::album, texts + QStringLiteral(" album"));
        song.Set(SongField::path, file);
        store.SongList.push_back(song);
        return file;
    }
    // A missing key gives an empty string here, so tests that need a key to be absent ask
    // contains() instead.
    QString Told(const char* key) { return nowPlaying.Metadata().value(QString::fromLatin1(key)).toString(); }
    QStringList Artists() { return nowPlaying.Metadata().value(QStringLiteral("xesam:artist")).toStringList(); }

    // The ScriptedPlayback base is constructed before this member and destroyed after it, so
    // control and store outlive their use here.
    MprisNowPlaying nowPlaying{control, store};
};

TEST_F(MprisNowPlayingTest, TheStatusFollowsWhatThePlayerDoes) {
    const QString a = AddRow(QStringLiteral("a.mp3"), QStringLiteral("A"));
    EXPECT_EQ(nowPlaying.Status(), MprisStatus::Stopped);
    control.lvDblClick(0);
    EXPECT_EQ(nowPlaying.Status(), MprisStatus::Playing);
    control.mw2Click();
    EXPECT_EQ(nowPlaying.Status(), MprisStatus::Paused);
    control.mw1Click();
    EXPECT_EQ(nowPlaying.Status(), MprisStatus::Playing);
    // The song now fails, and so does every start after it.
    script.refused[a] = QStringLiteral("broken");
    // With the only row refused, no start can succeed: control gives up, logs it, and both status
    // and metadata fall back to those of an idle player.
    control.weiterClick();
    EXPECT_EQ(view.log.last(), u"> Automatic Abord.");
    EXPECT_EQ(nowPlaying.Status(), MprisStatus::Stopped);
    EXPECT_TRUE(nowPlaying.Metadata().isEmpty());
}

TEST_F(MprisNowPlayingTest, TheSongIsToldWithItsRowsTextsAndTheEnginesLength) {
    EXPECT_TRUE(nowPlaying.Metadata().isEmpty());
    const QString a = AddRow(QStringLiteral("a.mp3"), QStringLiteral("A"));
    // The engine counts ten units to a microsecond: 2'051'200'000 becomes 205'120'000 in
    // mpris:length. The position below is divided the same way and cut, not rounded: 12'345'678
    // gives 1'234'567.
    script.files[a].duration = 2'051'200'000;
    control.lvDblClick(0);
    EXPECT_EQ(Artists(), QStringList{QStringLiteral("A artist")});
    EXPECT_EQ(Told("xesam:title"), u"A title");
    EXPECT_EQ(Told("xesam:album"), u"A album");
    EXPECT_EQ(Told("xesam:url"), QString::fromLatin1(QUrl::fromLocalFile(a).toEncoded()));
    EXPECT_EQ(nowPlaying.Metadata().value(QStringLiteral("mpris:length")), QVariant(qlonglong(205'120'000)));
    script.live->position = 12'345'678;
    EXPECT_EQ(nowPlaying.PositionMicroseconds(), 1'234'567);

    // The same song again is a new track.
    const QVariant firstStart = nowPlaying.Metadata().value(QStringLiteral("mpris:trackid"));
    // With one song in the history, going back starts that song again. Its texts stay the same, so
    // only a new track id can tell the desktop about the restart.
    control.zurueckClick();
    EXPECT_NE(nowPlaying.Metadata().value(QStringLiteral("mpris:trackid")), firstStart);
    EXPECT_EQ(Told("xesam:title"), u"A title");
}

TEST_F(MprisNowPlayingTest, TheSongsRowIsFoundWhereverPlaybackTookIt) {
    store.SetProgramFolder(tree.Path());
    const QString a = AddRow(QStringLiteral("Name - One.mp3"), QStringLiteral("A"));
    AddRow(QStringLiteral("b.mp3"), QStringLiteral("B"));
    // The current row, stored relative to the program folder.
    store.SongList[0].Set(SongField::path, QStringLiteral("Name - One.mp3"));
    control.lvDblClick(0);
    EXPECT_EQ(Told("xesam:title"), u"A title");
    EXPECT_EQ(Told("xesam:url"), QString::fromLatin1(QUrl::fromLocalFile(a).toEncoded()));

    // A song of the history while the current row is the one after it.
    store.SongList[0].Set(SongField::path, a);
    // The first step back starts b again and the second reaches a, while the list's current row
    // stays at 1. A lookup by current row would therefore tell B's texts for A's song.
    control.weiterClick();
    control.zurueckClick();
    control.zurueckClick();
    ASSERT_EQ(control.CurrentSongPath, a);
    ASSERT_EQ(store.CurrentIndex, 1);
    EXPECT_EQ(Told("xesam:title"), u"A title");

    // A song in no row: the texts its file name gives.
    store.SongList.clear();
    // With the list empty, the song can only come from the history. "Name - One.mp3" is split at
    // the dash into artist and title, and there is no album to tell.
    recent.Append({QString(), a});
    control.zurueckClick();
    EXPECT_EQ(Artists(), QStringList{QStringLiteral("Name")});
    EXPECT_EQ(Told("xesam:title"), u"One");
    EXPECT_FALSE(nowPlaying.Metadata().contains(QStringLiteral("xesam:album")));
}

TEST_F(MprisNowPlayingTest, AnEngineInAnotherTimeFormatTellsNoTimes) {
    const QString a = AddRow(QStringLiteral("a.mp3"), QStringLiteral("A"));
    script.files[a].timeFormat = QUuid();
    control.lvDblClick(0);
    // Set to a non-zero value on purpose, so that the 0 expected below cannot simply be the
    // engine's own position.
    script.live->position = 5 * UnitsPerSecond;
    EXPECT_EQ(nowPlaying.PositionMicroseconds(), 0);
    EXPECT_FALSE(nowPlaying.Metadata().contains(QStringLiteral("mpris:length")));
}

}  // namespace

namespace {

// Each Can* answers what its command would do at that moment.
TEST_F(MprisNowPlayingTest, TheAbilitiesTellWhatTheCommandsWouldDo) {
    struct Expected {
        bool goNext, goPrevious, play, pause, seek;
    };
    const auto check = [this](const char* what, Expected expected) {
        const MprisAbilities can = nowPlaying.Abilities();
        EXPECT_EQ(can.goNext, expected.goNext) << what;
        EXPECT_EQ(can.goPrevious, expected.goPrevious) << what;
        EXPECT_EQ(can.play, expected.play) << what;
        EXPECT_EQ(can.pause, expected.pause) << what;
        EXPECT_EQ(can.seek, expected.seek) << what;
    };
    // The values stand in the order of Expected's members: next, previous, play, pause, seek.
    check("an empty list", {false, false, false, false, false});
    const QString gone = tree.Abs(QStringLiteral("gone.mp3"));
    TWideSong missing;
    missing.Set(SongField::path, gone);
    store.SongList.push_back(missing);
    // Play starts the first row only when its file exists.
    check("a missing first row", {true, false, false, false, false});
    store.SongList.clear();
    const QString fixed = AddRow(QStringLiteral("fixed.mp3"), QStringLiteral("Fixed"));
    // CanGetDuration alone leaves out the seek capability, which is what makes seek false while
    // this song plays.
    script.files[fixed].capabilities = CanGetDuration;
    AddRow(QStringLiteral("seekable.mp3"), QStringLiteral("Seekable"));
    // Nothing has played yet, so there is no history to go back to and nothing to pause.
    check("two rows", {true, false, true, false, false});
    control.lvDblClick(0);
    check("a song that cannot seek", {true, true, true, true, false});
    control.weiterClick();
    check("a song that can", {true, true, true, true, true});
    // The file removed is the one now playing. Only goPrevious changes, since a step back would
    // start this file again, while the engine already open can still play, pause and seek.
    QFile::remove(control.CurrentSongPath);
    check("the song before is gone", {true, false, true, true, true});
}

TEST_F(MprisNowPlayingTest, TheVolumeIsTheSlidersAndSilenceWhileMuted) {
    control.SetVolume(40);
    EXPECT_DOUBLE_EQ(nowPlaying.Volume(), 0.4);
    control.SetMuted(true);
    EXPECT_DOUBLE_EQ(nowPlaying.Volume(), 0.0);
    // The desktop's scale of 0 to 1 becomes whole percent: 0.254 is 25.4, kept as 25. Setting a
    // volume also ends the muting, and the view's slider follows.
    nowPlaying.SetVolume(0.254);
    EXPECT_FALSE(control.Muted);
    EXPECT_EQ(control.Volume, 25);
    EXPECT_EQ(view.volume, 25);
}

}  // namespace
