#include "system/mpris_service.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A session bus of the test's own, so the test needs no desktop session.
class PrivateBus {
public:
    PrivateBus() {
        daemon_.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!daemon_.waitForStarted(5000) || !daemon_.waitForReadyRead(5000)) return;
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    ~PrivateBus() {
        QDBusConnection::disconnectFromBus(QStringLiteral("player"));
        QDBusConnection::disconnectFromBus(QStringLiteral("desktop"));
        QDBusConnection::disconnectFromBus(QStringLiteral("second"));
        daemon_.kill();
        daemon_.waitForFinished(5000);
    }
    bool Running() const { return !address_.isEmpty(); }
    QDBusConnection Connect(const QString& name) { return QDBusConnection::connectToBus(address_, name); }

private:
    QProcess daemon_;
    QString address_;
};

// Counts the player's property change signals.
class SignalCounter : public QObject {
    Q_OBJECT
public:
    int count = 0;
    QVariantMap changed;

public Q_SLOTS:
    void Changed(const QString&, const QVariantMap& properties, const QStringList&) {
        ++count;
        changed = properties;
    }
};

TEST(MprisService, TheDesktopsMediaCommandsReachThePlayer) {
    PrivateBus bus;
    if (!bus.Running()) GTEST_SKIP() << "dbus-daemon is not installed";
    QStringList calls;
    MprisStatus status = MprisStatus::Stopped;
    MprisService service(MprisActions{
        [&] { calls.append(QStringLiteral("weiterClick")); },
        [&] { calls.append(QStringLiteral("zurueckClick")); },
        [&] { calls.append(QStringLiteral("mw2Click")); },
        [&] { calls.append(QStringLiteral("mw1Click")); },
        [&] { calls.append(QStringLiteral("raise")); },
        [&] { return status; },
    });
    ASSERT_TRUE(service.Register(bus.Connect(QStringLiteral("player"))));

    QDBusConnection desktop = bus.Connect(QStringLiteral("desktop"));
    // The player answers from this thread's event loop, so every call goes
    // out without waiting and the test spins the loop.
    const auto call = [&desktop](const char* interface, const char* method, const QVariantList& arguments = {}) {
        QDBusMessage message = QDBusMessage::createMethodCall(QString::fromLatin1(MprisService::ServiceName),
                                                              QString::fromLatin1(MprisService::ObjectPath),
                                                              QString::fromLatin1(interface), QString::fromLatin1(method));
        message.setArguments(arguments);
        return desktop.asyncCall(message);
    };
    for (const char* method : {"Next", "Previous", "Stop", "PlayPause", "Play", "Pause"}) call("org.mpris.MediaPlayer2.Player", method);
    call("org.mpris.MediaPlayer2", "Raise");
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls.size() == 7; }, 5000));
    EXPECT_EQ(calls, (QStringList{"weiterClick", "zurueckClick", "mw2Click", "mw1Click", "mw1Click", "mw2Click", "raise"}));

    SignalCounter counter;
    ASSERT_TRUE(desktop.connect(QString(), QString::fromLatin1(MprisService::ObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
                                QStringLiteral("PropertiesChanged"), &counter, SLOT(Changed(QString, QVariantMap, QStringList))));
    status = MprisStatus::Playing;
    QDBusPendingCall pending =
        call("org.freedesktop.DBus.Properties", "Get", {QStringLiteral("org.mpris.MediaPlayer2.Player"), QStringLiteral("PlaybackStatus")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return pending.isFinished(); }, 5000));
    QDBusReply<QDBusVariant> reply = pending.reply();
    ASSERT_TRUE(reply.isValid()) << reply.error().message().toStdString();
    EXPECT_EQ(reply.value().variant().toString(), u"Playing");

    service.PlaybackStatusChanged();
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.count == 1; }, 5000));
    EXPECT_EQ(counter.changed.value(QStringLiteral("PlaybackStatus")).toString(), u"Playing");
}

TEST(MprisService, ASecondPlayerCannotTakeTheName) {
    PrivateBus bus;
    if (!bus.Running()) GTEST_SKIP() << "dbus-daemon is not installed";
    const MprisActions none{[] {}, [] {}, [] {}, [] {}, [] {}, [] { return MprisStatus::Stopped; }};
    MprisService first(none);
    MprisService second(none);
    EXPECT_TRUE(first.Register(bus.Connect(QStringLiteral("player"))));
    EXPECT_FALSE(second.Register(bus.Connect(QStringLiteral("second"))));
    EXPECT_FALSE(MprisService(none).Register(QDBusConnection(QStringLiteral("not connected"))));
}

}  // namespace

#include "mpris_service_test.moc"
