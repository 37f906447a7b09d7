/*
 * Drives the single-instance code over real local sockets: a util window listens, a sender passes
 * its command line, and the reply says whether the arguments were taken or the sender must run on.
 * The fixture keeps the socket in a temporary folder and collects what the handler receives.
 * Because the window answers from the test's own event loop, senders run on another thread or in a
 * forked child while that loop spins. The later tests cover the socket name, the lock a first
 * start takes, and the hand-over of a received command line to the check object.
 */
#include "support/as_nobody.h"
#include "support/qt_printers.h"
#include "support/scoped_environment.h"
#include "system/one_instance_check.h"
#include "system/one_instance_func.h"
#include "system/one_instance_message.h"
#include "system/one_instance_util_window.h"
#include "system/runtime_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>
#include <future>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace OneInstanceMessage;

// One call of the window's handler, kept so that a test can count the calls as well as compare
// their values.
struct Received {
    uint32_t processId = 0;
    QString commandLine;
};

// A running instance's util window in a folder of its own, recording what
// arrives.
class UtilWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    QString ServerName() const { return folder_.filePath(QStringLiteral("instance")); }

    // The handler's allowed flag speaks for the sender: true lets it run on as an instance of its
    // own, false means its arguments were taken here. The handler writes to received_ through
    // this, so the window must be gone before the fixture is.
    std::unique_ptr<OneInstanceUtilWindow> Listen(bool allow = false) {
        return std::make_unique<OneInstanceUtilWindow>(ServerName(), [this, allow](uint32_t processId, const QString& commandLine, bool& allowed) {
            received_.push_back({processId, commandLine});
            allowed = allow;
        });
    }

    // The sender blocks until the reply comes, so it runs on a thread of its
    // own while this one answers.
    bool Send(const QString& commandLine) {
        // The lambda captures by reference, which holds because the future is waited for before
        // this function returns.
        std::future<bool> taken = std::async(std::launch::async, [&] {
            return OneInstanceFunc::SendCommandLine(ServerName(), commandLine, QDeadlineTimer(10000)) == OneInstanceFunc::Delivery::Taken;
        });
        // qWaitFor runs the event loop between its checks, and a zero wait on the future only
        // polls it. The 20 s limit is longer than the sender's own 10 s deadline, so a sender
        // without an answer gives up first and get() still has a result to return.
        EXPECT_TRUE(QTest::qWaitFor([&] { return taken.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 20000));
        return taken.get();
    }

    QTemporaryDir folder_;
    std::vector<Received> received_;
};

TEST_F(UtilWindowTest, TheReplyTellsTheSenderWhetherItsArgumentsWereTaken) {
    for (const bool allow : {false, true}) {
        received_.clear();
        // Lives for one round only. Both rounds use the same socket path, so the first window has
        // to be destroyed before the second one listens.
        const auto utilWindow = Listen(allow);
        ASSERT_TRUE(utilWindow->IsListening());
        // With allow false the arguments count as taken and Send gives true; with allow true it
        // gives false. The handler is called once in both rounds.
        EXPECT_EQ(Send(QStringLiteral("\"/bin/tunebarrow\" \"/music/a b.mp3\"")), !allow);
        ASSERT_EQ(received_.size(), 1u);
        EXPECT_EQ(received_[0].processId, static_cast<uint32_t>(::getpid()));
        EXPECT_EQ(received_[0].commandLine, u"\"/bin/tunebarrow\" \"/music/a b.mp3\"");
    }
}

TEST_F(UtilWindowTest, ASocketLeftByACrashedInstanceIsReplaced) {
    // A socket file that nobody listens on any more.
    const int leftOver = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(ServerName());
    std::memcpy(address.sun_path, path.constData(), path.size());
    // bind() makes the socket file and close() does not remove it, so the file stays without a
    // listener, as after a crash.
    ASSERT_EQ(::bind(leftOver, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(leftOver);
    ASSERT_TRUE(QFile::exists(ServerName()));

    const auto utilWindow = Listen();
    EXPECT_TRUE(utilWindow->IsListening());
    EXPECT_TRUE(Send(QStringLiteral("\"/bin/tunebarrow\" \"/a.mp3\"")));
}

TEST_F(UtilWindowTest, ASecondInstanceLeavesTheSocketToTheFirst) {
    const auto first = Listen();
    std::vector<Received> secondReceived;
    // Has a handler of its own, so a message that went to the wrong window would show up in
    // secondReceived.
    const OneInstanceUtilWindow second(ServerName(), [&](uint32_t, const QString& commandLine, bool&) { secondReceived.push_back({0, commandLine}); });
    EXPECT_FALSE(second.IsListening());
    EXPECT_TRUE(Send(QStringLiteral("\"/bin/tunebarrow\" \"/a.mp3\"")));
    EXPECT_EQ(received_.size(), 1u);
    EXPECT_TRUE(secondReceived.empty());
}

TEST_F(UtilWindowTest, NoInstanceIsNotReached) {
    EXPECT_EQ(OneInstanceFunc::SendCommandLine(ServerName(), QStringLiteral("\"/bin/tunebarrow\" \"/a.mp3\""), QDeadlineTimer(1000)),
              OneInstanceFunc::Delivery::NotReached);
}

// Builds a header by hand so that its length can disagree with what follows. Bytes 0 to 3 hold the
// process id and bytes 4 to 7 the length, both little-endian: Header(7, 100) starts with 07 00 00
// 00 and goes on with 64 00 00 00.
QByteArray Header(uint32_t processId, uint32_t length) {
    QByteArray header(HeaderSize, Qt::Uninitialized);
    qToLittleEndian(processId, header.data());
    qToLittleEndian(length, header.data() + 4);
    return header;
}

TEST_F(UtilWindowTest, BadClientsAreDroppedWhileOthersAreServed) {
    const auto utilWindow = Listen();
    const QByteArray good = *Encode(7, u"\"/bin/tunebarrow\" \"/a.mp3\"");
    // Each entry breaks one rule. "an odd length" sends all three bytes it announces, so the count
    // itself is what is wrong with it; "bytes after the message" starts with a complete message,
    // which must not reach the handler either.
    const struct {
        const char* name;
        QByteArray bytes;
    } clients[] = {
        {"nothing sent", {}},
        {"10 MB", Header(7, 10'000'000) + QByteArray(10'000'000, 'x')},
        {"a cut message", Header(7, 100) + QByteArray(50, 'x')},
        {"an odd length", Header(7, 3) + "abc"},
        {"bytes after the message", good + "more"},
        {"less than a header", QByteArray("\x01\x02", 2)},
    };
    // Keeps the clients connected until the end. A socket destroyed inside the loop would hang up
    // by itself, and the test could not tell that from being dropped by the window.
    std::vector<std::unique_ptr<QLocalSocket>> sockets;
    for (const auto& client : clients) {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(ServerName());
        ASSERT_TRUE(socket->waitForConnected(1000)) << client.name;
        // The result is not checked: the bytes are buffered and go out while the event loop runs,
        // and the window may hang up before it has read all of the 10 MB.
        socket->write(client.bytes);
        sockets.push_back(std::move(socket));
    }
    // While they are pending, a good sender is answered.
    EXPECT_TRUE(Send(QStringLiteral("\"/bin/tunebarrow\" \"/b.mp3\"")));
    ASSERT_EQ(received_.size(), 1u);
    EXPECT_EQ(received_[0].commandLine, u"\"/bin/tunebarrow\" \"/b.mp3\"");

    for (size_t i = 0; i < sockets.size(); ++i) {
        QLocalSocket& socket = *sockets[i];
        // A client that has sent too little looks like a slow one until its time is up, so the
        // limit is a multiple of the window's own message timeout.
        EXPECT_TRUE(QTest::qWaitFor([&] { return socket.state() == QLocalSocket::UnconnectedState; }, 4 * OneInstanceUtilWindow::MessageTimeoutMs))
            << clients[i].name;
        EXPECT_EQ(socket.bytesAvailable(), 0) << clients[i].name << ": no reply";
    }
    // Counted again after all the bad clients are gone: the one message is still the good
    // sender's.
    EXPECT_EQ(received_.size(), 1u);
}

// What a client of another user gets: 10 when it cannot connect, 11 when it
// is cut off without a reply, 12 when it gets one.
int ConnectAsNobody(const QString& serverName) {
    // The child shares the parent's test objects, so it leaves through _exit() on every path. A
    // normal exit would run the parent's exit handlers a second time.
    const pid_t child = ::fork();
    if (child == 0) {
        BecomeNobodyIfRoot();
        const int client = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(serverName);
        std::memcpy(address.sun_path, path.constData(), path.size());
        if (::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) _exit(10);
        const QByteArray message = *Encode(1, u"\"/bin/tunebarrow\" \"/a.mp3\"");
        // Without MSG_NOSIGNAL a connection that is already closed would kill the child by
        // SIGPIPE, and the result would be -1 instead of 11.
        if (::send(client, message.constData(), message.size(), MSG_NOSIGNAL) != message.size()) _exit(11);
        char reply[ReplySize];
        // read() blocks until the window replies or hangs up. End of file gives 0 and an error
        // gives -1; neither equals ReplySize, so both count as cut off.
        _exit(::read(client, reply, sizeof reply) == ReplySize ? 12 : 11);
    }
    int status = 0;
    // The util window answers from this process's event loop.
    if (!QTest::qWaitFor([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 20000)) return -1;
    // A child ended by a signal has no exit code. It gives -1, as a timeout does, and so matches
    // none of the expected results.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(UtilWindowTest, AnotherUsersConnectionIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a client as nobody";
    const auto utilWindow = Listen();
    // QTemporaryDir makes its folder for the owner only. Were it left so, the other user would
    // fail at the folder, and a result of 10 would say nothing about the socket file's own mode.
    ASSERT_TRUE(QFile::setPermissions(folder_.path(), QFile::permissions(folder_.path()) | QFile::ExeOther | QFile::ReadOther));
    // The socket file is this user's only.
    EXPECT_EQ(ConnectAsNobody(ServerName()), 10);
    // Opened to everyone, the peer's user id still shuts the other out.
    ASSERT_TRUE(QFile::setPermissions(ServerName(), QFileDevice::Permissions(0x7777)));
    // 11 rather than 10 shows that the connection was made and then ended without a reply.
    EXPECT_EQ(ConnectAsNobody(ServerName()), 11);
    EXPECT_TRUE(received_.empty());
}

TEST(OneInstanceFunc, TheSocketNameComesFromTheProgramPath) {
    EXPECT_EQ(OneInstanceFunc::UtilityClassName("/usr/bin/tunebarrow"), u"OneInstUtilWnd:/usr/bin/tunebarrow");
    const QString name = OneInstanceFunc::ServerName("/usr/bin/tunebarrow");
    EXPECT_EQ(name, OneInstanceFunc::ServerName("/usr/bin/tunebarrow"));
    EXPECT_NE(name, OneInstanceFunc::ServerName("/opt/bin/tunebarrow"));
    EXPECT_TRUE(QDir::isAbsolutePath(name));
    EXPECT_TRUE(QFileInfo(name).fileName().startsWith(QStringLiteral("tunebarrow-%1-").arg(::geteuid())));
    // A long path still gives a name a socket can take (108 bytes with the
    // closing zero).
    const QString longPath = u'/' + QString(4000, u'x');
    // The name must not grow with the program path: for a path of 4001 characters it may take at
    // most 96 bytes, which leaves ten to spare below the limit.
    EXPECT_LT(QFile::encodeName(OneInstanceFunc::ServerName(longPath)).size(), 108 - 1 - 10);
}

TEST(OneInstanceFunc, TheSocketLivesInTheRuntimeFolder) {
    QTemporaryDir runtime;
    const ScopedEnvironment xdg("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    EXPECT_EQ(QFileInfo(OneInstanceFunc::ServerName("/usr/bin/tunebarrow")).path(), runtime.path());
    // Without a folder to trust there is no name.
    QTemporaryDir temp;
    const ScopedEnvironment tmpdir("TMPDIR", QFile::encodeName(temp.path()));
    const ScopedEnvironment noXdg("XDG_RUNTIME_DIR", QByteArray());
    // The argument is evaluated first, so FindRuntimeFolder() has already made the folder and
    // mkdir() fails because the name exists.
    ASSERT_EQ(::mkdir(QFile::encodeName(FindRuntimeFolder().path).constData(), 0755), -1) << "made 0700 already";
    // Opens the folder to other users, after which it is refused and the server name comes back
    // empty.
    ASSERT_EQ(::chmod(QFile::encodeName(FindRuntimeFolder().path).constData(), 0755), 0);
    EXPECT_TRUE(OneInstanceFunc::ServerName("/usr/bin/tunebarrow").isEmpty());
}

TEST(OneInstanceFunc, WithoutArgumentsNothingIsSentAndNoLockTaken) {
    QTemporaryDir runtime;
    const ScopedEnvironment xdg("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const OneInstanceFunc::Start start = OneInstanceFunc::SendToFirstInstance("/usr/bin/tunebarrow", {});
    EXPECT_EQ(start.outcome, OneInstanceFunc::Start::Outcome::RunOn);
    EXPECT_EQ(start.serverName, OneInstanceFunc::ServerName("/usr/bin/tunebarrow"));
    EXPECT_FALSE(start.lock.IsHeld());
    EXPECT_TRUE(start.notice.isEmpty());
}

// Nobody holds the lock: the start takes it, so no other start can become
// an instance at the same time, and its util window listens with it.
TEST(OneInstanceFunc, AStartThatFindsNobodyTakesTheLock) {
    QTemporaryDir runtime;
    const ScopedEnvironment xdg("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // Not const, since the lock is moved out of it below.
    OneInstanceFunc::Start start = OneInstanceFunc::SendToFirstInstance("/usr/bin/tunebarrow", {"/music/a.mp3"});
    EXPECT_EQ(start.outcome, OneInstanceFunc::Start::Outcome::RunOn);
    EXPECT_TRUE(start.lock.IsHeld());
    // A second try from this same process is turned away too, so the lock does not merely tell
    // processes apart.
    EXPECT_TRUE(OneInstanceLock::TryTake(start.serverName).IsHeldElsewhere());
    // The window takes the lock over, so it stays held for as long as the window has it and not
    // just while start exists.
    const OneInstanceUtilWindow utilWindow(start.serverName, [](uint32_t, const QString&, bool&) {}, std::move(start.lock));
    EXPECT_TRUE(utilWindow.IsListening());
}

TEST(TOneInstanceCheck, OnlyOneCanExistAtATime) {
    {
        TOneInstanceCheck first(nullptr);
        EXPECT_EQ(TOneInstanceCheck::Instance(), &first);
        try {
            TOneInstanceCheck second(nullptr);
            ADD_FAILURE() << "a second object was made";
        } catch (const ECreateError& error) {
            EXPECT_EQ(error.Message(), u"Nur ein TOneInstanceCheck-Objekt möglich");
        }
        // The failed construction must not clear or replace the registered object.
        EXPECT_EQ(TOneInstanceCheck::Instance(), &first);
    }
    EXPECT_EQ(TOneInstanceCheck::Instance(), nullptr);
    QObject owner;
    auto* again = new TOneInstanceCheck(&owner);
    EXPECT_EQ(TOneInstanceCheck::Instance(), again);
}

TEST(TOneInstanceCheck, DispatchGoesToTheObjectOrLetsTheSenderRunOn) {
    bool allow = false;
    // In each of these calls allow starts as the opposite of the expected value, so a dispatch
    // that left it untouched would fail the test.
    DispatchNewInstance(5, QStringLiteral("\"/bin/tunebarrow\" \"/a.mp3\""), allow);
    EXPECT_TRUE(allow) << "no object: the sender runs as an instance of its own";

    TOneInstanceCheck check(nullptr);
    allow = true;
    DispatchNewInstance(5, QStringLiteral("\"/bin/tunebarrow\" \"/a.mp3\""), allow);
    EXPECT_FALSE(allow) << "without a handler the arguments are taken";

    for (const bool handlerAllows : {false, true}) {
        QStringList params;
        uint32_t processId = 0;
        QObject* sender = nullptr;
        int broughtForward = 0;
        check.OnNewInstance = [&](QObject* from, uint32_t id, const QStringList& list, bool& allowed) {
            // The handler starts from false whatever the caller passed in: in the first round
            // allow is true before the call.
            EXPECT_FALSE(allowed);
            sender = from;
            processId = id;
            params = list;
            allowed = handlerAllows;
        };
        // Made anew in each round, so the connection ends with it. Otherwise the second round
        // would also call the first round's lambda, whose counter no longer exists.
        const QObject listener;
        QObject::connect(&check, &TOneInstanceCheck::ForceForegroundWindow, &listener, [&] { ++broughtForward; });
        allow = !handlerAllows;
        DispatchNewInstance(5, QStringLiteral("\"/bin/tunebarrow\" \"/a b.mp3\" x.mp3 \"/music\""), allow);
        EXPECT_EQ(allow, handlerAllows);
        EXPECT_EQ(sender, &check);
        EXPECT_EQ(processId, 5u);
        // The bare x.mp3 stands outside the quotes and is lost; the program's path stays as the
        // first entry.
        EXPECT_EQ(params, (QStringList{"/bin/tunebarrow", "/a b.mp3", "/music"}));
        // The window is brought forward only when the arguments were taken, not when the sender
        // runs on by itself.
        EXPECT_EQ(broughtForward, handlerAllows ? 0 : 1);
    }
}

}  // namespace
