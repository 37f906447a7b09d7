/*
 * Tests of how a playback control steps through a list of songs, each driven by the click handlers
 * and engine events the program would send. A test fills the store with rows, calls a handler such
 * as lvDblClick or weiterClick, and lets the scripted engine end, fail or report a position. It
 * then reads the outcome from three places: script for the engines opened and the files refused,
 * view for the texts, button, bar and log, and recent for the history. Steps inside a test build
 * on each other, so their order matters. What an engine should refuse or report is entered in
 * script before the song is started.
 */
#include "library/song_store.h"
#include "playback/playback_control.h"
#include "playback/recent_songs.h"
#include "playback/scripted_engine.h"
#include "playback/scripted_playback.h"
#include "support/id3_bytes.h"
#include "support/mpeg_bytes.h"
#include "support/temp_tree.h"
#include "text/language.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A store of rows whose files exist (empty, named "Artist - Title.mp3") or
// not, driven by a playback control over scripted engines.
class PlaybackControlTest : public ::testing::Test, protected ScriptedPlayback {
protected:
    // The language is set through a static call and outlives the fixture. Setting it on both ends
    // gives each test the English texts it expects and keeps a test that switches to German from
    // passing that on.
    PlaybackControlTest() { Language::SetCode(QStringLiteral("en")); }
    ~PlaybackControlTest() override { Language::SetCode(QStringLiteral("en")); }

    // Returns the path as the tree wrote it, which is the form the engine, the log and the history
    // are compared with. The row goes straight into SongList and not through AppendSong, so no
    // play time is added up for it.
    QString AddSong(const QString& name) {
        const QString file = tree.Write(name);
        AddRow(file);
        return file;
    }
    // Takes the path as it stands and creates no file, which is how tests get rows for missing
    // files, folders and relative paths.
    void AddRow(const QString& path) {
        TWideSong song;
        song.Set(SongField::path, path);
        store.SongList.push_back(song);
    }
    // The file of the engine that is open, paused or not, and empty when there is none. Whether
    // sound runs is told by control.Playing, a separate flag.
    QString Playing() const { return script.live ? script.live->File() : QString(); }
};

// From rows 0 and 1 the next row plays, and from row 2, the last, row 0. An index outside the
// list, -1 or 7 here, also leads to row 0.
TEST_F(PlaybackControlTest, NextSongFollowsTheRowsAndWrapsAfterTheLast) {
    const QString a = AddSong(QStringLiteral("A - 1.mp3"));
    const QString b = AddSong(QStringLiteral("B - 2.mp3"));
    const QString c = AddSong(QStringLiteral("C - 3.mp3"));
    struct Case {
        int currentIndex;
        QString expected;
    };
    for (const Case& test : {Case{0, b}, Case{1, c}, Case{2, a}, Case{-1, a}, Case{7, a}}) {
        store.CurrentIndex = test.currentIndex;
        control.weiterClick();
        EXPECT_EQ(Playing(), test.expected) << test.currentIndex;
    }
    EXPECT_EQ(script.engineCount, 1);  // every new song frees the engine before
}

TEST_F(PlaybackControlTest, RandomOrderTakesTheRowTheGeneratorPicksEvenThePlayingOne) {
    AddSong(QStringLiteral("A - 1.mp3"));
    const QString b = AddSong(QStringLiteral("B - 2.mp3"));
    control.zufall = true;
    QList<int> counts;
    // The generator is handed the number of rows and answers with a row index. Recording the
    // argument shows that it is asked once for each step, with 2 for the two rows.
    randomRow = [&counts](int count) {
        counts.append(count);
        return 1;
    };
    control.weiterClick();
    control.weiterClick();
    EXPECT_EQ(script.created, (QStringList{b, b}));
    EXPECT_EQ(counts, (QList<int>{2, 2}));
    EXPECT_EQ(store.CurrentIndex, 1);
}

// A missing file logs three lines: its quoted path, the reason and the line about trying the next
// file. With 20 rows the limit of 15 is reached before the list wraps, so each block names a
// different file.
TEST_F(PlaybackControlTest, FifteenFailuresInARowEndWithTheAbortLine) {
    struct Case {
        const char* language;
        QStringList block;
        QString abort;
    };
    const Case cases[] = {
        {"en", {"  File does not exist.", "> Try to load next file..."}, "> Automatic Abord."},
        {"de", {"  Datei existiert nicht.", "> Nächste Datei wird geladen..."}, "> Automatischer Abbruch."},
    };
    for (const Case& test : cases) {
        Language::SetCode(QString::fromUtf8(test.language));
        store.SongList.clear();
        view.log.clear();
        // The count outlives a run. Left at its value from the English pass, it would make the
        // German pass abort after its first failure.
        control.ErrorCount = 0;
        for (int i = 0; i < 20; ++i) AddRow(tree.Abs(QStringLiteral("missing%1.mp3").arg(i)));
        // With no current row the first step goes to row 0, so block n in the log belongs to the
        // file missing n.
        store.CurrentIndex = -1;
        control.weiterClick();

        // Fifteen blocks of three lines and the abort line make 46. The fifteenth block still ends
        // with the line about the next file, and the abort follows it.
        ASSERT_EQ(view.log.size(), 15 * 3 + 1) << test.language;
        for (int block = 0; block < 15; ++block) {
            EXPECT_EQ(view.log[block * 3], u'"' + tree.Abs(QStringLiteral("missing%1.mp3").arg(block)) + u'"');
            EXPECT_EQ(view.log.mid(block * 3 + 1, 2), test.block);
        }
        EXPECT_EQ(view.log.last(), test.abort);
        EXPECT_EQ(script.created.size(), 0);

        // After the abort one more failure logs its block and the abort at once.
        control.lvDblClick(17);
        // The 46 lines from before take the indexes 0 to 45, so the new block starts at 46. Its
        // three lines and a second abort line bring the log to 50.
        ASSERT_EQ(view.log.size(), 15 * 3 + 1 + 4);
        EXPECT_EQ(view.log[46], u'"' + tree.Abs(QStringLiteral("missing17.mp3")) + u'"');
        EXPECT_EQ(view.log.last(), test.abort);
        // The chosen row stays the current one although its file could not be played.
        EXPECT_EQ(store.CurrentIndex, 17);
    }
}

TEST_F(PlaybackControlTest, ASongThatStartsEndsTheRunOfFailures) {
    AddRow(tree.Abs(QStringLiteral("gone.mp3")));
    const QString good = AddSong(QStringLiteral("A - 1.mp3"));
    // The missing row 0 adds a tenth failure to these nine, and the start of row 1 then sets the
    // count back to 0. The log holds only the one block of three lines.
    control.ErrorCount = 9;
    control.lvDblClick(0);
    EXPECT_EQ(Playing(), good);
    EXPECT_EQ(control.ErrorCount, 0);
    EXPECT_EQ(view.log.size(), 3);
}

TEST_F(PlaybackControlTest, AnEngineErrorIsLoggedWithItsMessageAndTheNextRowPlays) {
    // The first row fails when playback wraps round from the last row.
    const QString broken = AddSong(QStringLiteral("broken.mp3"));
    const QString second = AddSong(QStringLiteral("B - 2.mp3"));
    AddSong(QStringLiteral("C - 3.mp3"));
    // The message has a carriage return in it. It has to reach the log as one entry, indented only
    // at its front, and so the block has four lines where that of a missing file has three.
    script.refused[broken] = QStringLiteral("DirectShow call failed: 80040007\rCould not determine type of stream.");
    for (const auto& [language, failed] : {std::pair{"en", "  File can not be played. Error Code: "},
                                           std::pair{"de", "  Datei kann nicht abgespielt werden. Fehlercode: "}}) {
        Language::SetCode(QString::fromUtf8(language));
        view.log.clear();
        // Each pass starts from the last row again, so that the step wraps to the broken row 0 and
        // then moves on to row 1.
        store.CurrentIndex = 2;
        control.weiterClick();
        EXPECT_EQ(Playing(), second);
        ASSERT_EQ(view.log.size(), 4);
        EXPECT_EQ(view.log[0], u'"' + broken + u'"');
        EXPECT_EQ(view.log[1], QString::fromUtf8(failed));
        EXPECT_EQ(view.log[2], QStringLiteral("  DirectShow call failed: 80040007\rCould not determine type of stream."));
    }
}

TEST_F(PlaybackControlTest, AFolderOrAMissingFileNeverReachesTheEngine) {
    AddRow(tree.MakeDir(QStringLiteral("folder.mp3")));
    AddRow(QStringLiteral("relative/nowhere.mp3"));
    const QString good = AddSong(QStringLiteral("A - 1.mp3"));
    control.lvDblClick(0);
    // The script also records files that an engine refuses, so a single entry here shows that the
    // folder and the missing file were turned away before an engine was asked.
    EXPECT_EQ(script.created, QStringList{good});
    EXPECT_EQ(view.log,
              (QStringList{u'"' + tree.Abs(QStringLiteral("folder.mp3")) + u'"', "  File does not exist.", "> Try to load next file...",
                           "\"relative/nowhere.mp3\"", "  File does not exist.", "> Try to load next file..."}));
}

// D is queued while A plays. At the end of A it plays instead of B, the queue is emptied, and the
// order goes on from D's own row, so E follows and not B.
TEST_F(PlaybackControlTest, ASongChosenAsNextPlaysAtTheEndOfTheCurrentOneThenTheRowBelowIt) {
    for (const char* name : {"A - 1.mp3", "B - 2.mp3", "C - 3.mp3", "D - 4.mp3", "E - 5.mp3"}) AddSong(QString::fromUtf8(name));
    control.lvDblClick(0);
    control.pop_title_nextClick(3);
    EXPECT_EQ(control.NextPath, tree.Abs(QStringLiteral("D - 4.mp3")));
    script.live->FinishStream();
    EXPECT_EQ(Playing(), tree.Abs(QStringLiteral("D - 4.mp3")));
    EXPECT_TRUE(control.NextPath.isEmpty());
    script.live->FinishStream();
    EXPECT_EQ(Playing(), tree.Abs(QStringLiteral("E - 5.mp3")));
}

// The queued path has to be dropped once it is tried. If it stayed, the step after the failure
// would pick the same broken file again. Playback goes on with the row below the queued one, and
// the log holds a single block of four lines.
TEST_F(PlaybackControlTest, AQueuedSongThatFailsIsTriedOnceAndPlaybackGoesOn) {
    AddSong(QStringLiteral("A - 1.mp3"));
    const QString queued = AddSong(QStringLiteral("broken.mp3"));
    const QString after = AddSong(QStringLiteral("C - 3.mp3"));
    script.refused[queued] = QStringLiteral("broken");
    control.lvDblClick(0);
    control.pop_title_nextClick(1);
    control.weiterClick();
    EXPECT_EQ(script.created.count(queued), 1);
    EXPECT_EQ(Playing(), after);
    EXPECT_EQ(view.log.size(), 4);
}

// Row 2 is queued and then forgotten, so the step from row 0 goes to B. With the queue still set
// it would go to C.
TEST_F(PlaybackControlTest, ANewSearchForgetsTheQueuedSong) {
    AddSong(QStringLiteral("A - 1.mp3"));
    const QString b = AddSong(QStringLiteral("B - 2.mp3"));
    AddSong(QStringLiteral("C - 3.mp3"));
    control.lvDblClick(0);
    control.pop_title_nextClick(2);
    control.ForgetNextSong();
    store.CurrentIndex = 0;
    control.weiterClick();
    EXPECT_EQ(Playing(), b);
}

// Each step back plays the newest entry of the history and takes it off, and a song started this
// way is not entered again. Three entries therefore allow three steps: C, B, A.
TEST_F(PlaybackControlTest, StepsBackWalkTheHistoryAndNextReturnsToWhereTheyStarted) {
    const QString a = AddSong(QStringLiteral("A - 1.mp3"));
    const QString b = AddSong(QStringLiteral("B - 2.mp3"));
    const QString c = AddSong(QStringLiteral("C - 3.mp3"));
    control.lvDblClick(0);
    control.weiterClick();
    control.weiterClick();
    ASSERT_EQ(recent.Entries().size(), 3u);

    // The first step back starts the playing song again from its start.
    script.live->position = 2 * UnitsPerSecond;
    control.zurueckClick();
    EXPECT_EQ(Playing(), c);
    EXPECT_EQ(script.live->position, 0);
    // The first step back queues the song that was playing. Later steps leave that in place, which
    // is how next can return to C from any depth.
    EXPECT_EQ(control.NextPath, c);
    control.zurueckClick();
    EXPECT_EQ(Playing(), b);
    EXPECT_EQ(control.CurrentSongPath, b);
    EXPECT_EQ(view.hint, b);
    EXPECT_EQ(view.status, u"B - 2");
    control.zurueckClick();
    EXPECT_EQ(Playing(), a);
    EXPECT_EQ(recent.Entries().size(), 0u);
    control.zurueckClick();  // nothing left to go back to
    EXPECT_EQ(Playing(), a);

    // Next jumps straight to C, the queued song. The row below A would be B.
    control.weiterClick();
    EXPECT_EQ(Playing(), c);
    EXPECT_EQ(view.button, u"X");
}

// B is opened three times: by the first next, by the step back, which replays the newest entry,
// and by the second next, which takes the path queued by that step. The position of 5 seconds must
// not carry over to the new engine.
TEST_F(PlaybackControlTest, PreviousThenNextRestartsTheSongThatWasPlaying) {
    AddSong(QStringLiteral("A - 1.mp3"));
    const QString b = AddSong(QStringLiteral("B - 2.mp3"));
    control.lvDblClick(0);
    control.weiterClick();
    control.zurueckClick();
    script.live->position = 5 * UnitsPerSecond;
    control.weiterClick();
    EXPECT_EQ(Playing(), b);
    EXPECT_EQ(script.live->position, 0);
    EXPECT_EQ(script.created.count(b), 3);
}

// A step back opens nothing when the file is gone, and the entry stays in the history, since the
// second step finds it again. When the engine refuses the file, the error goes to the caller: it
// is neither logged nor counted, and no other song is tried.
TEST_F(PlaybackControlTest, StepBackToAVanishedFileDoesNothingAndAFailingOneRaises) {
    const QString a = AddSong(QStringLiteral("A - 1.mp3"));
    control.lvDblClick(0);
    QFile::remove(a);
    control.zurueckClick();
    EXPECT_EQ(script.created.size(), 1);

    // The file has to exist again, or the step would stop at the missing file and never reach the
    // refusal.
    tree.Write(QStringLiteral("A - 1.mp3"));
    script.refused[a] = QStringLiteral("now broken");
    EXPECT_THROW(control.zurueckClick(), EcbAudioPlayError);
    EXPECT_EQ(control.ErrorCount, 0);
    EXPECT_TRUE(view.log.isEmpty());
}

// The song that fails asks for a rebuild like the others but gets no entry, so three starts leave
// two entries. Each entry keeps the text shown in the status line beside its path.
TEST_F(PlaybackControlTest, TheHistoryHoldsStartedSongsWithTheirStatusText) {
    const QString a = AddSong(QStringLiteral("Alpha - One.mp3"));
    const QString broken = AddSong(QStringLiteral("broken.mp3"));
    const QString c = AddSong(QStringLiteral("Gamma - Three.wav"));
    script.refused[broken] = QStringLiteral("x");
    int rebuilds = 0;
    recent.RecentVisible = true;
    QObject::connect(&recent, &RecentSongs::RebuildWanted, [&] { ++rebuilds; });
    control.lvDblClick(0);
    control.weiterClick();
    ASSERT_EQ(recent.Entries().size(), 2u);
    EXPECT_EQ(recent.Entries()[0].Text, u"Alpha - One");
    EXPECT_EQ(recent.Entries()[0].Path, a);
    EXPECT_EQ(recent.Entries()[1].Text, u"Gamma - Three");
    EXPECT_EQ(recent.Entries()[1].Path, c);
    EXPECT_EQ(rebuilds, 3);  // before each start, the failed one included
    EXPECT_TRUE(store.StatusShowsSong);
}

TEST_F(PlaybackControlTest, TheDisplayTextFallsBackToTheFileName) {
    struct Case {
        const char* file;
        const char* text;
    };
    for (const Case& test : {Case{"X - Y.mp3", "X - Y"}, Case{"Z.wav", "?? - Z.wav"}}) {
        store.SongList.clear();
        AddSong(QString::fromUtf8(test.file));
        control.lvDblClick(0);
        EXPECT_EQ(view.status, QString::fromUtf8(test.text));
    }
}

TEST_F(PlaybackControlTest, StatusClickAlternatesBetweenSongAndTheShownListsCount) {
    // Through the store, which keeps the play time.
    for (const auto& [name, time] : {std::pair{"A - 1.mp3", "1:05"}, std::pair{"B - 2.mp3", "2:05"}}) {
        TWideSong song;
        song.Set(SongField::path, tree.Write(QString::fromUtf8(name)));
        song.Set(SongField::length, QString::fromUtf8(time));
        store.AppendSong(song);
    }

    // Times of 1:05 and 2:05 are 65 and 125 seconds, together 190, which reads as 3min 10sec.
    // Without a song there is nothing to alternate with, so the click shows the count.
    control.statusClick();  // no song loaded
    EXPECT_EQ(view.status, u"2 Files Loaded (3min 10sec)");
    EXPECT_FALSE(store.StatusShowsSong);

    control.lvDblClick(0);
    EXPECT_EQ(view.status, u"A - 1");
    control.statusClick();
    EXPECT_EQ(view.status, u"2 Files Loaded (3min 10sec)");
    control.statusClick();
    EXPECT_EQ(view.status, u"A - 1");
    EXPECT_TRUE(store.StatusShowsSong);

    // In search mode the count and the total are those of the found rows.
    // As the search fills it, with its play time.
    store.FoundList.SetRows({1});
    // The total of the found rows is kept apart from that of the whole list. The 125 seconds are
    // row 1 alone and read as 2min 5sec.
    store.SetFoundListSeconds(125);
    store.SearchMode = true;
    Language::SetCode(QStringLiteral("de"));
    store.ApplyLanguage();
    // The status line was showing the song, so this click turns it to the count, now in German and
    // for one found row.
    control.statusClick();
    EXPECT_EQ(view.status, u"1 Dateien geladen (2min 5sec)");
}

TEST_F(PlaybackControlTest, PositionBarAndTimeLabelsFollowTheEngine) {
    AddSong(QStringLiteral("A - 1.mp3"));
    // What the engine reports for a path, in order: length, abilities and time format. It is
    // entered before the start because the duration label is filled when the song opens.
    script.files[store.SongList[0][SongField::path]] = {4 * UnitsPerSecond, CanSeekAbsolute | CanGetDuration, TimeFormatMediaTime};
    control.lvDblClick(0);
    EXPECT_EQ(view.duration, u"00:00:04:000");
    EXPECT_EQ(view.position, u"00:00:00:000");
    EXPECT_TRUE(view.timer);

    // The bar runs from 0 to 1000 as a share of the length: half a second of four is 125, one and
    // a half is 375. The 1250 units added to the third position are an eighth of a millisecond and
    // show in neither bar nor label. The seek count is a running total, so it stays at 1 after the
    // second tick.
    struct Tick {
        int64_t position;
        int bar;
        const char* label;
        size_t seeks;
    };
    // The one re-seek comes once the song is past its first second.
    for (const Tick& tick : {Tick{UnitsPerSecond / 2, 125, "00:00:00:500", 0}, Tick{UnitsPerSecond * 3 / 2, 375, "00:00:01:500", 1},
                             Tick{2 * UnitsPerSecond + 1250, 500, "00:00:02:000", 1}, Tick{UnitsPerSecond * 4, 1000, "00:00:04:000", 1}}) {
        script.live->position = tick.position;
        control.Timer1Timer();
        EXPECT_EQ(view.bar, tick.bar) << tick.label;
        EXPECT_EQ(view.position, QString::fromUtf8(tick.label));
        EXPECT_EQ(script.live->seeks.size(), tick.seeks) << tick.label;
    }
    // The seek goes to the position the song has already reached, so it does not move the song.
    EXPECT_EQ(script.live->seeks.front(), UnitsPerSecond * 3 / 2);
}

TEST_F(PlaybackControlTest, ALengthThatArrivesLaterReachesTheLabel) {
    AddSong(QStringLiteral("A - 1.mp3"));
    control.lvDblClick(0);
    // Clearing the label first proves that DurationChanged writes it, since the start had already
    // filled it in. A file without an entry in script.files reports a length of three seconds.
    view.duration.clear();
    control.DurationChanged();
    EXPECT_EQ(view.duration, u"00:00:03:000");
}

TEST_F(PlaybackControlTest, ASongWithoutKnownLengthLeavesBarAndLabelToTheTimer) {
    AddSong(QStringLiteral("A - 1.mp3"));
    // A length of 0 leaves no share to work out for the bar. The tick therefore has to leave both
    // the bar and the label alone, which the values 77 and untouched make visible.
    script.files[store.SongList[0][SongField::path]] = {0, 0, TimeFormatMediaTime};
    control.lvDblClick(0);
    view.bar = 77;
    view.position = QStringLiteral("untouched");
    script.live->position = 2 * UnitsPerSecond;
    control.Timer1Timer();
    EXPECT_EQ(view.bar, 77);
    EXPECT_EQ(view.position, u"untouched");
}

// A bar at 500 of 1000 in a song of three seconds seeks to one and a half.
TEST_F(PlaybackControlTest, MovingTheBarSeeksOnlyWhenTheUserMovesIt) {
    AddSong(QStringLiteral("A - 1.mp3"));
    AddSong(QStringLiteral("B - 2.mp3"));
    script.files[store.SongList[1][SongField::path]] = {3 * UnitsPerSecond, CanGetDuration, TimeFormatMediaTime};
    control.lvDblClick(0);
    control.stelleChange(500);
    EXPECT_EQ(script.live->position, 3 * UnitsPerSecond / 2);
    EXPECT_EQ(view.position, u"00:00:01:500");
    // This flag marks a move of the bar made by the program. Without it, the bar following the
    // song would itself cause seeks.
    control.UpdatingPosition = true;
    control.stelleChange(100);
    control.UpdatingPosition = false;
    EXPECT_EQ(script.live->position, 3 * UnitsPerSecond / 2);

    // This engine knows its length but lacks the ability to seek, so moving the bar leaves the
    // song at 0.
    control.lvDblClick(1);  // cannot seek
    control.stelleChange(500);
    EXPECT_EQ(script.live->position, 0);
}

// Media time has ten million units to the second, so 10,000 make a millisecond. Halves round to
// the even neighbour: 5000 units are 0.5 and give 0, 15000 are 1.5 and give 2. Hours wrap after a
// day, so 25 hours read as 01. The last case is the same number as the first, shown plainly
// because the format is not media time.
TEST_F(PlaybackControlTest, TimesReadAsTimeOfDayOrAsPlainNumbers) {
    struct Case {
        int64_t units;
        bool mediaTime;
        const char* text;
    };
    const Case cases[] = {
        {(3 * 60 + 25) * UnitsPerSecond + 1'200'000, true, "00:03:25:120"},
        {0, true, "00:00:00:000"},
        {5000, true, "00:00:00:000"},    // half a millisecond rounds to even
        {15000, true, "00:00:00:002"},
        {25 * 3600 * UnitsPerSecond, true, "01:00:00:000"},
        {2051200000, false, "2051200000"},
    };
    for (const Case& test : cases) {
        control.TimeFormatIsMediaTime = test.mediaTime;
        EXPECT_EQ(control.TimeText(test.units), QString::fromUtf8(test.text));
    }
}

TEST_F(PlaybackControlTest, AnEngineInAnotherTimeFormatShowsPlainNumbers) {
    AddSong(QStringLiteral("A - 1.mp3"));
    // A fresh random id cannot equal the media time format, so the 90 units have no known size and
    // are shown as a bare number.
    script.files[store.SongList[0][SongField::path]] = {90, CanGetDuration, QUuid::createUuid()};
    control.lvDblClick(0);
    EXPECT_FALSE(control.TimeFormatIsMediaTime);
    EXPECT_EQ(view.duration, u"90");
}

// With repeat on, the end of the stream is handled inside the engine: it restarts from 0 and no
// second engine is opened. The setting belongs to the control, so the engine opened for the next
// song gets it too, and switching it off reaches the engine already playing.
TEST_F(PlaybackControlTest, RepeatReplaysWithoutAskingAndCarriesOverToTheNextSong) {
    AddSong(QStringLiteral("A - 1.mp3"));
    const QString b = AddSong(QStringLiteral("B - 2.mp3"));
    control.lvDblClick(0);
    control.WiederholenClick();
    EXPECT_TRUE(script.live->loop);
    script.live->position = 3 * UnitsPerSecond;
    script.live->FinishStream();
    EXPECT_EQ(script.live->restarts, 1);
    EXPECT_EQ(script.live->position, 0);
    EXPECT_EQ(script.created.size(), 1);

    control.weiterClick();
    EXPECT_EQ(Playing(), b);
    EXPECT_TRUE(script.live->loop);
    control.WiederholenClick();
    EXPECT_FALSE(script.live->loop);
}

// The playing song keeps the gain it started with.
TEST_F(PlaybackControlTest, TheReplayGainSettingsReachTheEngineOfTheNextSong) {
    AddSong(QStringLiteral("A - 1.mp3"));
    AddSong(QStringLiteral("B - 2.mp3"));
    control.lvDblClick(0);
    control.ReplayGain = ReplayGainMode::Album;
    control.ReplayGainPreAmp = 2.5;
    // One entry is recorded for each engine opened. The settings changed after the start have
    // added none, so the playing engine was not told of them.
    EXPECT_EQ(script.replayGains, QList{ReplayGainSettings{}});
    control.weiterClick();
    control.ReplayGain = ReplayGainMode::Track;
    control.ReplayGainFallback = -6.0;
    // Only the mode and the fallback were changed since the last start, so the pre-amp of 2.5 is
    // still in force for the third engine.
    control.lvDblClick(0);
    EXPECT_EQ(script.replayGains, (QList{ReplayGainSettings{}, ReplayGainSettings{ReplayGainMode::Album, 2.5, 0.0},
                                         ReplayGainSettings{ReplayGainMode::Track, 2.5, -6.0}}));
}

// The button does three things by turns: it starts row 0 when no engine is open, pauses a playing
// engine and resumes a paused one. Pause and resume keep the engine and its position, so only one
// is ever created here.
TEST_F(PlaybackControlTest, PlayButtonPausesResumesAndStartsTheFirstRow) {
    // Without rows and engine the button only shows ">".
    control.Playing = true;
    control.BtPlayClick();
    EXPECT_EQ(view.button, u">");

    const QString a = AddSong(QStringLiteral("A - 1.mp3"));
    AddSong(QStringLiteral("B - 2.mp3"));
    control.BtPlayClick();
    EXPECT_EQ(Playing(), a);
    EXPECT_EQ(view.button, u"X");
    script.live->position = 12345;
    control.BtPlayClick();
    // The scripted engine reads 1 after a pause or stop and 2 while it plays.
    EXPECT_EQ(script.live->state, 1);
    EXPECT_EQ(view.button, u">");
    EXPECT_FALSE(view.timer);
    control.BtPlayClick();
    EXPECT_EQ(script.live->state, 2);
    EXPECT_EQ(script.live->position, 12345);
    EXPECT_TRUE(view.timer);
    EXPECT_EQ(script.created.size(), 1);
}

// Unlike the play button, mw1Click leaves a playing song alone. It resumes a stopped one in the
// same engine, because mw2Click halts the engine without closing it or rewinding.
TEST_F(PlaybackControlTest, PlayNeverPausesAndStopKeepsThePosition) {
    const QString a = AddSong(QStringLiteral("A - 1.mp3"));
    control.mw1Click();
    EXPECT_EQ(Playing(), a);
    control.mw1Click();
    EXPECT_EQ(script.live->state, 2);
    EXPECT_EQ(script.created.size(), 1);
    script.live->position = 777;
    control.mw2Click();
    EXPECT_EQ(script.live->state, 1);
    EXPECT_EQ(script.live->position, 777);
    EXPECT_EQ(view.button, u">");
    control.mw1Click();
    EXPECT_EQ(script.live->state, 2);

    // Without engine "Play" takes row 0 only when its stored path is a file.
    control.ClosePlayer();
    store.SongList.clear();
    AddRow(QStringLiteral("relative.mp3"));
    // The file does exist below the program folder, so a resolved path would be found. The stored
    // relative path is not a file by itself, and no engine is opened.
    store.SetProgramFolder(tree.Path());
    tree.Write(QStringLiteral("relative.mp3"));
    control.mw1Click();
    EXPECT_EQ(script.created.size(), 1);
    EXPECT_EQ(view.button, u"X");
}

// For a missing file p1Click makes the row current but opens and logs nothing, where lvDblClick
// would log the failure and try the next row. A missing file cannot be queued either, and row
// numbers outside the list, -1 and 5 here, are ignored.
TEST_F(PlaybackControlTest, RowActionsResolveThePathFirst) {
    AddSong(QStringLiteral("A - 1.mp3"));
    AddRow(tree.Abs(QStringLiteral("gone.mp3")));
    control.p1Click(1);
    EXPECT_TRUE(script.created.isEmpty());
    EXPECT_TRUE(view.log.isEmpty());
    EXPECT_EQ(store.CurrentIndex, 1);
    control.pop_title_nextClick(1);
    EXPECT_TRUE(control.NextPath.isEmpty());
    control.p1Click(0);
    EXPECT_EQ(script.created.size(), 1);
    control.p1Click(-1);
    control.lvDblClick(5);
    EXPECT_EQ(script.created.size(), 1);
}

// After the last start failed, or a song ended or broke with no other to
// follow, nothing plays: the flag, the button and the timer say so, and no
// engine is left.
TEST_F(PlaybackControlTest, NothingPlaysOnceNoSongFollowsAFailureOrAnEnd) {
    // Puts a playable song in row 0 with missing rows below it and starts it. The path is returned
    // so that a case can have the same file refused afterwards.
    const auto startSongBeforeMissingRows = [this](int missing) {
        const QString song = AddSong(QStringLiteral("A - 1.mp3"));
        for (int i = 0; i < missing; ++i) AddRow(tree.Abs(QStringLiteral("missing%1.mp3").arg(i)));
        control.lvDblClick(0);
        return song;
    };
    // These files exist, so they pass the check for a missing file and fail only in the engine.
    // With two such rows the list is gone round until the limit of 15 failures ends it.
    const auto refuseRows = [this](int count) {
        for (int i = 0; i < count; ++i) script.refused[AddSong(QStringLiteral("refused%1.mp3").arg(i))] = QStringLiteral("broken");
    };
    struct Case {
        const char* what;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"play button, every row refused", [&] { refuseRows(2); control.BtPlayClick(); }},
        {"Play, every row refused", [&] { refuseRows(2); control.mw1Click(); }},
        {"a refused row chosen while a song plays, every row refused",
         [&] {
             // The song is already playing when its file is refused, so the wrap back to row 0
             // fails as well. With an existing file chosen, the playing engine is given up before
             // the new one is tried, and nothing is left to play on.
             script.refused[startSongBeforeMissingRows(0)] = QStringLiteral("broken");
             refuseRows(2);
             control.lvDblClick(1);
         }},
        {"song ended, 15 missing rows after it", [&] { startSongBeforeMissingRows(15); script.live->FinishStream(); }},
        {"song broke, 14 missing rows after it",
         [&] {
             // The break counts as the first failure and the 14 missing rows make it 15. With one
             // row fewer the list would wrap to the song and start it again.
             startSongBeforeMissingRows(14);
             control.StreamFailed(EcbAudioPlayError(QStringLiteral("broken"), 1));
         }},
        {"song ended, the search found nothing",
         [&] {
             // No found rows were ever set, so in search mode there is no row to go on with.
             startSongBeforeMissingRows(0);
             store.SearchMode = true;
             script.live->FinishStream();
         }},
        {"step back to a song refused now",
         [&] {
             script.refused[startSongBeforeMissingRows(0)] = QStringLiteral("broken");
             // The newest entry is the playing song itself. Its engine is closed for the replay,
             // and the refusal then leaves none.
             EXPECT_THROW(control.zurueckClick(), EcbAudioPlayError);
         }},
    };
    for (const Case& test : cases) {
        // The cases use the same file names again and count towards the same failure limit, so
        // rows, refusals, history and count all start afresh.
        store.SongList.clear();
        store.SearchMode = false;
        script.refused.clear();
        recent.Clear();
        control.ErrorCount = 0;
        test.run();
        EXPECT_EQ(script.live, nullptr) << test.what;
        EXPECT_FALSE(control.Playing) << test.what;
        EXPECT_EQ(view.button, u">") << test.what;
        EXPECT_FALSE(view.timer) << test.what;
    }
}

// Missing files are found out before the playing engine is touched, so the song plays on. There
// are 16 such rows, more than the limit of 15, so the run stops before it could wrap to A and
// start it again.
TEST_F(PlaybackControlTest, AMissingRowChosenWhileASongPlaysLeavesItPlaying) {
    const QString a = AddSong(QStringLiteral("A - 1.mp3"));
    for (int i = 0; i < 16; ++i) AddRow(tree.Abs(QStringLiteral("missing%1.mp3").arg(i)));
    control.lvDblClick(0);
    control.lvDblClick(1);
    EXPECT_EQ(view.log.last(), u"> Automatic Abord.");
    EXPECT_EQ(Playing(), a);
    EXPECT_TRUE(control.Playing);
    EXPECT_EQ(view.button, u"X");
}

// Each step needs the state left by the one before, such as a paused engine to resume. The check
// asks for at least one signal per step and leaves the exact number open.
TEST_F(PlaybackControlTest, WhoFollowsThePlayerHearsOfEveryStartPauseAndLength) {
    AddSong(QStringLiteral("A - 1.mp3"));
    AddSong(QStringLiteral("B - 2.mp3"));
    int told = 0;
    QObject::connect(&control, &PlaybackControl::PlayerChanged, [&told] { ++told; });
    struct Step {
        const char* what;
        std::function<void()> run;
    };
    const Step steps[] = {
        {"start", [&] { control.lvDblClick(0); }},
        {"next", [&] { control.weiterClick(); }},
        {"pause", [&] { control.BtPlayClick(); }},
        {"resume", [&] { control.BtPlayClick(); }},
        {"stop", [&] { control.mw2Click(); }},
        {"play", [&] { control.mw1Click(); }},
        {"a length known later", [&] { control.DurationChanged(); }},
        {"step back", [&] { control.zurueckClick(); }},
        {"end with nothing to follow",
         [&] {
             // The step back has queued a song, which would play at the end of the stream even
             // with an empty search.
             control.ForgetNextSong();
             store.SearchMode = true;
             script.live->FinishStream();
         }},
    };
    for (const Step& step : steps) {
        const int before = told;
        step.run();
        EXPECT_GT(told, before) << step.what;
    }
    // The same song again after the step back is a start of its own.
    EXPECT_EQ(control.EnginesOpened, 3);
}

TEST_F(PlaybackControlTest, AStreamThatBreaksWhilePlayingIsLoggedAndSkipped) {
    const QString a = AddSong(QStringLiteral("A - 1.mp3"));
    const QString b = AddSong(QStringLiteral("B - 2.mp3"));
    control.lvDblClick(0);
    // The control is told of the failure directly, as an engine would report it in mid-song. The
    // log names the song that was playing, and the row below it starts.
    control.StreamFailed(EcbAudioPlayError(QStringLiteral("DirectShow call failed: 80040006\rbroken"), 1));
    EXPECT_EQ(Playing(), b);
    EXPECT_EQ(view.log, (QStringList{u'"' + a + u'"', "  File can not be played. Error Code: ",
                                     "  DirectShow call failed: 80040006\rbroken", "> Try to load next file..."}));
}

}  // namespace

namespace {

// An MP3 of a few frames with an ID3v1.1 tag.
QByteArray TaggedMp3(const QByteArray& title, const QByteArray& artist, const QByteArray& album, int track, int genre) {
    // An ID3v1 tag is found at the very end of a file, so it comes after the frames. Version 1.1
    // keeps the track number in the last bytes of the comment field, which is why the track is
    // passed through the comment.
    return Frames(Cbr128Header, Cbr128FrameLength, 4) + Id3v1(title, artist, album, "1999", Id3v11Comment({}, track), genre);
}

TEST_F(PlaybackControlTest, EachDisplayModeBuildsItsTextFromTheFileReadAnew) {
    const QString file = tree.Write(QStringLiteral("song.mp3"), TaggedMp3("B", "A", {}, 3, 17));
    AddRow(file);
    // The row gets an artist that the file does not have. It turns up in none of the texts, which
    // shows that they are read from the file and not from the row.
    store.SongList[0].Set(SongField::artist, QStringLiteral("row artist"));
    control.lvDblClick(0);
    struct Case {
        SongDisplayMode mode;
        QString text;
    };
    const Case cases[] = {{SongDisplayMode::ArtistTitle, QStringLiteral("A - B")},
                          {SongDisplayMode::ArtistTitleAlbum, QStringLiteral("A - B (?\?)")},
                          {SongDisplayMode::ArtistTitleAlbumTrack, QStringLiteral("A - B (??, 3)")},
                          {SongDisplayMode::ArtistTitleGenre, QStringLiteral("A - B (Rock)")},
                          {SongDisplayMode::PathAndFileName, file},
                          {SongDisplayMode::None, QString()}};
    for (const Case& test : cases) {
        control.DisplayMode = test.mode;
        control.UpdateSongDisplay();
        EXPECT_EQ(view.status, test.text) << static_cast<int>(test.mode);
    }
    // The file as it is now, not as it was when the row was made.
    tree.Write(QStringLiteral("song.mp3"), TaggedMp3("New & Better", "C", "Album", 0, 255));
    control.DisplayMode = SongDisplayMode::ArtistTitleAlbumTrack;
    control.UpdateSongDisplay();
    EXPECT_EQ(view.status, u"C - New & Better (Album, ?\?)");
}

// The display reads with the store's formats: a FLAC file by its tags, or
// under the classic formats by its name.
TEST_F(PlaybackControlTest, TheDisplayReadsWithTheStoresFormats) {
    QFile fixture(QStringLiteral(TB_FIXTURES_DIR "/pictures/picture.flac"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    // The copy gets a name that differs from its tags, so the text shown tells which of the two
    // was read.
    AddRow(tree.Write(QStringLiteral("Band - Song.flac"), fixture.readAll()));
    control.lvDblClick(0);
    control.DisplayMode = SongDisplayMode::ArtistTitleAlbum;
    struct Case { TagFormats formats; const char* text; };
    for (const Case& c : {Case{TagFormats::More, "Flac Artist - Flac Title (Flac Album)"}, Case{TagFormats::Classic, "Band - Song (?\?)"}}) {
        // The song is not started again between the cases, so the formats have to be looked up at
        // each update of the display.
        store.Formats = c.formats;
        control.UpdateSongDisplay();
        EXPECT_EQ(view.status, QString::fromLatin1(c.text));
    }
}

// Status line and title are switched separately, and a display that is off keeps its last text.
// The empty brackets in the count come from AddSong, which records no play time.
TEST_F(PlaybackControlTest, TheDisplayGoesToTheStatusLineAndTheTitleAsChosen) {
    AddSong(QStringLiteral("A - B.mp3"));
    control.DisplayInTitle = true;
    control.lvDblClick(0);
    EXPECT_EQ(view.status, u"A - B");
    EXPECT_EQ(view.title, u"A - B - Kestrelworks Tunebarrow");

    // Off, the status line is left as it is, also by a status click that
    // switches to the song.
    control.DisplayInStatus = false;
    control.statusClick();
    EXPECT_EQ(view.status, u"1 Files Loaded ()");
    EXPECT_FALSE(store.StatusShowsSong);
    // The click still switches the store to showing the song. Only the text is held back, so text
    // and flag are checked apart.
    control.statusClick();
    EXPECT_EQ(view.status, u"1 Files Loaded ()");
    EXPECT_TRUE(store.StatusShowsSong);

    // The title keeps the last song once it is switched off.
    control.DisplayInTitle = false;
    control.DisplayInStatus = true;
    control.DisplayMode = SongDisplayMode::ArtistTitleAlbum;
    control.UpdateSongDisplay();
    EXPECT_EQ(view.status, u"A - B (?\?)");
    EXPECT_EQ(view.title, u"A - B - Kestrelworks Tunebarrow");
}

}  // namespace

namespace {

// The slider's volume and mute reach the engine playing and every later
// one, and whoever follows the player hears of each change.
TEST_F(PlaybackControlTest, TheVolumeAndMuteHoldForEveryNewEngine) {
    AddSong(QStringLiteral("A - 1.mp3"));
    AddSong(QStringLiteral("B - 2.mp3"));
    int told = 0;
    QObject::connect(&control, &PlaybackControl::PlayerChanged, [&told] { ++told; });
    control.SetVolume(40);  // without engine: kept for the first
    EXPECT_EQ(view.volume, 40);
    control.lvDblClick(0);
    EXPECT_DOUBLE_EQ(script.live->volume, 0.4);
    control.SetMuted(true);
    EXPECT_TRUE(script.live->muted);
    // The view gets the volume negated while muted. The engine has volume and mute as two values,
    // so its volume stays at 0.4.
    EXPECT_EQ(view.volume, -40);
    control.weiterClick();
    EXPECT_DOUBLE_EQ(script.live->volume, 0.4);
    EXPECT_TRUE(script.live->muted);
    // Starts and the mute have raised the count already. From here each of the two calls adds one,
    // although both values are out of range and are brought to 100 and 0.
    told = 0;
    control.SetVolume(250);
    EXPECT_EQ(control.Volume, 100);
    control.SetVolume(-3);
    EXPECT_EQ(control.Volume, 0);
    EXPECT_DOUBLE_EQ(script.live->volume, 0.0);
    EXPECT_EQ(told, 2);
}

}  // namespace
