#include "library/store_job.h"
#include "support/temp_tree.h"
#include "ui/main/live_search.h"
#include "ui/main/search_window.h"
#include "ui/common/store_job_runner.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <semaphore>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Holds searches of the typed word at the search's BeforePreparedMatching, on
// their worker thread, so a test decides when they go on: the first `count`
// wait there until Release(), or, with `untilCancelled`, also until they are
// cancelled. The state is shared with the connection.
class HeldSearches {
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        int toHold = 0;
        bool untilCancelled = true;
        bool released = false;
        int started = 0;
        int cancelsSeen = 0;
        const SearchCancel* held = nullptr;

        void Hold(const SearchCancel& cancel) {
            std::unique_lock lock(mutex);
            ++started;
            if (toHold == 0) return;
            --toHold;
            held = &cancel;
            // A cancel comes without a notification; the bound keeps a broken
            // test from hanging.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!released && !(untilCancelled && cancel.Requested()) && std::chrono::steady_clock::now() < giveUp) {
                changed.wait_for(lock, std::chrono::milliseconds(1));
            }
            if (cancel.Requested()) ++cancelsSeen;
            held = nullptr;
        }
    };

public:
    HeldSearches(SongSearch& search, int count, bool untilCancelled) : state_(std::make_shared<State>()) {
        state_->toHold = count;
        state_->untilCancelled = untilCancelled;
        // Direct: the hold is on the search's worker thread.
        hook_ = QObject::connect(&search, &SongSearch::BeforePreparedMatching, [state = state_](const SearchCancel& cancel) { state->Hold(cancel); });
    }
    ~HeldSearches() {
        Release();
        QObject::disconnect(hook_);
    }
    HeldSearches(const HeldSearches&) = delete;
    HeldSearches& operator=(const HeldSearches&) = delete;

    void Release() const {
        const std::lock_guard lock(state_->mutex);
        state_->released = true;
        state_->changed.notify_all();
    }
    int Started() const { return Locked().started; }
    int CancelsSeen() const { return Locked().cancelsSeen; }
    bool Holding() const { return Locked().held != nullptr; }
    // The cancel of the search held now was asked for.
    bool HeldCancelRequested() const {
        const std::lock_guard lock(state_->mutex);
        return state_->held && state_->held->Requested();
    }

private:
    // A copy of the counts, taken under the lock.
    struct Counts {
        int started;
        int cancelsSeen;
        const SearchCancel* held;
    };
    Counts Locked() const {
        const std::lock_guard lock(state_->mutex);
        return {state_->started, state_->cancelsSeen, state_->held};
    }

    std::shared_ptr<State> state_;
    QMetaObject::Connection hook_;
};

class LiveSearchTest : public SearchWindow {
protected:
    LiveSearchTest() {
        AddRows({{.artist = u"Abba"_s, .title = u"Waterloo"_s, .length = u"2:45"_s},
                 {.artist = u"Queen"_s, .title = u"Bohemian Rhapsody"_s, .length = u"5:55"_s},
                 {.artist = u"ABBA"_s, .title = u"Mamma Mia"_s, .length = u"3:21"_s},
                 {.artist = u"Queen"_s, .title = u"We Will Rock You"_s, .length = u"2:02"_s},
                 {.artist = u"Beatles"_s, .title = u"Let It Be"_s, .length = u"4:03"_s}});
        Item("msuche")->trigger();
        Item("m_suchetippen")->trigger();
        live = bar->findChild<LiveSearch*>();
        pause = bar->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
        EXPECT_TRUE(live && pause);
    }
    // Keys into the word, '\b' for Backspace.
    void Keys(const QString& keys) {
        for (const QChar key : keys) {
            if (key == u'\b') {
                QTest::keyClick(suchwort, Qt::Key_Backspace);
            } else {
                QTest::keyClick(suchwort, key.toLatin1());
            }
        }
    }
    // Nothing waits to search or runs any more.
    bool Settled() const { return !pause->isActive() && !live->Running(); }
    void WaitUntilSettled() { EXPECT_TRUE(QTest::qWaitFor([this] { return Settled(); }, 10000)); }
    bool Shows(const QString& statusText) { return QTest::qWaitFor([&] { return status->text() == statusText; }, 10000); }

    LiveSearch* live = nullptr;
    QTimer* pause = nullptr;
    const QString allShown = u"5 Files Loaded (18min 6sec)"_s;
};

TEST_F(LiveSearchTest, TenKeysInABurstRunAtMostTwoSearchesAndTheViewEndsOnTheLastWord) {
    struct Case {
        const char* name;
        QString keys;  // ten each
        QStringList titles;
        QString status;
    };
    const Case cases[] = {
        {"a word", u"mam\b\b\brock"_s, {u"We Will Rock You"_s}, u"1 Files Found (2min 2sec)"_s},
        {"two songs", u"abba\b\b\b\bqu"_s, {u"Bohemian Rhapsody"_s, u"We Will Rock You"_s}, u"2 Files Found (7min 57sec)"_s},
        {"nothing found", u"queen\b\b\bab"_s, {}, u"0 Files Found "_s},
        {"an empty word", u"abba\b\b\b\bx\b"_s,
         {u"Waterloo"_s, u"Bohemian Rhapsody"_s, u"Mamma Mia"_s, u"We Will Rock You"_s, u"Let It Be"_s}, u"5 Files Loaded (18min 6sec)"_s},
    };
    for (const Case& c : cases) {
        // Some other result first, so the last word's is seen to replace it.
        suchwort->setText(u"beatles"_s);
        PressEnter();
        suchwort->clear();
        const HeldSearches counted(program->Search(), 0, false);
        QSignalSpy shown(bar, SIGNAL(Searched()));
        ASSERT_EQ(c.keys.size(), 10);
        Keys(c.keys);
        EXPECT_TRUE(Shows(c.status)) << c.name << ": " << status->text().toStdString();
        WaitUntilSettled();
        EXPECT_EQ(ShownTitles(), c.titles) << c.name;
        EXPECT_EQ(status->text(), c.status) << c.name;
        EXPECT_GE(shown.count(), 1) << c.name;
        EXPECT_LE(shown.count(), 2) << c.name;
        EXPECT_LE(counted.Started(), 2) << c.name;
    }
}

TEST_F(LiveSearchTest, ANewKeyCancelsTheRunningSearchWhoseResultNeverShows) {
    const HeldSearches held(program->Search(), 1, true);
    QSignalSpy shown(bar, SIGNAL(Searched()));
    Keys(u"abba"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.Holding(); }, 10000));
    EXPECT_FALSE(held.HeldCancelRequested());

    // The key itself cancels, before any pause.
    QTest::keyClick(suchwort, Qt::Key_Backspace);
    EXPECT_TRUE(held.HeldCancelRequested() || held.CancelsSeen() == 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return held.CancelsSeen() == 1; }, 10000));
    Keys(u"\b\b\brock"_s);
    EXPECT_TRUE(Shows(u"1 Files Found (2min 2sec)"_s)) << status->text().toStdString();
    WaitUntilSettled();
    EXPECT_EQ(ShownTitles(), QStringList{u"We Will Rock You"_s});
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(held.Started(), 2);
}

// Whatever the user does by hand while a search of the typed word runs wins;
// the typed word's result, complete or cut short, is dropped when it comes.
TEST_F(LiveSearchTest, WhatTheUserDoesByHandDuringATypedSearchIsWhatStaysShown) {
    const QStringList queen = {u"Bohemian Rhapsody"_s, u"We Will Rock You"_s};
    const QStringList all = {u"Waterloo"_s, u"Bohemian Rhapsody"_s, u"Mamma Mia"_s, u"We Will Rock You"_s, u"Let It Be"_s};
    struct Case {
        const char* name;
        std::function<void()> act;
        QStringList titles;
        QString status;
        // A search by hand on the worker: it starts once the typed search,
        // held here, has ended.
        bool onWorker = false;
    };
    const Case cases[] = {
        {"Enter", [&] {
             Keys(u"\b\b\b\bqueen"_s);
             QTest::keyClick(suchwort, Qt::Key_Return);
         }, queen, u"2 Files Found (7min 57sec)"_s, true},
        {"Suchen", [&] {
             Keys(u"\b\b\b\bqueen"_s);
             Click(Child<QPushButton>(*bar, "Suchen"));
         }, queen, u"2 Files Found (7min 57sec)"_s, true},
        // A quick search drops the running search, sets the word and starts
        // no typed search of its own.
        {"Songs by this Artist", [&] {
             SelectRow(3);
             Item("pss0")->trigger();
         }, queen, u"2 Files Found (7min 57sec)"_s},
        {"Alle Zeigen", [&] { Click(Child<QPushButton>(*bar, "Alle")); }, all, allShown},
        {"Suchen beim Tippen unchecked", [&] { Item("m_suchetippen")->trigger(); }, all, allShown},
        {"Alle Songs zeigen", [&] { Item("mp5")->trigger(); }, all, allShown},
        {"Alle Songs verbergen", [&] { Item("mp6")->trigger(); }, {}, u"No Files Loaded"_s},
    };
    for (const Case& c : cases) {
        if (!Item("m_suchetippen")->isChecked()) Item("m_suchetippen")->trigger();
        suchwort->clear();
        program->Store().ShowAll();
        const HeldSearches held(program->Search(), 1, false);
        Keys(u"abba"_s);
        ASSERT_TRUE(QTest::qWaitFor([&] { return held.Holding(); }, 10000)) << c.name;
        QSignalSpy searched(bar, SIGNAL(Searched()));
        c.act();
        if (!c.onWorker) {
            EXPECT_EQ(ShownTitles(), c.titles) << c.name;
            EXPECT_EQ(status->text(), c.status) << c.name;
        }

        if (c.onWorker) {
            EXPECT_EQ(ShownTitles(), all) << c.name;
            EXPECT_EQ(searched.count(), 0) << c.name;
        }
        held.Release();
        if (c.onWorker) {
            EXPECT_TRUE(searched.wait(20000)) << c.name;
            EXPECT_EQ(searched.count(), 1) << c.name;
        }
        WaitUntilSettled();
        QApplication::processEvents();
        EXPECT_EQ(ShownTitles(), c.titles) << c.name;
        EXPECT_EQ(status->text(), c.status) << c.name;
        EXPECT_EQ(held.Started(), c.onWorker ? 2 : 1) << c.name;
    }
}

// "Suchen" and Enter search on a worker too: while that search is held there,
// the window goes on handling events and shows the rows it showed, until the
// result is swapped in at once.
TEST_F(LiveSearchTest, ASearchByHandLeavesTheWindowRespondingAndTheOldRowsShownUntilItsResult) {
    Item("m_suchetippen")->trigger();
    const QStringList all = {u"Waterloo"_s, u"Bohemian Rhapsody"_s, u"Mamma Mia"_s, u"We Will Rock You"_s, u"Let It Be"_s};
    const std::pair<const char*, std::function<void()>> starts[] = {
        {"Enter", [&] { QTest::keyClick(suchwort, Qt::Key_Return); }},
        {"Suchen", [&] { Click(Child<QPushButton>(*bar, "Suchen")); }},
    };
    for (const auto& [name, start] : starts) {
        SCOPED_TRACE(name);
        program->Store().ShowAll();
        suchwort->setFocus();
        suchwort->setText(u"queen"_s);
        const HeldSearches held(program->Search(), 1, false);
        QSignalSpy searched(bar, SIGNAL(Searched()));
        start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return held.Holding(); }, 10000));
        EXPECT_TRUE(live->Running());

        // Timers fire and keys reach the window meanwhile.
        bool timerFired = false;
        QTimer::singleShot(0, prog, [&] { timerFired = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return timerFired; }, 10000));
        ASSERT_EQ(suchwort->cursorPosition(), 5);
        QTest::keyClick(suchwort, Qt::Key_Home);
        EXPECT_EQ(suchwort->cursorPosition(), 0);
        EXPECT_TRUE(held.Holding());
        EXPECT_EQ(searched.count(), 0);
        EXPECT_FALSE(program->Store().SearchMode);
        EXPECT_EQ(ShownTitles(), all);
        EXPECT_EQ(status->text(), allShown);

        held.Release();
        ASSERT_TRUE(searched.wait(20000));
        EXPECT_TRUE(program->Store().SearchMode);
        EXPECT_EQ(ShownTitles(), (QStringList{u"Bohemian Rhapsody"_s, u"We Will Rock You"_s}));
        EXPECT_EQ(status->text(), u"2 Files Found (7min 57sec)"_s);
        EXPECT_EQ(held.Started(), 1);
        WaitUntilSettled();
        EXPECT_EQ(searched.count(), 1);
    }
}

// A newer search by hand cancels one still running, whose result never shows.
TEST_F(LiveSearchTest, ANewerSearchByHandReplacesOneStillRunning) {
    Item("m_suchetippen")->trigger();
    suchwort->setText(u"queen"_s);
    const HeldSearches held(program->Search(), 1, true);
    QSignalSpy searched(bar, SIGNAL(Searched()));
    QTest::keyClick(suchwort, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.Holding(); }, 10000));

    suchwort->setText(u"abba"_s);
    PressEnter();
    EXPECT_EQ(held.CancelsSeen(), 1);
    EXPECT_EQ(ShownTitles(), (QStringList{u"Waterloo"_s, u"Mamma Mia"_s}));
    EXPECT_EQ(status->text(), u"2 Files Found (6min 6sec)"_s);
    WaitUntilSettled();
    QApplication::processEvents();
    EXPECT_EQ(searched.count(), 1);
    EXPECT_EQ(ShownTitles(), (QStringList{u"Waterloo"_s, u"Mamma Mia"_s}));
    EXPECT_EQ(held.Started(), 2);
}

// A playlist given on the command line is read as a store job: the typed
// search running then stops before the job's work starts, and the word is
// searched again over the grown playlist.
TEST_F(LiveSearchTest, AStoreJobStopsARunningTypedSearchAndTheWordIsSearchedAfterIt) {
    TempTree tree;
    const QString list = tree.Write(u"more.qbl"_s, "\xEF\xBB\xBF" "Abba|Dancing Queen|3:50|||||d.mp3\r\n"
                                                   "Queen|Radio Ga Ga|5:48|||||r.mp3\r\n"
                                                   "Abba|SOS|3:20|||||s.mp3\r\n");
    const HeldSearches held(program->Search(), 1, true);
    std::vector<bool> searchRunningAsJobsStart;
    QObject::connect(&prog->StoreJobs(), &StoreJobRunner::BusyChanged, prog, [&](bool busy) {
        if (busy) searchRunningAsJobsStart.push_back(live->Running() || held.Holding());
    });
    Keys(u"abba"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.Holding(); }, 10000));

    prog->HandleCommandLine({list});
    prog->StoreJobs().WaitUntilIdle();
    EXPECT_EQ(searchRunningAsJobsStart, std::vector<bool>{false});
    EXPECT_EQ(held.CancelsSeen(), 1);
    EXPECT_EQ(program->Store().SongList.size(), 8u);
    EXPECT_TRUE(Shows(u"4 Files Found (13min 16sec)"_s)) << status->text().toStdString();
    WaitUntilSettled();
    EXPECT_EQ(ShownTitles(), (QStringList{u"Waterloo"_s, u"Mamma Mia"_s, u"Dancing Queen"_s, u"SOS"_s}));
}

// Rows deleted or the list cleared by hand change SongList on the GUI
// thread: a typed search reading it stops first, and runs again after.
TEST_F(LiveSearchTest, AChangeOfTheListByHandStopsARunningTypedSearchFirst) {
    struct Case {
        const char* item;
        size_t rowsLeft;
        QStringList titles;
        QString status;
    };
    const Case cases[] = {
        {"mp8", 4, {u"Waterloo"_s, u"Mamma Mia"_s}, u"2 Files Found (6min 6sec)"_s},
        {"mp7", 0, {}, u"0 Files Found "_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        suchwort->clear();
        program->Store().ShowAll();
        const HeldSearches held(program->Search(), 1, true);
        Keys(u"abba"_s);
        ASSERT_TRUE(QTest::qWaitFor([&] { return held.Holding(); }, 10000));
        SelectRow(1);
        Item(c.item)->trigger();
        EXPECT_FALSE(live->Running());
        EXPECT_EQ(held.CancelsSeen(), 1);
        EXPECT_EQ(program->Store().SongList.size(), c.rowsLeft);
        EXPECT_TRUE(Shows(c.status)) << status->text().toStdString();
        WaitUntilSettled();
        EXPECT_EQ(ShownTitles(), c.titles);
        AddRows({{.artist = u"Queen"_s, .title = u"Bohemian Rhapsody"_s, .length = u"5:55"_s}});
    }
}

// The bar is disabled while a job runs; a pause that ends then searches once
// the job is done, over the list the job left.
TEST_F(LiveSearchTest, APauseEndingWhileAStoreJobRunsSearchesOnceTheJobIsDone) {
    std::binary_semaphore jobMayEnd(0);
    Keys(u"abba"_s);
    ASSERT_TRUE(pause->isActive());
    SongStore& store = program->Store();
    prog->RunStoreJob(StoreJob::Make(
        JobOnClose::Cancel, [&](JobProgress&) { return jobMayEnd.try_acquire_for(std::chrono::seconds(20)); },
        [&store](bool) {
            store.AppendSong(Row({.artist = u"Abba"_s, .title = u"Fernando"_s, .length = u"4:00"_s}));
            store.RefreshList();
        }));
    EXPECT_FALSE(suchwort->isEnabled());
    QSignalSpy pauseEnded(pause, &QTimer::timeout);
    EXPECT_TRUE(pauseEnded.wait(10000));
    EXPECT_FALSE(live->Running());
    EXPECT_EQ(status->text(), allShown);

    jobMayEnd.release();
    prog->StoreJobs().WaitUntilIdle();
    EXPECT_TRUE(Shows(u"3 Files Found (10min 6sec)"_s)) << status->text().toStdString();
    WaitUntilSettled();
    EXPECT_EQ(ShownTitles(), (QStringList{u"Waterloo"_s, u"Mamma Mia"_s, u"Fernando"_s}));
    EXPECT_TRUE(suchwort->isEnabled());
}

}  // namespace
