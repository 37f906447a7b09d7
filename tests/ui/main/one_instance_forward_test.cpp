// The built program as later starts, handing songs and folders to the main
// window of this process.
#include "library/song_store.h"
#include "support/process_crowd.h"
#include "support/scoped_environment.h"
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

#include <cstdio>
#include <unistd.h>

namespace {

// This process's main window listening for a copy of the program of its
// own, so no other instance of the built one is found.
class ForwardingToThisWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(programFolder_.isValid() && runtime_.isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral(TB_BIN_DIR "/tunebarrow"), programCopy_));
        environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        Language::SetCode(QStringLiteral("en"));
        program_ = std::make_unique<Program>();
        program_->MainWindow().show();
        ASSERT_TRUE(TOneInstanceCheck::Instance()) << "the main window listens once it is made";
        utilWindow_ = std::make_unique<OneInstanceUtilWindow>(OneInstanceFunc::ServerName(programCopy_), DispatchNewInstance);
        ASSERT_TRUE(utilWindow_->IsListening());
    }

    // Starts of the copy, each with its own arguments, all at once; true when
    // every one handed them over and ended with 0.
    bool StartAll(const std::vector<QStringList>& starts) {
        ProcessCrowd crowd(programCopy_, environment_, output_.path());
        for (const QStringList& arguments : starts) {
            if (!crowd.Start(arguments)) return false;
        }
        // This process answers in its event loop, so it must not block here.
        const bool ended = crowd.WaitUntilEnded(starts.size(), 120000);
        bool handedOver = ended;
        for (size_t i = 0; i < crowd.Size(); ++i) {
            if (crowd.ExitCode(i) == 0) continue;
            ADD_FAILURE() << "start " << i << " ended with " << crowd.ExitCode(i) << ": " << crowd.Errors(i).toStdString();
            handedOver = false;
        }
        program_->MainWindow().StoreJobs().WaitUntilIdle();
        return handedOver;
    }

    QStringList RowPaths() const {
        QStringList paths;
        for (const TWideSong& row : program_->Store().SongList) paths.append(row[path]);
        return paths;
    }

    QTemporaryDir programFolder_;
    QTemporaryDir runtime_;
    QTemporaryDir output_;
    const QString programCopy_ = programFolder_.filePath(QStringLiteral("tunebarrow"));
    const ScopedEnvironment xdg_{"XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path())};
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
    std::unique_ptr<Program> program_;
    std::unique_ptr<OneInstanceUtilWindow> utilWindow_;
};

TEST_F(ForwardingToThisWindow, ASecondStartOfTheProgramAddsItsSongAndFolderHereAndEnds) {
    TempTree tree;
    const QString song = tree.Write(QStringLiteral("Artist - Song.mp3"));
    tree.Write(QStringLiteral("folder/Band - Deep.wav"));
    QProcess second;
    second.setProcessEnvironment(environment_);
    // Relative names arrive absolute.
    second.setWorkingDirectory(tree.Path());
    second.start(programCopy_, {QStringLiteral("Artist - Song.mp3"), QStringLiteral("folder")});
    ASSERT_TRUE(second.waitForStarted(5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 15000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    program_->MainWindow().StoreJobs().WaitUntilIdle();
    EXPECT_EQ(RowPaths(), (QStringList{song, tree.Path() + QStringLiteral("/folder/Band - Deep.wav")}));
}

// A launcher that starts the program once per file: one player, every file
// added exactly once, in whatever order the starts came.
TEST_F(ForwardingToThisWindow, ManyStartsAtOnceAddEveryFileHereOnce) {
    constexpr int Starts = ManyStartsAtOnce;
    TempTree tree;
    std::vector<QStringList> starts;
    QStringList songs;
    for (int i = 0; i < Starts; ++i) {
        songs.append(tree.Write(QStringLiteral("Artist - Song %1.mp3").arg(i)));
        starts.push_back({songs.last()});
    }
    EXPECT_TRUE(StartAll(starts));
    QStringList paths = RowPaths();
    paths.sort();
    songs.sort();
    EXPECT_EQ(paths, songs);
}

// Names the quoted command line cannot carry reach this player as well.
TEST_F(ForwardingToThisWindow, NamesWithQuotesBlanksAndOtherBytesAreAddedHere) {
    TempTree tree;
    // The byte E9 alone is not UTF-8.
    const QString latin1 = QStringLiteral("Caf") + QChar(0xDCE9) + QStringLiteral(" - Song.mp3");
    const QStringList names{tree.Write(QStringLiteral("Say \"Hi\" - Song.mp3")), tree.Write(QStringLiteral("A  B - Song.mp3"))};
    const QString byteNamedPath = tree.Path() + u'/' + latin1;
    {
        // The file is made by its bytes.
        const QByteArray bytes = QFile::encodeName(tree.Path()) + "/Caf\xE9 - Song.mp3";
        FILE* file = std::fopen(bytes.constData(), "w");
        ASSERT_NE(file, nullptr);
        std::fclose(file);
    }
    EXPECT_TRUE(StartAll({names + QStringList{byteNamedPath}}));
    EXPECT_EQ(RowPaths(), names + QStringList{byteNamedPath});
    // QTemporaryDir cannot remove a name that is not UTF-8.
    ::unlink((QFile::encodeName(tree.Path()) + "/Caf\xE9 - Song.mp3").constData());
}

TEST(OneInstanceNewInstance, EmptyEntriesAndTheProgramPathAddNothing) {
    Language::SetCode(QStringLiteral("en"));
    Program program;
    bool allow = false;
    DispatchNewInstance(1, QStringLiteral("\"/usr/bin/tunebarrow\" \"\" x.mp3"), allow);
    // Without this wait an empty list could just mean that a job had not finished yet.
    program.MainWindow().StoreJobs().WaitUntilIdle();
    EXPECT_FALSE(allow);
    EXPECT_TRUE(program.Store().SongList.empty());
}

}  // namespace
