// The built program as a second start, handing a song and a folder to the
// main window of this process.
#include "library/song_store.h"
#include "support/temp_tree.h"
#include "system/one_instance_check.h"
#include "system/one_instance_func.h"
#include "system/one_instance_util_window.h"
#include "text/language.h"
#include "ui/common/store_job_runner.h"
#include "ui/main/tprog.h"
#include "ui/program.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(OneInstanceNewInstance, ASecondStartOfTheProgramAddsItsSongAndFolderHereAndEnds) {
    Language::SetCode(QStringLiteral("en"));
    TempTree tree;
    const QString song = tree.Write(QStringLiteral("Artist - Song.mp3"));
    tree.Write(QStringLiteral("folder/Band - Deep.wav"));
    // A program file of its own, so no other instance of the built one is found.
    QTemporaryDir programFolder;
    QTemporaryDir runtime;
    ASSERT_TRUE(programFolder.isValid() && runtime.isValid());
    const QString programCopy = programFolder.filePath(QStringLiteral("tunebarrow"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TB_BIN_DIR "/tunebarrow"), programCopy));
    const QByteArray previousRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());

    Program program;
    Tprog& prog = program.MainWindow();
    prog.show();
    ASSERT_TRUE(TOneInstanceCheck::Instance()) << "the main window listens once it is made";
    const OneInstanceUtilWindow utilWindow(OneInstanceFunc::ServerName(programCopy), DispatchNewInstance);
    ASSERT_TRUE(utilWindow.IsListening());

    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    second.setProcessEnvironment(environment);
    // Relative names arrive absolute.
    second.setWorkingDirectory(tree.Path());
    second.start(programCopy, {QStringLiteral("Artist - Song.mp3"), QStringLiteral("folder")});
    ASSERT_TRUE(second.waitForStarted(5000));
    // This process answers in its event loop, so it must not block here.
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 15000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    prog.StoreJobs().WaitUntilIdle();

    const TWideSongArray& rows = program.Store().SongList;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][path], song);
    EXPECT_EQ(rows[1][path], tree.Path() + QStringLiteral("/folder/Band - Deep.wav"));
    if (previousRuntime.isNull()) qunsetenv("XDG_RUNTIME_DIR");
    else qputenv("XDG_RUNTIME_DIR", previousRuntime);
}

TEST(OneInstanceNewInstance, EmptyEntriesAndTheProgramPathAddNothing) {
    Language::SetCode(QStringLiteral("en"));
    Program program;
    bool allow = false;
    DispatchNewInstance(1, QStringLiteral("\"/usr/bin/tunebarrow\" \"\" x.mp3"), allow);
    program.MainWindow().StoreJobs().WaitUntilIdle();
    EXPECT_FALSE(allow);
    EXPECT_TRUE(program.Store().SongList.empty());
}

}  // namespace
