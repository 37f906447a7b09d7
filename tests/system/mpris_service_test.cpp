/*
 * Puts an MprisService on a bus of the test's own and talks to it from a second connection, as a
 * desktop applet would. Commands travel from Call over the bus into the callbacks of MprisActions;
 * property reads come back through PlayerProperty, and changes arrive as signals in SignalCounter.
 * Player and desktop share one thread, so nothing is answered until the test spins the event loop.
 * The service is registered before the desktop side calls it, and PlayerChanged is what makes it
 * announce changes. Without dbus-daemon the tests skip themselves.
 */
#include "playback/scripted_playback.h"
#include "support/private_bus.h"
#include "system/mpris_metadata.h"
#include "system/mpris_now_playing.h"
#include "system/mpris_service.h"
#include "text/file_name_bytes.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The player answers from this thread's event loop, so every call goes out
// without waiting and the test spins the loop.
QDBusPendingCall Call(QDBusConnection& desktop, const char* interface, const char* method, const QVariantList& arguments = {}) {
    QDBusMessage message = QDBusMessage::createMethodCall(QString::fromLatin1(MprisService::ServiceName), QString::fromLatin1(MprisService::ObjectPath),
                                                          QString::fromLatin1(interface), QString::fromLatin1(method));
    message.setArguments(arguments);
    // The message is on its way once this returns, so a caller that needs no answer may drop the
    // pending call.
    return desktop.asyncCall(message);
}

// A property of the player as the desktop reads it; invalid when the call fails.
QVariant PlayerProperty(QDBusConnection& desktop, const char* name) {
    QDBusPendingCall pending =
        Call(desktop, "org.freedesktop.DBus.Properties", "Get", {QStringLiteral("org.mpris.MediaPlayer2.Player"), QString::fromLatin1(name)});
    // Waiting this way runs the event loop, which is what lets the service answer at all. A
    // timeout returns an invalid value without a failure of its own, so the caller's comparison
    // has to fail on it.
    if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 5000)) return {};
    const QDBusReply<QDBusVariant> reply = pending.reply();
    if (!reply.isValid()) {
        ADD_FAILURE() << name << ": " << reply.error().message().toStdString();
        return {};
    }
    // Get wraps its answer in a D-Bus variant; the value inside is what the tests compare.
    return reply.value().variant();
}

// A map inside a variant arrives from the bus still marshalled.
QVariantMap MapOf(const QVariant& value) {
    // Plain maps pass through toMap(), and a missing or invalid value becomes an empty map.
    return value.canConvert<QDBusArgument>() ? qdbus_cast<QVariantMap>(value.value<QDBusArgument>()) : value.toMap();
}

// Collects the player's property change signals.
class SignalCounter : public QObject {
    Q_OBJECT
public:
    // Grows by one per signal and is not reset, so a test with several steps compares it with the
    // count before the step.
    int count = 0;
    // Holds the properties of the latest signal only; each new signal replaces the map.
    QVariantMap changed;

    // The empty service name accepts the signal from any sender on this bus. The slot is named by
    // a string, so it must stay a declared slot with exactly these argument types, or connect
    // returns false at run time.
    bool Listen(QDBusConnection& desktop) {
        return desktop.connect(QString(), QString::fromLatin1(MprisService::ObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
                               QStringLiteral("PropertiesChanged"), this, SLOT(Changed(QString, QVariantMap, QStringList)));
    }

public Q_SLOTS:
    void Changed(const QString&, const QVariantMap& properties, const QStringList&) {
        ++count;
        changed = properties;
        if (changed.contains(QStringLiteral("Metadata"))) {
            // Metadata is a map within the map and is unpacked here once, so tests can read its
            // keys with a plain toMap().
            changed.insert(QStringLiteral("Metadata"), MapOf(changed.value(QStringLiteral("Metadata"))));
        }
    }
};

TEST(MprisService, TheDesktopsMediaCommandsReachThePlayer) {
    PrivateBus bus;
    if (!bus.Running()) GTEST_SKIP() << "dbus-daemon is not installed";
    QStringList calls;
    MprisStatus status = MprisStatus::Stopped;
    // The members are filled by position: five commands (next, previous, pause, play, raise), then
    // status, metadata and position. Swapping two commands would still compile, which is why each
    // one records its own name. The actions after these eight are left unset.
    MprisService service(MprisActions{
        [&] { calls.append(QStringLiteral("weiterClick")); },
        [&] { calls.append(QStringLiteral("zurueckClick")); },
        [&] { calls.append(QStringLiteral("mw2Click")); },
        [&] { calls.append(QStringLiteral("mw1Click")); },
        [&] { calls.append(QStringLiteral("raise")); },
        [&] { return status; },
        [] { return QVariantMap(); },
        [] { return qlonglong(0); },
    });
    ASSERT_TRUE(service.Register(bus.Connect(QStringLiteral("player"))));

    QDBusConnection desktop = bus.Connect(QStringLiteral("desktop"));
    // The answers are not waited for. Messages from one connection arrive in the order sent, so
    // the recorded calls can be compared as an ordered list.
    for (const char* method : {"Next", "Previous", "Stop", "PlayPause", "Play", "Pause"}) Call(desktop, "org.mpris.MediaPlayer2.Player", method);
    Call(desktop, "org.mpris.MediaPlayer2", "Raise");
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls.size() == 7; }, 5000));
    // Stop and Pause both end in mw2Click. PlayPause gives mw1Click, as Play does, with the status
    // at Stopped.
    EXPECT_EQ(calls, (QStringList{"weiterClick", "zurueckClick", "mw2Click", "mw1Click", "mw1Click", "mw2Click", "raise"}));

    SignalCounter counter;
    ASSERT_TRUE(counter.Listen(desktop));
    // The service asks the status callback at each read, so the new value is seen by Get before
    // PlayerChanged has announced anything.
    status = MprisStatus::Playing;
    EXPECT_EQ(PlayerProperty(desktop, "PlaybackStatus").toString(), u"Playing");

    service.PlayerChanged();
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.count == 1; }, 5000));
    EXPECT_EQ(counter.changed.value(QStringLiteral("PlaybackStatus")).toString(), u"Playing");
}

// Playback control over scripted engines, told to the desktop as the program
// wires it: one change per song change or state change, with the song's row.
TEST(MprisService, TheSongAndWhatThePlayerDoesReachTheDesktop) {
    PrivateBus bus;
    if (!bus.Running()) GTEST_SKIP() << "dbus-daemon is not installed";
    ScriptedPlayback playback;
    EngineScript& script = playback.script;
    SongStore& store = playback.store;
    PlaybackControl& control = playback.control;
    for (const char* name : {"broken", "A", "B"}) {
        TWideSong song;
        song.Set(SongField::artist, QString::fromLatin1(name) + QStringLiteral(" artist"));
        song.Set(SongField::title, QString::fromLatin1(name) + QStringLiteral(" title"));
        song.Set(SongField::path, playback.tree.Write(QString::fromLatin1(name) + QStringLiteral(".mp3")));
        store.SongList.push_back(song);
    }
    // Row 0 cannot start, so a double click on it has to move on to row 1 within a single step.
    script.refused[store.SongList[0][SongField::path]] = QStringLiteral("broken");
    // Declared after playback and before service, so it is destroyed between them and the
    // callbacks below refer to a live object for as long as the service exists.
    MprisNowPlaying nowPlaying(control, store);
    MprisService service(MprisActions{
        [] {}, [] {}, [] {}, [] {}, [] {},
        [&] { return nowPlaying.Status(); },
        [&] { return nowPlaying.Metadata(); },
        [&] { return nowPlaying.PositionMicroseconds(); },
    });
    // This connection is the only thing that makes the service announce changes here; the test
    // itself does not call PlayerChanged.
    QObject::connect(&control, &PlaybackControl::PlayerChanged, &service, &MprisService::PlayerChanged);
    ASSERT_TRUE(service.Register(bus.Connect(QStringLiteral("player"))));
    QDBusConnection desktop = bus.Connect(QStringLiteral("desktop"));
    SignalCounter counter;
    ASSERT_TRUE(counter.Listen(desktop));

    struct Step {
        const char* what;
        std::function<void()> run;
        // The keys expected in the signal, in alphabetical order, because keys() of a QVariantMap
        // comes back sorted.
        QStringList changed;
        // The status after the step, whether or not the signal carries it.
        QString status;
        QString title;  // of the Metadata told, if told
    };
    // The steps build on each other: each starts from the song and status the one before left
    // behind, so their order matters.
    const Step steps[] = {
        // The failed start before is no change of its own.
        {"a broken row, then the next one", [&] { control.lvDblClick(0); }, {"Metadata", "PlaybackStatus"}, "Playing", "A title"},
        {"stop", [&] { control.mw2Click(); }, {"PlaybackStatus"}, "Paused", {}},
        {"next song", [&] { control.weiterClick(); }, {"Metadata", "PlaybackStatus"}, "Playing", "B title"},
        {"the same song again", [&] { control.zurueckClick(); }, {"Metadata"}, "Playing", "B title"},
        {"a length known later",
         [&] { script.live->ChangeDuration(9 * UnitsPerSecond); }, {"Metadata"}, "Playing", "B title"},
        {"every song refused",
         [&] {
             // Refusing all three rows leaves the player nothing to move on to, so it stops, and
             // the signal carries an empty Metadata.
             for (const TWideSong& song : store.SongList) script.refused[song[SongField::path]] = QStringLiteral("broken");
             control.weiterClick();
         },
         {"Metadata", "PlaybackStatus"}, "Stopped", {}},
    };
    for (const Step& step : steps) {
        const int before = counter.count;
        step.run();
        // The test is for exactly one more signal: two handled before the next look at the count
        // would overshoot it and run into the timeout.
        ASSERT_TRUE(QTest::qWaitFor([&] { return counter.count == before + 1; }, 5000)) << step.what;
        EXPECT_EQ(counter.changed.keys(), step.changed) << step.what;
        // When the signal left the status out, the default makes this line pass; whether the key
        // belongs there was settled by the comparison of keys above.
        EXPECT_EQ(counter.changed.value(QStringLiteral("PlaybackStatus"), step.status).toString(), step.status) << step.what;
        EXPECT_EQ(counter.changed.value(QStringLiteral("Metadata")).toMap().value(QStringLiteral("xesam:title")).toString(), step.title) << step.what;
        // Reads the property itself too, so that the signal and a fresh Get are known to agree.
        EXPECT_EQ(PlayerProperty(desktop, "PlaybackStatus").toString(), step.status) << step.what;
    }
    // A missing title alone would have satisfied the last step; this asks that no other key is
    // left either.
    EXPECT_TRUE(counter.changed.value(QStringLiteral("Metadata")).toMap().isEmpty());
}

// The values as they cross the bus: the types applets read, the position
// from the engine.
TEST(MprisService, TheDesktopReadsTheSongAndThePosition) {
    PrivateBus bus;
    if (!bus.Running()) GTEST_SKIP() << "dbus-daemon is not installed";
    qlonglong position = 1'234'567;
    // In order: the track's number, artist, title, album, file path and length in microseconds.
    // The path holds the single byte E9, which is not valid UTF-8.
    const QVariantMap song = MprisMetadata({3, QStringLiteral("Artist"), QStringLiteral("Title"), QStringLiteral("Album"),
                                            FileNameBytes::Decode("/m/caf\xE9.mp3"), 205'120'000});
    MprisService service(MprisActions{
        [] {}, [] {}, [] {}, [] {}, [] {},
        [] { return MprisStatus::Playing; },
        [&song] { return song; },
        [&position] { return position; },
    });
    ASSERT_TRUE(service.Register(bus.Connect(QStringLiteral("player"))));
    QDBusConnection desktop = bus.Connect(QStringLiteral("desktop"));

    EXPECT_EQ(PlayerProperty(desktop, "Position"), QVariant(qlonglong(1'234'567)));
    const QVariantMap told = MapOf(PlayerProperty(desktop, "Metadata"));
    // Compared as an object path, the type the id must keep on the bus; an id sent as plain text
    // would not convert to the same path.
    EXPECT_EQ(told.value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>(), song.value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>());
    EXPECT_EQ(told.value(QStringLiteral("xesam:artist")).toStringList(), QStringList{QStringLiteral("Artist")});
    // The type is checked apart from the number, because toLongLong() would also accept a narrower
    // integer.
    EXPECT_EQ(told.value(QStringLiteral("mpris:length")).metaType(), QMetaType::fromType<qlonglong>());
    EXPECT_EQ(told.value(QStringLiteral("mpris:length")).toLongLong(), 205'120'000);
    // The file name's own byte is escaped, giving %E9. Going through UTF-8 would give %C3%A9,
    // which names a different file.
    EXPECT_EQ(told.value(QStringLiteral("xesam:url")).toString(), u"file:///m/caf%E9.mp3");
    EXPECT_EQ(told.value(QStringLiteral("xesam:title")).toString(), u"Title");
    EXPECT_EQ(told.value(QStringLiteral("xesam:album")).toString(), u"Album");
}

// Seek and SetPosition as the desktop sends them: relative, absolute for the
// song playing only, within the song; beyond its end a seek is Next. Each
// jump is told with Seeked; a change of volume, modes or abilities with
// PropertiesChanged.
TEST(MprisService, SeeksJumpsAndChangesReachTheDesktop) {
    PrivateBus bus;
    if (!bus.Running()) GTEST_SKIP() << "dbus-daemon is not installed";
    // The callbacks below capture these locals by reference, so the test changes what the player
    // reports just by assigning to them.
    qlonglong position = 2'000'000;
    QList<qlonglong> seeks;
    int nexts = 0;
    bool seekable = true;
    double volume = 0.5;
    // Track 4 with a length of 10 s; both the limits of a seek and the track id that SetPosition
    // must match come from this map.
    const QVariantMap song = MprisMetadata({4, QStringLiteral("A"), QStringLiteral("T"), {}, QStringLiteral("/m/a.mp3"), 10'000'000});
    MprisActions actions{[&] { ++nexts; }, [] {}, [] {}, [] {}, [] {}, [] { return MprisStatus::Playing; }, [&song] { return song; },
                         [&position] { return position; }};
    // Only records the target. The position stays at 2 s, so each Seek below is reckoned from
    // there and not from the jump before it.
    actions.seekTo = [&](qlonglong target) { seeks.append(target); };
    actions.abilities = [&seekable] { return MprisAbilities{true, true, true, true, seekable}; };
    actions.volume = [&volume] { return volume; };
    actions.setVolume = [&volume](double value) { volume = value; };
    MprisService service(actions);
    ASSERT_TRUE(service.Register(bus.Connect(QStringLiteral("player"))));
    QDBusConnection desktop = bus.Connect(QStringLiteral("desktop"));
    const QDBusObjectPath track = song.value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>();
    const auto player = "org.mpris.MediaPlayer2.Player";
    // True once any reply has come, an error included, so it shows that the call was handled, not
    // that it succeeded.
    const auto finish = [](QDBusPendingCall call) { return QTest::qWaitFor([&call] { return call.isFinished(); }, 5000); };

    // 2 s and 3 s forward make 5 s.
    ASSERT_TRUE(finish(Call(desktop, player, "Seek", {qlonglong(3'000'000)})));
    // 2 s less 9 s would be -7 s, which is held at the song's start, 0.
    ASSERT_TRUE(finish(Call(desktop, player, "Seek", {qlonglong(-9'000'000)})));
    ASSERT_TRUE(finish(Call(desktop, player, "SetPosition", {QVariant::fromValue(track), qlonglong(7'000'000)})));
    // Another song's, or beyond the end: nothing.
    ASSERT_TRUE(finish(Call(desktop, player, "SetPosition", {QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/tunebarrow/track/3"))), qlonglong(1)})));
    // 11 s lies past the 10 s length. SetPosition drops such a target, where a Seek that lands
    // there moves on to the next song.
    ASSERT_TRUE(finish(Call(desktop, player, "SetPosition", {QVariant::fromValue(track), qlonglong(11'000'000)})));
    EXPECT_EQ(seeks, (QList<qlonglong>{5'000'000, 0, 7'000'000}));
    // 2 s and 9 s make 11 s, past the end, so the next action runs and no target is recorded.
    ASSERT_TRUE(finish(Call(desktop, player, "Seek", {qlonglong(9'000'000)})));
    EXPECT_EQ(nexts, 1);
    seekable = false;
    // A target of 2'000'001 would be well within the song, so only the lost ability to seek can
    // keep the list at three entries.
    ASSERT_TRUE(finish(Call(desktop, player, "Seek", {qlonglong(1)})));
    EXPECT_EQ(seeks.size(), 3);

    // Listening starts only now, so the count covers just the change of volume and ability.
    SignalCounter counter;
    ASSERT_TRUE(counter.Listen(desktop));
    // Set expects its value wrapped in a D-Bus variant. The volume sent, 1.7, is above the range
    // and reaches the callback as 1.0.
    QDBusPendingCall set = Call(desktop, "org.freedesktop.DBus.Properties", "Set",
                                {QString::fromLatin1(player), QStringLiteral("Volume"), QVariant::fromValue(QDBusVariant(1.7))});
    ASSERT_TRUE(finish(set));
    EXPECT_FALSE(set.isError()) << set.error().message().toStdString();
    EXPECT_EQ(volume, 1.0);
    service.PlayerChanged();
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.count == 1; }, 5000));
    // The whole map is compared: only what differs from the values told before is sent, so the
    // other abilities and the status, which stayed the same, must not appear.
    EXPECT_EQ(counter.changed, (QVariantMap{{QStringLiteral("Volume"), 1.0}, {QStringLiteral("CanSeek"), false}}));
    EXPECT_EQ(PlayerProperty(desktop, "CanSeek"), QVariant(false));
}

TEST(MprisService, ASecondPlayerCannotTakeTheName) {
    PrivateBus bus;
    if (!bus.Running()) GTEST_SKIP() << "dbus-daemon is not installed";
    // Does nothing and reports an idle player; these three services are used only for registering.
    const MprisActions none{[] {}, [] {}, [] {}, [] {}, [] {}, [] { return MprisStatus::Stopped; }, [] { return QVariantMap(); },
                            [] { return qlonglong(0); }};
    MprisService first(none);
    MprisService second(none);
    EXPECT_TRUE(first.Register(bus.Connect(QStringLiteral("player"))));
    // The second service comes over a connection of its own to the same bus, where the first still
    // holds the name, so Register returns false instead of waiting for it.
    EXPECT_FALSE(second.Register(bus.Connect(QStringLiteral("second"))));
    // No connection was opened under this name, so Register also has to answer false when there is
    // no bus behind it.
    EXPECT_FALSE(MprisService(none).Register(QDBusConnection(QStringLiteral("not connected"))));
}

}  // namespace

#include "mpris_service_test.moc"
