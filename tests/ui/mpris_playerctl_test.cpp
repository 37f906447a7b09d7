// The desktop's MPRIS client playerctl drives the whole program on a bus of
// the test's own; each command shows in the window.
#include "playback/wav_file.h"
#include "support/private_bus.h"
#include "support/temp_tree.h"
#include "system/mpris_service.h"
#include "text/language.h"
#include "ui/main/tprog.h"
#include "ui/program.h"

#include <QAction>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QLabel>
#include <QProcess>
#include <QSlider>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// What one playerctl run left behind: its exit code and its standard output without surrounding
// white space. Error output is not kept.
struct Answer {
    int exitCode = -1;
    QString output;
};

// Records the player's Seeked signals.
class SeekedListener : public QObject {
    Q_OBJECT
public:
    // Positions in microseconds, the unit MPRIS uses, in the order the signals arrived.
    QList<qlonglong> positions;

public Q_SLOTS:
    // The bus connection finds this slot by its signature text, so name and parameter must match
    // the SLOT() in the test. The 64-bit type matches the signal's argument.
    void Seeked(qlonglong position) { positions.append(position); }
};

// Runs a Program registered on a private bus. The program is declared after bus and tree and is
// therefore destroyed before them; prog merely points into it.
class MprisPlayerctl : public ::testing::Test {
protected:
    void SetUp() override {
        // A missing tool fails the test instead of skipping it. GTEST_FAIL also leaves SetUp, and
        // googletest then does not run the test body.
        if (QStandardPaths::findExecutable(QStringLiteral("playerctl")).isEmpty()) GTEST_FAIL() << "playerctl is not installed (scripts/setup.sh)";
        if (!bus.Running()) GTEST_FAIL() << "dbus-daemon is not installed (scripts/setup.sh)";
        Language::SetCode(QStringLiteral("en"));
        program = std::make_unique<Program>();
        prog = &program->MainWindow();
        ASSERT_TRUE(program->Mpris().Register(bus.Connect(QStringLiteral("player"))));
        prog->show();
    }
    void TearDown() override { Language::SetCode(QStringLiteral("en")); }

    // playerctl runs as a process of its own while this thread's event
    // loop answers it.
    Answer Playerctl(const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Changes the child's environment and not this process's own, so playerctl asks the
        // private bus instead of the desktop's session bus.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.Address());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral("playerctl"), QStringList{QStringLiteral("--player=tunebarrow")} + arguments);
        // The player that has to answer lives in this same thread. QProcess::waitForFinished would
        // block it and leave the bus call unanswered; this wait keeps the event loop turning.
        if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000)) {
            // After the kill the process is waited for, so that the QProcess is not destroyed
            // while its child still runs.
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << "playerctl hangs: " << arguments.join(u' ').toStdString();
        }
        // What a command changed reaches the window through the event loop.
        QCoreApplication::processEvents();
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()).trimmed()};
    }
    template <typename T>
    T* Child(const char* name) {
        // An EXPECT, because ASSERT cannot be used in a function that returns a value. A missing
        // name is recorded as a failure and null is returned.
        T* child = prog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(child) << name;
        return child;
    }
    QString Text(const char* name) { return Child<QLabel>(name)->text(); }

    PrivateBus bus;
    TempTree tree;
    std::unique_ptr<Program> program;
    Tprog* prog = nullptr;
};

TEST_F(MprisPlayerctl, SeekVolumeShuffleAndLoopShowInTheWindow) {
    // The first song lasts 12 seconds so that a seek to second 10 lies inside it.
    prog->HandleCommandLine({tree.Write(QStringLiteral("Long - Tone.wav"), ToneWav(12.0)), tree.Write(QStringLiteral("Other - Tone.wav"), ToneWav(1.0))});
    QCoreApplication::processEvents();
    // Nothing plays: no seeking, no pause; a row to play.
    EXPECT_EQ(Playerctl({QStringLiteral("metadata"), QStringLiteral("--format"), QStringLiteral("{{mpris:trackid}}")}).exitCode, 1);
    // With shuffle off from here on, the first shuffle query further down reads Off.
    program->Playback().zufall = false;
    program->Playback().lvDblClick(0);
    ASSERT_TRUE(program->Playback().AudioPlayer);
    program->Playback().mw2Click();  // paused, so the position stays where it is put

    SeekedListener seeked;
    // A second connection, so the signal travels over the bus as it would to another program.
    QDBusConnection desktop = bus.Connect(QStringLiteral("listener"));
    // The empty service name accepts the signal from any sender on the bus.
    ASSERT_TRUE(desktop.connect(QString(), QString::fromLatin1(MprisService::ObjectPath), QStringLiteral("org.mpris.MediaPlayer2.Player"),
                                QStringLiteral("Seeked"), &seeked, SLOT(Seeked(qlonglong))));
    EXPECT_EQ(Playerctl({QStringLiteral("position"), QStringLiteral("10")}).exitCode, 0);
    EXPECT_TRUE(Text("lblPosition").startsWith(u"00:00:10")) << Text("lblPosition").toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return seeked.positions.size() == 1; }, 5000));
    // Ten seconds are 10,000,000 microseconds; the tolerance of 20,000 is 20 milliseconds.
    EXPECT_NEAR(seeked.positions.value(0), 10'000'000, 20'000);
    // A trailing minus makes the value a step back: 10 - 4 = 6 seconds.
    EXPECT_EQ(Playerctl({QStringLiteral("position"), QStringLiteral("4-")}).exitCode, 0);
    EXPECT_TRUE(Text("lblPosition").startsWith(u"00:00:06")) << Text("lblPosition").toStdString();
    EXPECT_NEAR(Playerctl({QStringLiteral("position")}).output.toDouble(), 6.0, 0.05);
    // Two seeks make two signals; asking for the position in between added none.
    EXPECT_TRUE(QTest::qWaitFor([&] { return seeked.positions.size() == 2; }, 5000));

    EXPECT_EQ(Playerctl({QStringLiteral("volume"), QStringLiteral("0.3")}).exitCode, 0);
    // The bus counts volume from 0 to 1 and the slider in hundredths, so 0.3 becomes 30.
    EXPECT_EQ(Child<QSlider>("lautstaerke")->value(), 30);
    EXPECT_EQ(Playerctl({QStringLiteral("volume")}).output, u"0.300000");
    // Muted in the window, the desktop reads silence.
    Child<QWidget>("stumm")->setProperty("checked", true);
    EXPECT_EQ(Playerctl({QStringLiteral("volume")}).output, u"0.000000");

    QAction* zufall = Child<QAction>("zufall");
    EXPECT_EQ(Playerctl({QStringLiteral("shuffle")}).output, u"Off");
    EXPECT_EQ(Playerctl({QStringLiteral("shuffle"), QStringLiteral("On")}).exitCode, 0);
    EXPECT_TRUE(zufall->isChecked());
    // Switched from the window's side this time, and the bus has to report that as well.
    zufall->trigger();
    EXPECT_EQ(Playerctl({QStringLiteral("shuffle")}).output, u"Off");

    QAction* wiederholen = Child<QAction>("Wiederholen");
    EXPECT_EQ(Playerctl({QStringLiteral("loop")}).output, u"Playlist");
    EXPECT_EQ(Playerctl({QStringLiteral("loop"), QStringLiteral("Track")}).exitCode, 0);
    EXPECT_TRUE(wiederholen->isChecked());
    EXPECT_EQ(Playerctl({QStringLiteral("loop")}).output, u"Track");
    // Repeat has two states here. None unticks it just as Playlist would, so the value reads back
    // as Playlist and not as None.
    EXPECT_EQ(Playerctl({QStringLiteral("loop"), QStringLiteral("None")}).exitCode, 0);
    EXPECT_FALSE(wiederholen->isChecked());
    EXPECT_EQ(Playerctl({QStringLiteral("loop")}).output, u"Playlist");
}

TEST_F(MprisPlayerctl, OpenAddsAFileAndPlaysItAndQuitClosesTheWindow) {
    prog->HandleCommandLine({tree.Write(QStringLiteral("First - Tone.wav"), ToneWav(1.0))});
    // Written to disk but not loaded, so the list holds one row until playerctl opens this file.
    const QString opened = tree.Write(QStringLiteral("Opened - Song.wav"), ToneWav(1.0));
    QCoreApplication::processEvents();
    auto* lv = Child<QTableView>("lv");
    EXPECT_EQ(lv->model()->rowCount(), 1);
    EXPECT_EQ(Playerctl({QStringLiteral("open"), QUrl::fromLocalFile(opened).toString()}).exitCode, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return lv->model()->rowCount() == 2; }, 5000));
    EXPECT_EQ(program->Playback().CurrentSongPath, opened);
    // The status line shows the new song, so opening it also started it instead of merely adding a
    // row.
    EXPECT_EQ(Text("status"), u"Opened - Song");
    // The title is the part of the file name after the dash.
    EXPECT_EQ(Playerctl({QStringLiteral("metadata"), QStringLiteral("title")}).output, u"Song");
    // Other schemes and files that are not there are refused, and nothing changes.
    for (const QString& uri : {QStringLiteral("http://example.com/a.mp3"), QUrl::fromLocalFile(tree.Abs(QStringLiteral("gone.wav"))).toString(),
                               QStringLiteral("file://otherhost/a.wav")}) {
        EXPECT_NE(Playerctl({QStringLiteral("open"), uri}).exitCode, 0) << uri.toStdString();
    }
    EXPECT_EQ(lv->model()->rowCount(), 2);

    bool closed = false;
    QObject::connect(prog, &Tprog::Closed, [&closed] { closed = true; });
    // The program is the one player on the private bus, and the name it shows there is the one
    // Playerctl() passes as --player.
    EXPECT_EQ(Playerctl({QStringLiteral("--list-all")}).output, u"tunebarrow");
    // playerctl has no quit command; the desktop's own call.
    QDBusConnection desktop = bus.Connect(QStringLiteral("desktop"));
    // Sent without waiting for a reply: the program answers from this thread's event loop, so a
    // blocking call would wait for itself.
    desktop.asyncCall(QDBusMessage::createMethodCall(QString::fromLatin1(MprisService::ServiceName), QString::fromLatin1(MprisService::ObjectPath),
                                                     QStringLiteral("org.mpris.MediaPlayer2"), QStringLiteral("Quit")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed; }, 5000));
    EXPECT_FALSE(prog->isVisible());
    // Quitting also gives up the player of the song opened above.
    EXPECT_FALSE(program->Playback().AudioPlayer);
}

}  // namespace

#include "mpris_playerctl_test.moc"
