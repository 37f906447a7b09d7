// Two starts of a program over the single-instance classes, as separate
// processes (tests/support/one_instance_peer.cpp).
#include "support/qt_printers.h"
#include "system/one_instance_func.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class TwoStarts : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime_.isValid());
        ASSERT_TRUE(QDir(work_.path()).mkpath(QStringLiteral("folder")));
        QFile song(work_.filePath(QStringLiteral("song.mp3")));
        ASSERT_TRUE(song.open(QIODevice::WriteOnly));
    }

    // Starts a peer in the work folder; with `listening`, waits until it
    // says whether it listens.
    std::unique_ptr<QProcess> Start(const QStringList& arguments) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        process->setProcessEnvironment(environment);
        process->setWorkingDirectory(work_.path());
        process->start(QStringLiteral(TB_ONE_INSTANCE_PEER), arguments);
        EXPECT_TRUE(process->waitForStarted(5000));
        return process;
    }

    static QString NextLine(QProcess& process) {
        while (!process.canReadLine()) {
            if (!process.waitForReadyRead(10000)) return QStringLiteral("(no line; exit %1)").arg(process.exitCode());
        }
        return QString::fromUtf8(process.readLine()).trimmed();
    }

    // A start that hands its arguments over ends by itself with status 0.
    static bool EndsForwarding(QProcess& process) {
        return process.waitForFinished(15000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 &&
               process.readAllStandardOutput().isEmpty();
    }

    static void Stop(QProcess& process) {
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(10000));
    }

    QString InWork(const QString& name) const { return work_.filePath(name); }

    QTemporaryDir runtime_;
    QTemporaryDir work_;
};

TEST_F(TwoStarts, ASecondStartWithArgumentsHandsThemOverAndEnds) {
    const auto first = Start({});
    ASSERT_EQ(NextLine(*first), u"listening");

    // Absolute and relative arguments both arrive absolute.
    const auto second = Start({InWork(QStringLiteral("song.mp3")), QStringLiteral("folder"), QStringLiteral("./folder/../song.mp3")});
    EXPECT_TRUE(EndsForwarding(*second));
    EXPECT_EQ(NextLine(*first), QStringLiteral("received %1|%2|%1").arg(InWork(QStringLiteral("song.mp3")), InWork(QStringLiteral("folder"))));
    Stop(*first);
}

TEST_F(TwoStarts, ASecondStartRunsOnWithoutArgumentsOrWhenNotTaken) {
    const struct {
        const char* name;
        QStringList firstOptions;
        QStringList secondArguments;
        const char16_t* secondSays;
    } cases[] = {
        // The socket is the first's, so the second does not listen.
        {"no arguments", {}, {}, u"alone"},
        {"the first lets it run on", {"--allow"}, {"song.mp3"}, u"alone"},
        {"the first has no listener yet", {"--without-check"}, {"song.mp3"}, u"alone"},
        // Copies of the program in two folders never see each other.
        {"another program file", {"--program", "/elsewhere/tunebarrow"}, {"song.mp3"}, u"listening"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto first = Start(c.firstOptions);
        ASSERT_EQ(NextLine(*first), u"listening");
        const auto second = Start(c.secondArguments);
        // It runs as an instance of its own.
        EXPECT_EQ(NextLine(*second), QStringView(c.secondSays));
        if (c.firstOptions.contains(QStringLiteral("--allow"))) {
            EXPECT_EQ(NextLine(*first), QStringLiteral("received %1").arg(InWork(QStringLiteral("song.mp3"))));
        }
        EXPECT_EQ(second->state(), QProcess::Running);
        Stop(*second);
        Stop(*first);
        EXPECT_TRUE(first->readAllStandardOutput().isEmpty());
    }
}

TEST_F(TwoStarts, AKilledInstanceDoesNotStopTheNextStart) {
    const auto crashed = Start({});
    ASSERT_EQ(NextLine(*crashed), u"listening");
    crashed->kill();
    ASSERT_TRUE(crashed->waitForFinished(5000));
    ASSERT_TRUE(QDir(runtime_.path()).entryList(QDir::System).size() == 1) << "the killed instance left its socket";

    // A start with arguments finds nobody and runs on; then it listens.
    const auto first = Start({QStringLiteral("song.mp3")});
    ASSERT_EQ(NextLine(*first), u"listening");
    const auto second = Start({QStringLiteral("folder")});
    EXPECT_TRUE(EndsForwarding(*second));
    EXPECT_EQ(NextLine(*first), QStringLiteral("received %1").arg(InWork(QStringLiteral("folder"))));
    Stop(*first);
    EXPECT_TRUE(QDir(runtime_.path()).entryList(QDir::System | QDir::Files).isEmpty()) << "an instance that ends removes its socket";
}

}  // namespace
