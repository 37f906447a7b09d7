// Starts of a program over the single-instance classes, as separate
// processes (tests/support/one_instance_peer.cpp).
#include "support/file_access_watch.h"
#include "support/process_crowd.h"
#include "support/qt_printers.h"
#include "system/one_instance_func.h"
#include "system/one_instance_lock.h"
#include "system/one_instance_util_window.h"
#include "text/file_name_bytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <fcntl.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

class TwoStarts : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime_.isValid());
        ASSERT_TRUE(QDir(work_.path()).mkpath(QStringLiteral("folder")));
        QFile song(work_.filePath(QStringLiteral("song.mp3")));
        ASSERT_TRUE(song.open(QIODevice::WriteOnly));
        environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    }

    // Starts a peer in the work folder, with `childSetUp` run in the child
    // before it starts.
    std::unique_ptr<QProcess> Start(const QStringList& arguments, const std::function<void()>& childSetUp = {}) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment_);
        process->setWorkingDirectory(work_.path());
        if (childSetUp) process->setChildProcessModifier(childSetUp);
        process->start(QStringLiteral(TB_ONE_INSTANCE_PEER), arguments);
        EXPECT_TRUE(process->waitForStarted(5000));
        return process;
    }

    // Many peers at once; their output goes to the work folder.
    std::unique_ptr<ProcessCrowd> Crowd() {
        const QString output = work_.filePath(QStringLiteral("output"));
        QDir().mkpath(output);
        return std::make_unique<ProcessCrowd>(QStringLiteral(TB_ONE_INSTANCE_PEER), environment_, output);
    }

    static QString NextLine(QProcess& process) {
        while (!process.canReadLine()) {
            if (!process.waitForReadyRead(10000)) return QStringLiteral("(no line; exit %1)").arg(process.exitCode());
        }
        return FileNameBytes::Decode(process.readLine()).trimmed();
    }

    // A start that hands its arguments over ends by itself with status 0.
    static bool EndsForwarding(QProcess& process, int timeoutMs = 15000) {
        return process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 &&
               process.readAllStandardOutput().isEmpty();
    }

    static void Stop(QProcess& process) {
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(10000));
    }

    QString InWork(const QString& name) const { return work_.filePath(name); }

    QString ServerName() const { return OneInstanceFunc::ServerName(runtime_.path(), QStringLiteral(TB_ONE_INSTANCE_PEER)); }

    QTemporaryDir runtime_;
    QTemporaryDir work_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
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
    // The lock file stays: removed, two instances could hold locks on two files of the one name.
    EXPECT_EQ(QDir(runtime_.path()).entryList(QDir::System | QDir::Files), QStringList{QFileInfo(OneInstanceLock::FileName(ServerName())).fileName()})
        << "an instance that ends removes its socket";
}

// Names the quoted command line cannot carry go over all the same, and the
// others keep that form; every name keeps its bytes.
TEST_F(TwoStarts, NamesWithQuotesBlanksAndOtherBytesArriveAsTheyAre) {
    const auto first = Start({});
    ASSERT_EQ(NextLine(*first), u"listening");
    // The byte E9 alone is not UTF-8.
    const QString latin1 = InWork(QStringLiteral("caf")) + QChar(0xDCE9) + QStringLiteral(" x.mp3");
    const QStringList starts[] = {
        {InWork(QStringLiteral("say \"hi\".mp3"))},
        {InWork(QStringLiteral("a b.mp3")), InWork(QStringLiteral("\"")), latin1},
        {latin1, InWork(QStringLiteral("two  blanks.mp3"))},
    };
    const auto crowd = Crowd();
    for (size_t i = 0; i < std::size(starts); ++i) {
        SCOPED_TRACE(starts[i].join(u'|').toStdString());
        ASSERT_TRUE(crowd->Start(starts[i]));
        ASSERT_TRUE(crowd->WaitUntilEnded(i + 1, 15000));
        EXPECT_EQ(crowd->ExitCode(i), 0) << crowd->Errors(i).toStdString();
        EXPECT_EQ(NextLine(*first), QStringLiteral("received ") + starts[i].join(u'|'));
    }
    Stop(*first);
}

// Many starts of a launcher that starts the program once per file, with no
// instance running yet: the first to take the lock listens, and every other
// hands its file to it, each exactly once.
TEST_F(TwoStarts, ManyStartsAtOnceBecomeOneInstance) {
    constexpr int Starts = ManyStartsAtOnce;
    int input[2];
    ASSERT_EQ(::pipe2(input, O_CLOEXEC), 0);
    const auto crowd = Crowd();
    QStringList songs;
    for (int i = 0; i < Starts; ++i) {
        songs.append(InWork(QStringLiteral("song %1.mp3").arg(i)));
        ASSERT_TRUE(crowd->Start({songs.last()}, input[0]));
    }
    ::close(input[0]);
    EXPECT_TRUE(crowd->WaitUntilEnded(Starts - 1, 120000));
    std::vector<size_t> running;
    for (size_t i = 0; i < crowd->Size(); ++i) {
        if (!crowd->HasEnded(i)) {
            running.push_back(i);
            continue;
        }
        EXPECT_EQ(crowd->ExitCode(i), 0) << i << ": " << crowd->Errors(i).toStdString();
        EXPECT_TRUE(crowd->Output(i).isEmpty()) << i << " became an instance of its own";
    }
    ::close(input[1]);
    ASSERT_EQ(running.size(), 1u);
    ASSERT_TRUE(crowd->WaitUntilEnded(Starts, 10000));

    QStringList lines = FileNameBytes::Decode(crowd->Output(running[0])).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.takeFirst(), u"listening");
    QStringList expected;
    for (int i = 0; i < Starts; ++i) {
        if (static_cast<size_t>(i) != running[0]) expected.append(QStringLiteral("received ") + songs[i]);
    }
    lines.sort();
    expected.sort();
    EXPECT_EQ(lines, expected);
}

// A live instance that has not answered yet, or holds the lock but does not
// listen yet, is waited for; once the wait is over, the start says so and
// ends with an error instead of opening a second instance.
TEST_F(TwoStarts, AStartThatCannotReachALiveInstanceGivesUpWithoutBecomingOne) {
    const QString notice = QStringLiteral("tunebarrow: the running instance did not answer within 1 s; this start ends without opening a "
                                          "second one (the instance may still add its files)\n");
    {
        SCOPED_TRACE("a stalled instance");
        const auto first = Start({});
        ASSERT_EQ(NextLine(*first), u"listening");
        ASSERT_EQ(::kill(static_cast<pid_t>(first->processId()), SIGSTOP), 0);
        const auto second = Start({QStringLiteral("--give-up-after"), QStringLiteral("1000"), QStringLiteral("song.mp3")});
        EXPECT_TRUE(second->waitForFinished(15000));
        EXPECT_EQ(second->exitCode(), 1);
        EXPECT_EQ(second->readAllStandardError(), notice);
        EXPECT_TRUE(second->readAllStandardOutput().isEmpty());
        // The message waited in the socket.
        ASSERT_EQ(::kill(static_cast<pid_t>(first->processId()), SIGCONT), 0);
        EXPECT_EQ(NextLine(*first), QStringLiteral("received %1").arg(InWork(QStringLiteral("song.mp3"))));
        Stop(*first);
    }
    {
        SCOPED_TRACE("an instance that does not listen yet");
        const OneInstanceLock starting = OneInstanceLock::TryTake(ServerName());
        ASSERT_TRUE(starting.IsHeld());
        const auto second = Start({QStringLiteral("--give-up-after"), QStringLiteral("1000"), QStringLiteral("song.mp3")});
        EXPECT_TRUE(second->waitForFinished(15000));
        EXPECT_EQ(second->exitCode(), 1);
        EXPECT_EQ(second->readAllStandardError(), notice);
        EXPECT_TRUE(second->readAllStandardOutput().isEmpty());
    }
}

TEST_F(TwoStarts, AStartWaitsForAnInstanceThatIsStillStarting) {
    OneInstanceLock starting = OneInstanceLock::TryTake(ServerName());
    ASSERT_TRUE(starting.IsHeld());
    FileAccessWatch lockTried(OneInstanceLock::FileName(ServerName()), IN_OPEN);
    ASSERT_TRUE(lockTried.IsWatching());
    const auto second = Start({QStringLiteral("song.mp3")});
    // It found no socket and the lock held.
    ASSERT_TRUE(lockTried.Wait(15000));

    QStringList received;
    const OneInstanceUtilWindow utilWindow(
        ServerName(), [&](uint32_t, const QString& commandLine, bool&) { received.append(commandLine); }, std::move(starting));
    ASSERT_TRUE(utilWindow.IsListening());
    EXPECT_TRUE(QTest::qWaitFor([&] { return second->state() == QProcess::NotRunning; }, 15000));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(received, QStringList{QStringLiteral("\"%1\" \"%2\"").arg(QStringLiteral(TB_ONE_INSTANCE_PEER), InWork(QStringLiteral("song.mp3")))});
}

// An instance out of descriptors stops accepting for a moment and goes on
// listening; the idle connections it holds time out, and the start that
// queued behind them is served.
TEST_F(TwoStarts, AFloodOfIdleConnectionsPastTheDescriptorLimitStillLetsAStartThrough) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers' own checks open descriptors, which the instance here has used up";
#endif
    constexpr rlim_t Limit = 32;
    constexpr int Flood = 2 * Limit;
    const auto first = Start({}, [] {
        const rlimit limit{Limit, Limit};
        ::setrlimit(RLIMIT_NOFILE, &limit);
    });
    ASSERT_EQ(NextLine(*first), u"listening");
    std::vector<int> idle;
    const QByteArray path = QFile::encodeName(ServerName());
    for (int i = 0; i < Flood; ++i) {
        const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), path.size());
        ASSERT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
        idle.push_back(client);
    }
    const auto second = Start({QStringLiteral("song.mp3")});
    EXPECT_TRUE(EndsForwarding(*second, 30000)) << second->readAllStandardError().toStdString();
    EXPECT_EQ(NextLine(*first), QStringLiteral("received %1").arg(InWork(QStringLiteral("song.mp3"))));
    for (const int client : idle) ::close(client);
    Stop(*first);
}

// Without $XDG_RUNTIME_DIR the socket goes to this user's private folder in
// the temporary folder; where that is open to others, a start says why and
// neither hands over nor listens.
TEST_F(TwoStarts, WithoutARuntimeFolderTheSocketIsInAPrivateFolderOfThisUsers) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    environment_.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment_.insert(QStringLiteral("TMPDIR"), temp.path());
    const passwd* user = ::getpwuid(::geteuid());
    ASSERT_NE(user, nullptr);
    const QString folder = temp.path() + QStringLiteral("/runtime-") + QString::fromLocal8Bit(user->pw_name);

    const auto first = Start({});
    ASSERT_EQ(NextLine(*first), u"listening");
    EXPECT_EQ(QFileInfo(folder).permissions() & 0x0077, 0) << "the folder is this user's only";
    EXPECT_TRUE(QFileInfo::exists(OneInstanceFunc::ServerName(folder, QStringLiteral(TB_ONE_INSTANCE_PEER))));
    const auto second = Start({QStringLiteral("song.mp3")});
    EXPECT_TRUE(EndsForwarding(*second));
    EXPECT_EQ(NextLine(*first), QStringLiteral("received %1").arg(InWork(QStringLiteral("song.mp3"))));
    Stop(*first);

    ASSERT_TRUE(QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ReadOther | QFile::ExeOther));
    const auto open = Start({QStringLiteral("song.mp3")});
    EXPECT_EQ(NextLine(*open), u"alone");
    EXPECT_EQ(open->readAllStandardError(), QStringLiteral("tunebarrow: no single instance: %1 is open to other users (mode 0705)\n").arg(folder).toUtf8());
    Stop(*open);
}

}  // namespace
