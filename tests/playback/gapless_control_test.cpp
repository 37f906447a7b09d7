// Gapless playback over scripted engines: the next song is planned as the
// next-song rule picks it, joins the engine that plays, and the program sees
// its start only when it starts.
#include "library/song_store.h"
#include "playback/playback_control.h"
#include "playback/scripted_playback.h"
#include "text/language.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class GaplessControlTest : public ::testing::Test, protected ScriptedPlayback {
protected:
    GaplessControlTest() {
        Language::SetCode(QStringLiteral("en"));
        // As the program wires it: every change of the list plans anew.
        QObject::connect(&events, &SongStoreEvents::ShownListChanged, &control, &PlaybackControl::PlanNextSong);
        control.SetGapless(true);
    }
    ~GaplessControlTest() override { Language::SetCode(QStringLiteral("en")); }

    QString AddSong(const QString& name) {
        const QString file = tree.Write(name);
        TWideSong song;
        song.Set(SongField::path, file);
        store.SongList.push_back(song);
        return file;
    }
    QStringList History() const {
        QStringList paths;
        for (const RecentSong& song : recent.Entries()) paths << song.Path;
        return paths;
    }
};

TEST_F(GaplessControlTest, TheNextSongJoinsTheEngineAndIsSeenOnlyWhenItStarts) {
    const QString a = AddSong(QStringLiteral("A - 1.mp3"));
    const QString b = AddSong(QStringLiteral("B - 2.mp3"));
    const QString c = AddSong(QStringLiteral("C - 3.mp3"));
    int told = 0;
    QObject::connect(&control, &PlaybackControl::PlayerChanged, [&told] { ++told; });
    control.lvDblClick(0);
    // Queued in the engine, not yet started: nothing of B is seen.
    EXPECT_EQ(control.NextFile(), b);
    EXPECT_EQ(History(), QStringList{a});
    EXPECT_EQ(store.CurrentIndex, 0);
    EXPECT_EQ(view.status, u"A - 1");
    EXPECT_EQ(view.hint, a);
    const int startsBefore = control.EnginesOpened;
    told = 0;

    script.live->JoinNext();
    EXPECT_EQ(script.created, QStringList{a});  // the same engine plays on
    EXPECT_EQ(script.live->File(), b);
    EXPECT_EQ(control.CurrentSongPath, b);
    EXPECT_EQ(view.hint, b);
    EXPECT_EQ(store.CurrentIndex, 1);
    EXPECT_EQ(History(), (QStringList{a, b}));
    EXPECT_EQ(recent.Last().Text, u"B - 2");
    EXPECT_EQ(view.status, u"B - 2");
    EXPECT_EQ(control.EnginesOpened, startsBefore + 1);  // a new track for the desktop
    EXPECT_GT(told, 0);
    EXPECT_TRUE(control.Playing);
    EXPECT_EQ(control.NextFile(), c);
    script.live->JoinNext();
    // After the last row the first.
    EXPECT_EQ(control.NextFile(), a);
}

// What is planned is what the next-song rule would pick.
TEST_F(GaplessControlTest, ThePlanFollowsTheQueueRandomOrderRepeatAndSearchMode) {
    const QString a = AddSong(QStringLiteral("A - 1.mp3"));
    const QString b = AddSong(QStringLiteral("B - 2.mp3"));
    const QString c = AddSong(QStringLiteral("C - 3.mp3"));
    control.lvDblClick(0);
    EXPECT_EQ(control.NextFile(), b);

    control.pop_title_nextClick(2);
    EXPECT_EQ(control.NextFile(), c);
    script.live->JoinNext();
    EXPECT_TRUE(control.NextPath.isEmpty());
    EXPECT_EQ(store.CurrentIndex, 2);
    EXPECT_EQ(control.NextFile(), a);  // the row below the queued one, wrapped

    randomRow = [](int) { return 1; };
    control.zufallClick();
    EXPECT_EQ(control.NextFile(), b);
    control.zufallClick();

    // Repeat plays the song again in its engine.
    control.WiederholenClick();
    EXPECT_TRUE(control.NextFile().isEmpty());
    control.WiederholenClick();
    EXPECT_EQ(control.NextFile(), a);

    store.FoundList.SetRows({1});
    store.SearchMode = true;
    store.CurrentIndex = 0;
    store.ResetViewCount();
    EXPECT_EQ(control.NextFile(), b);

    // Off, no engine is ever given a next file.
    control.GaplessClick();
    EXPECT_TRUE(control.NextFile().isEmpty());
}

// The list changes while the next song waits in the engine: the song the
// rule names after the change plays, in an engine of its own when the
// engine had taken the other one already.
TEST_F(GaplessControlTest, ADeleteOrSortWhileTheNextSongWaitsPlaysTheSongTheRuleNamesAfter) {
    const QString a = AddSong(QStringLiteral("A - 1.mp3"));
    const QString b = AddSong(QStringLiteral("B - 2.mp3"));
    const QString c = AddSong(QStringLiteral("C - 3.mp3"));
    const QString d = AddSong(QStringLiteral("D - 4.mp3"));
    control.lvDblClick(0);
    EXPECT_EQ(control.NextFile(), b);
    store.LVDeleteSelected({{1, 1}});  // B goes; the current row is where it was
    EXPECT_EQ(control.NextFile(), d);
    script.live->JoinNext();
    EXPECT_EQ(script.created, QStringList{a});
    EXPECT_EQ(control.CurrentSongPath, d);

    // Taken by the engine before a sort moved it.
    control.lvDblClick(0);  // A
    const QString taken = control.NextFile();
    EXPECT_EQ(taken, c);
    std::reverse(store.SongList.begin(), store.SongList.end());  // D C A
    store.CurrentIndex = 2;
    store.ResetViewCount();
    EXPECT_EQ(control.NextFile(), d);
    script.live->StartJoined(taken);
    EXPECT_EQ(script.created.last(), d);
    EXPECT_EQ(control.CurrentSongPath, d);
    EXPECT_EQ(History().last(), d);
    EXPECT_FALSE(History().contains(c));
}

TEST_F(GaplessControlTest, AFileThatFailsToJoinIsLoggedAndTheOneAfterItJoins) {
    const QString a = AddSong(QStringLiteral("A - 1.mp3"));
    const QString bad = AddSong(QStringLiteral("Bad - 2.mp3"));
    const QString c = AddSong(QStringLiteral("C - 3.mp3"));
    control.lvDblClick(0);
    script.live->JoinNext(QStringLiteral("broken"));
    EXPECT_EQ(view.log, (QStringList{u'"' + bad + u'"', "  File can not be played. Error Code: ", "  broken", "> Try to load next file..."}));
    EXPECT_EQ(control.ErrorCount, 1);
    EXPECT_EQ(store.CurrentIndex, 1);
    EXPECT_EQ(control.CurrentSongPath, a);  // still playing
    EXPECT_EQ(control.NextFile(), c);
    script.live->JoinNext();
    EXPECT_EQ(control.ErrorCount, 0);
    EXPECT_EQ(History(), (QStringList{a, c}));
}

TEST_F(GaplessControlTest, FifteenFilesThatFailToJoinEndWithTheAbortAndTheSongPlayingIsTheLast) {
    const QString a = AddSong(QStringLiteral("A - 1.mp3"));
    for (int i = 0; i < 20; ++i) AddSong(QStringLiteral("Bad - %1.mp3").arg(i));
    control.lvDblClick(0);
    for (int i = 0; i < 15; ++i) script.live->JoinNext(QStringLiteral("broken"));
    ASSERT_EQ(view.log.size(), 15 * 4 + 1);
    EXPECT_EQ(view.log[14 * 4], u'"' + tree.Abs(QStringLiteral("Bad - 14.mp3")) + u'"');
    EXPECT_EQ(view.log.last(), u"> Automatic Abord.");
    EXPECT_TRUE(control.NextFile().isEmpty());
    // A plays to its end; nothing follows.
    script.live->JoinNext();
    EXPECT_EQ(script.created, QStringList{a});
    EXPECT_FALSE(control.AudioPlayer);
    EXPECT_FALSE(control.Playing);
    EXPECT_EQ(view.log.size(), 15 * 4 + 1);
}

}  // namespace
