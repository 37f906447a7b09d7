/*
 * Holds a job's work open on another thread, looks at the runner from the test's own thread
 * meanwhile, then lets the work end and waits until the runner is idle. Jobs and queued commands
 * add their names to one list as they are applied, so the list shows their order. The fixture
 * supplies the window, the progress bar and three guarded items, one of them disabled beforehand.
 */
#include "library/store_job.h"
#include "ui/common/store_job_runner.h"

#include <QAction>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// A job whose work runs until the test lets it end, noting its steps.
std::unique_ptr<StoreJob> HeldJob(JobOnClose onClose, std::atomic<bool>& release, QStringList& steps, const QString& name) {
    // The work ends on the release flag or on a cancel request. The name is added by the last
    // function, which takes the work's result, so a dropped job leaves no trace in steps. Both
    // release and steps are held by reference and must outlive the job.
    return StoreJob::Make(
        onClose,
        [&release](JobProgress& progress) {
            progress.SetTotal(4);
            progress.Advance(1);
            while (!release && !progress.CancelRequested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return 0;
        },
        [&steps, name](int&) { steps << name; });
}

class StoreJobRunnerTest : public ::testing::Test {
protected:
    StoreJobRunnerTest() : bar(&window), runner(bar, window) {
        window.show();
        runner.Guard(action);
        runner.Guard(button);
        runner.Guard(disabledBefore);
        // Disabled by hand before a job runs, so the test can tell restoring the earlier state
        // from simply enabling everything.
        disabledBefore.setEnabled(false);
    }

    QWidget window;
    QProgressBar bar;
    StoreJobRunner runner;
    QAction action{&window};
    QPushButton button{&window};
    QAction disabledBefore{&window};
};

TEST_F(StoreJobRunnerTest, GuardedItemsAreDisabledWhileAJobRunsAndJobsAndCommandsRunInTurn) {
    std::atomic<bool> release = false;
    QStringList steps;
    runner.Run(HeldJob(JobOnClose::Cancel, release, steps, QStringLiteral("first")));
    EXPECT_TRUE(runner.Busy());
    EXPECT_FALSE(action.isEnabled());
    EXPECT_FALSE(button.isEnabled());
    runner.WhenIdle([&] { steps << QStringLiteral("command"); });
    // This work returns at once, yet its step must wait for the held job and the command queued
    // before it.
    runner.Run(StoreJob::Make(JobOnClose::Cancel, [](JobProgress&) { return 0; }, [&steps](int&) { steps << QStringLiteral("second"); }));
    runner.WhenIdle([&] { steps << QStringLiteral("last"); });
    EXPECT_TRUE(steps.isEmpty());

    release = true;
    runner.WaitUntilIdle();
    EXPECT_EQ(steps, (QStringList{"first", "command", "second", "last"}));
    EXPECT_FALSE(runner.Busy());
    EXPECT_TRUE(action.isEnabled());
    EXPECT_TRUE(button.isEnabled());
    EXPECT_FALSE(disabledBefore.isEnabled()) << "what was disabled before stays so";

    // With nothing running, a command runs at once.
    runner.WhenIdle([&] { steps << QStringLiteral("now"); });
    EXPECT_EQ(steps.back(), u"now");
}

TEST_F(StoreJobRunnerTest, WorkLongerThanHalfASecondShowsItsProgress) {
    std::atomic<bool> release = false;
    QStringList steps;
    runner.Run(HeldJob(JobOnClose::Cancel, release, steps, QStringLiteral("long")));
    EXPECT_FALSE(bar.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.isVisible(); }, 10000));
    // One of the job's four steps is done, hence a quarter of the maximum.
    EXPECT_EQ(bar.value(), bar.maximum() / 4);
    release = true;
    runner.WaitUntilIdle();
    EXPECT_FALSE(bar.isVisible());
    EXPECT_EQ(steps, QStringList{"long"});
}

TEST_F(StoreJobRunnerTest, ClosingCancelsAReadAndFinishesAWriteAndStartsNothingMore) {
    std::atomic<bool> release = false;
    QStringList steps;
    runner.Run(HeldJob(JobOnClose::Cancel, release, steps, QStringLiteral("read")));
    runner.WhenIdle([&] { steps << QStringLiteral("after"); });
    runner.FinishForClose();
    EXPECT_FALSE(runner.Busy());
    EXPECT_TRUE(action.isEnabled());
    runner.Run(StoreJob::Make(JobOnClose::Finish, [](JobProgress&) { return 0; }, [&steps](int&) { steps << QStringLiteral("late"); }));
    // Delivers whatever is still posted, so that an empty list means dropped and not merely late.
    QCoreApplication::processEvents();
    EXPECT_TRUE(steps.isEmpty()) << "the read is dropped, nothing after the close runs";

    // The first runner is closed and starts nothing more, so the write needs a runner of its own.
    StoreJobRunner other(bar, window);
    // The flag has to come from another thread, because this one is inside FinishForClose until
    // the write has ended.
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        release = true;
    });
    other.Run(HeldJob(JobOnClose::Finish, release, steps, QStringLiteral("write")));
    other.FinishForClose();
    releaser.join();
    EXPECT_EQ(steps, QStringList{"write"}) << "closing waited for the write and applied it";
}

}  // namespace
