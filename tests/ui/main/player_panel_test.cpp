/*
 * Drives the whole main window as a user would, with short generated tones on the real GStreamer
 * engine. Clicks, keys and menu items go to widgets found by their object names, from there to
 * PlaybackControl and its engine, and the results are read back from labels, the error log, the
 * recent songs, the desktop's metadata and the pipeline itself. Songs must be loaded before a row
 * can be clicked. Random order is on at the start, so tests that rely on the list's order switch
 * it off first.
 */
#include "playback/audio_play.h"
#include "system/mpris_service.h"
#include "playback/wav_file.h"
#include "support/temp_tree.h"
#include "text/language.h"
#include "ui/main/player_panel.h"
#include "ui/main/position_bar.h"
#include "ui/main/tprog.h"
#include "ui/program.h"
#include "ui/windows/tfehler.h"

#include <QAction>
#include <QDBusObjectPath>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QWheelEvent>
#include <QStyleOptionSlider>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <utility>

namespace {

// The search covers all descendants and not just widgets, so it finds actions and timers too. It
// gives null when no object has both the name and the type.
template <typename T>
T* Child(QObject& parent, const char* name) {
    return parent.findChild<T*>(QString::fromLatin1(name));
}

// The main window with a few generated songs in its list.
class PlayerWindow : public ::testing::Test {
protected:
    // The language is set before the program is made, so its texts start out English. The pointers
    // kept here belong to the window and are valid only while program lives.
    PlayerWindow() {
        Language::SetCode(QStringLiteral("en"));
        program = std::make_unique<Program>();
        prog = &program->MainWindow();
        prog->show();
        lv = Child<QTableView>(*prog, "lv");
        status = Child<QLabel>(*prog, "status");
    }
    // The language is static and outlives the program, so it is put back even when a failed
    // assertion leaves a test halfway through its German part.
    ~PlayerWindow() override { Language::SetCode(QStringLiteral("en")); }

    // Files enter the list the way command line arguments do. Pending events then run, so the rows
    // are in place before a test asks where one lies.
    void Load(const QStringList& files) {
        prog->HandleCommandLine(files);
        QApplication::processEvents();
    }
    PlaybackControl& Control() { return program->Playback(); }
    // Reading the property by name serves labels and buttons alike, without knowing the class. The
    // name must exist, as the widget is used unchecked.
    QString Text(const char* name) { return Child<QWidget>(*prog, name)->property("text").toString(); }
    // The click before the double click selects the row as a real mouse would. The cell's
    // rectangle is in the viewport's coordinates, so the events go to the viewport and not to the
    // table.
    void DoubleClickRow(int row) {
        const QRect cell = lv->visualRect(lv->model()->index(row, 1));
        QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(lv->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // An empty log gives one empty line, not an empty list, because splitting an empty string
    // yields one part.
    QStringList LogLines() {
        return Child<QPlainTextEdit>(program->ErrorLog(), "Memo1")->toPlainText().split(u'\n');
    }

    // Declared before program, so the folder is removed only after the player that reads its files
    // is gone.
    TempTree tree;
    std::unique_ptr<Program> program;
    Tprog* prog = nullptr;
    QTableView* lv = nullptr;
    QLabel* status = nullptr;
};

TEST_F(PlayerWindow, TheBottomPanelStartsStoppedWithItsTimesAtZero) {
    EXPECT_TRUE(Child<QWidget>(*prog, "pa_unten"));
    EXPECT_EQ(Text("BtPlay"), u">");
    EXPECT_EQ(Text("zurueck"), u"<<");
    EXPECT_EQ(Text("weiter"), u">>");
    EXPECT_EQ(Text("lblPosition"), u"00:00:00:000");
    EXPECT_EQ(Text("Label1"), u"/");
    EXPECT_EQ(Text("lblDuration"), u"00:00:00:000");
    auto* bar = Child<QSlider>(*prog, "stelle");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->minimum(), 0);
    // The bar counts in thousandths of the song whatever its length, so the middle of any song is
    // 500.
    EXPECT_EQ(bar->maximum(), 1000);
    EXPECT_EQ(bar->tickInterval(), 50);
    auto* timer = Child<QTimer>(*prog, "Timer1");
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->interval(), 250);
    // The timer that refreshes the position has nothing to do until a song plays; the double click
    // test expects it active.
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(status->parentWidget()->objectName(), u"pa_unten");
}

TEST_F(PlayerWindow, TheTimeLabelsEndAtTheListsRightEdgeFivePixelsApart) {
    QApplication::processEvents();
    // The widgets may have different parents, so their places are compared in the window's
    // coordinates.
    const auto rect = [this](QWidget* widget) { return QRect(widget->mapTo(prog, QPoint(0, 0)), widget->size()); };
    const QRect list = rect(lv);
    const QRect duration = rect(Child<QWidget>(*prog, "lblDuration"));
    const QRect slash = rect(Child<QWidget>(*prog, "Label1"));
    const QRect position = rect(Child<QWidget>(*prog, "lblPosition"));
    // Left plus width is the true edge; QRect::right() lies one pixel before it and would put the
    // distances off by one.
    EXPECT_EQ(duration.left() + duration.width(), list.left() + list.width());
    EXPECT_EQ(slash.left() + slash.width() + 5, duration.left());
    EXPECT_EQ(position.left() + position.width() + 5, slash.left());
}

TEST_F(PlayerWindow, ThePlayMenuHasItsItemsTextsAndKeysInBothLanguages) {
    struct Item {
        const char* name;
        const char* german;
        const char* english;
        // An empty sequence is checked as well: the item must have no shortcut.
        QKeySequence key;
    };
    const Item items[] = {
        {"mw1", "Play", "Play", Qt::Key_F2},
        {"mw2", "Stop", "Stop", Qt::Key_F3},
        {"mw3", "Letztes Stück", "Previous Song", Qt::Key_F4},
        {"mw4", "Nächstes Stück", "Next Song", Qt::Key_F5},
        {"Wiederholen", "Wiederholen", "Repeat", {}},
        {"m_fehler", "Fehlermeldungen..", "Error Messages..", {}},
        {"zufall", "Zufällige Wiedergabe", "Random Order", {}},
        {"p1", "Titel abspielen", "Play Song", {}},
        {"pop_title_next", "Als nächsten Titel abspielen", "Play as Next Song", {}},
    };
    for (const bool german : {true, false}) {
        // The same window changes its language in place, so each text is checked after a switch
        // and not only after a fresh start.
        program->SetLanguage(german ? QStringLiteral("de") : QStringLiteral("en"));
        auto* menu = Child<QMenu>(*prog, "mwiedergabe");
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->title(), german ? u"Wiedergabe" : u"Play");
        for (const Item& item : items) {
            auto* action = Child<QAction>(*prog, item.name);
            ASSERT_TRUE(action) << item.name;
            EXPECT_EQ(action->text(), QString::fromUtf8(german ? item.german : item.english)) << item.name;
            EXPECT_EQ(action->shortcut(), item.key) << item.name;
        }
    }
    // These defaults matter to the other tests: random order is on and repeat is off until a test
    // changes them.
    EXPECT_TRUE(Child<QAction>(*prog, "zufall")->isChecked());
    EXPECT_FALSE(Child<QAction>(*prog, "Wiederholen")->isChecked());
}

TEST_F(PlayerWindow, DoubleClickAndEnterPlayTheRowAndShowTheSong) {
    const QString first = tree.Write(QStringLiteral("Alpha - First.wav"), ToneWav(0.5));
    const QString second = tree.Write(QStringLiteral("Beta - Second.wav"), ToneWav(0.5));
    Load({first, second});
    DoubleClickRow(1);
    ASSERT_TRUE(Control().AudioPlayer);
    EXPECT_EQ(Control().CurrentSongPath, second);
    EXPECT_EQ(Text("BtPlay"), u"X");
    // The tone of 0.5 seconds reads as 500 in the milliseconds, the last group of the label.
    EXPECT_EQ(Text("lblDuration"), u"00:00:00:500");
    EXPECT_EQ(status->text(), u"Beta - Second");
    EXPECT_EQ(status->toolTip(), second);
    EXPECT_TRUE(Child<QTimer>(*prog, "Timer1")->isActive());

    // Enter acts on the selected row while another song is playing, so this also covers changing
    // the song without a stop.
    lv->selectRow(0);
    QTest::keyClick(lv, Qt::Key_Return);
    EXPECT_EQ(Control().CurrentSongPath, first);

    // The status line switches to the count and back.
    QTest::mouseClick(status, Qt::LeftButton);
    EXPECT_TRUE(status->text().startsWith(u"2 Files Loaded ")) << status->text().toStdString();
    QTest::mouseClick(status, Qt::LeftButton);
    EXPECT_EQ(status->text(), u"Alpha - First");
}

TEST_F(PlayerWindow, ABadFileIsLoggedInTheErrorLogAndTheNextOnePlays) {
    const QString bad = tree.Write(QStringLiteral("noise.mp3"), "not audio at all\n");
    const QString good = tree.Write(QStringLiteral("Good - One.wav"), ToneWav(0.5));
    Load({bad, good});
    DoubleClickRow(0);
    EXPECT_EQ(Control().CurrentSongPath, good);
    const QStringList lines = LogLines();
    // Fatal on purpose: the lines below are read by index and must exist.
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[0], u'"' + bad + u'"');
    EXPECT_EQ(lines[1], u"  File can not be played. Error Code: ");
    // Only the first digit of the code is compared, so the rest may differ with the reason for the
    // failure.
    EXPECT_TRUE(lines[2].startsWith(u"  DirectShow call failed: 8")) << lines[2].toStdString();
    EXPECT_EQ(lines.last(), u"> Try to load next file...");
    // A failure is logged without opening the window; the menu item is what shows it.
    EXPECT_FALSE(program->ErrorLog().isVisible());
    Child<QAction>(*prog, "m_fehler")->trigger();
    EXPECT_TRUE(program->ErrorLog().isVisible());
}

TEST_F(PlayerWindow, ClickingHalfwayAlongTheChannelSeeksToTheMiddle) {
    Load({tree.Write(QStringLiteral("tone.wav"), ToneWav(1.0))});
    DoubleClickRow(0);
    Child<QPushButton>(*prog, "BtPlay")->click();  // pause, so the position stays put
    auto* bar = Child<PositionBar>(*prog, "stelle");
    QStyleOptionSlider option;
    // QSlider keeps its own way of filling the option protected, so the fields that place the
    // groove and the thumb are copied by hand.
    option.initFrom(bar);
    option.orientation = Qt::Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->value();
    option.tickPosition = bar->tickPosition();
    const QRect channel = bar->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, bar);
    const QRect thumb = bar->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, bar);

    // Below the thumb's height the click does nothing.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(channel.center().x(), thumb.bottom() + 3));
    EXPECT_EQ(bar->value(), 0);
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint((channel.left() + channel.right()) / 2, thumb.center().y()));
    // The sink reports the position of the sample it holds, a hair before.
    EXPECT_NEAR(bar->value(), 500, 1);
    // The tone lasts one second, so the middle is half of UnitsPerSecond, with a fiftieth of a
    // second, 20 ms, allowed either way.
    EXPECT_NEAR(Control().AudioPlayer->GetPosition(), UnitsPerSecond / 2, UnitsPerSecond / 50);
    // Accepts 490 to 599 ms, since a position just short of the middle reads as 49x.
    EXPECT_TRUE(Text("lblPosition").startsWith(u"00:00:00:5") || Text("lblPosition").startsWith(u"00:00:00:49"));
}

// The thumb's centre cannot reach the channel's ends, so half a thumb is taken off each side and
// clicks beyond that are held at 0 or 1000.
TEST(PositionBar, AClickMapsOntoTheChannelWithoutTheThumbsHalves) {
    struct Case {
        int click, start, end, thumb, expected;
    };
    // With a channel of 0 to 100 and a thumb of 20, the centre runs from 10 to 90. A click at 50
    // is 40 of 80, so 500; 11 gives 12.5 and 13 gives 37.5, expected as 12 and 38, so halves go to
    // the even number. A thumb of 21 counts as 10 on each side: from 10 to 110 the centre runs
    // from 20 to 100, and 30 gives 10 of 80, so 125.
    for (const Case& test : {Case{50, 0, 100, 20, 500}, Case{10, 0, 100, 20, 0}, Case{0, 0, 100, 20, 0}, Case{90, 0, 100, 20, 1000},
                             Case{99, 0, 100, 20, 1000}, Case{11, 0, 100, 20, 12}, Case{13, 0, 100, 20, 38}, Case{30, 10, 110, 21, 125}}) {
        EXPECT_EQ(PositionBar::ChannelClickPosition(test.click, test.start, test.end, test.thumb), test.expected) << test.click;
    }
}

TEST_F(PlayerWindow, MediaKeysWithoutModifiersRunTheCommands) {
    const QString first = tree.Write(QStringLiteral("A - 1.wav"), ToneWav(0.5));
    const QString second = tree.Write(QStringLiteral("B - 2.wav"), ToneWav(0.5));
    Load({first, second});
    // Without this the next song would be a random one and the paths below could not be foreseen.
    Control().zufall = false;
    lv->setFocus();
    const auto press = [this](int key, Qt::KeyboardModifiers modifiers = {}) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(lv, &event);
    };
    // A media key with a modifier is not a command, so no engine may have been made by it.
    press(Qt::Key_MediaNext, Qt::ControlModifier);
    EXPECT_FALSE(Control().AudioPlayer);
    // Nothing has played yet, and next goes to the second row and not to the first.
    press(Qt::Key_MediaNext);
    EXPECT_EQ(Control().CurrentSongPath, second);
    press(Qt::Key_MediaStop);
    EXPECT_FALSE(Control().Playing);
    EXPECT_EQ(Text("BtPlay"), u">");
    press(Qt::Key_MediaTogglePlayPause);
    EXPECT_TRUE(Control().Playing);
    // Only the second song has played so far, so previous is expected to stay on it, and NextPath
    // names it too.
    press(Qt::Key_MediaPrevious);
    EXPECT_EQ(Control().CurrentSongPath, second);
    EXPECT_EQ(Control().NextPath, second);
}

TEST_F(PlayerWindow, MenuItemsDriveRepeatAndRandomAndClosingFreesTheEngine) {
    Load({tree.Write(QStringLiteral("A - 1.wav"), ToneWav(0.5))});
    Child<QAction>(*prog, "mw1")->trigger();
    ASSERT_TRUE(Control().AudioPlayer);
    Child<QAction>(*prog, "Wiederholen")->trigger();
    EXPECT_TRUE(Control().Wiederholen);
    EXPECT_TRUE(Child<QAction>(*prog, "Wiederholen")->isChecked());
    // Random order starts out on, so the first trigger turns it off, while the first trigger of
    // repeat turns that on.
    Child<QAction>(*prog, "zufall")->trigger();
    EXPECT_FALSE(Control().zufall);
    EXPECT_FALSE(Child<QAction>(*prog, "zufall")->isChecked());
    Child<QAction>(*prog, "mw2")->trigger();
    EXPECT_FALSE(Control().Playing);

    prog->close();
    // Closing the window does not destroy the program, so its playback can still be asked here;
    // the engine must be gone and the duration back at zero.
    EXPECT_FALSE(Control().AudioPlayer);
    EXPECT_EQ(Text("lblDuration"), u"00:00:00:000");
}

}  // namespace

namespace {

// The linear volume and the mute of the playing engine's pipeline.
std::pair<double, bool> PipelineVolume(PlaybackControl& control) {
    // Without an engine, or with one of another class, the volume is -1, which matches no
    // expectation, so the test fails with a readable value and does not crash.
    auto* engine = dynamic_cast<TcbAudioPlay*>(control.AudioPlayer.get());
    if (!engine) return {-1.0, false};
    // g_object_get writes through untyped pointers, so the variables need GLib's own types. A
    // gboolean is as wide as an int and would overrun a bool.
    gdouble volume = -1;
    gboolean muted = FALSE;
    g_object_get(engine->Pipeline(), "volume", &volume, "mute", &muted, nullptr);
    return {volume, bool(muted)};
}

TEST_F(PlayerWindow, TheVolumeSliderAndItsMuteReachEverySongsPipeline) {
    Load({tree.Write(QStringLiteral("One - Tone.wav"), ToneWav(2.0)), tree.Write(QStringLiteral("Two - Tone.wav"), ToneWav(2.0))});
    auto* slider = Child<QSlider>(*prog, "lautstaerke");
    auto* mute = Child<QToolButton>(*prog, "stumm");
    ASSERT_TRUE(slider && mute);
    EXPECT_EQ(slider->value(), 100);
    EXPECT_FALSE(mute->isChecked());
    DoubleClickRow(0);
    EXPECT_NEAR(PipelineVolume(Control()).first, 1.0, 1e-6);

    // Keyboard steps of 5 and 10, the wheel a page a notch; the ear's
    // scale makes half the slider an eighth of the amplitude.
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Left);
    EXPECT_EQ(slider->value(), 95);
    QTest::keyClick(slider, Qt::Key_PageDown);
    EXPECT_EQ(slider->value(), 85);
    // A turn of -120 is one notch towards the user. After the keys the slider goes from 85 to 75,
    // a page of 10.
    QWheelEvent wheel(QPointF(5, 5), slider->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(slider, &wheel);
    EXPECT_EQ(slider->value(), 75);
    EXPECT_EQ(Control().Volume, 75);
    slider->setValue(50);
    // The amplitude is the cube of the slider's share: 0.5 * 0.5 * 0.5 = 0.125.
    EXPECT_NEAR(PipelineVolume(Control()).first, 0.125, 1e-6);

    // A click on the speaker mutes, Ctrl+M unmutes; the slider stays.
    prog->activateWindow();
    // A shortcut reaches only the active window, so Ctrl+M below would be lost before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(prog));
    QTest::mouseClick(mute, Qt::LeftButton);
    EXPECT_EQ(PipelineVolume(Control()), std::pair(0.125, true));
    EXPECT_TRUE(Control().Muted);
    QTest::keyClick(prog, Qt::Key_M, Qt::ControlModifier);
    // The key clicks the button as it is seen pressed for a moment.
    EXPECT_TRUE(QTest::qWaitFor([mute] { return !mute->isChecked(); }));
    EXPECT_EQ(PipelineVolume(Control()), std::pair(0.125, false));

    // The next song's new engine keeps both.
    QTest::mouseClick(mute, Qt::LeftButton);
    // The values are read from the control's current engine each time, so the check after this
    // call sees the next song's pipeline and not the old one.
    Control().weiterClick();
    EXPECT_EQ(PipelineVolume(Control()), std::pair(0.125, true));
    EXPECT_EQ(slider->value(), 50);
}

// The slider and its speaker come after the position bar; at the window's
// smallest size every control of the panel keeps its room and its order.
TEST_F(PlayerWindow, AtTheSmallestSizeTheVolumeHidesNoControlOfThePanel) {
    for (const char* language : {"de", "en"}) {
        program->SetLanguage(QString::fromLatin1(language));
        // The smallest size depends on the lengths of the texts, so it is asked for anew in each
        // language, and the layout settles before anything is measured.
        prog->resize(prog->minimumSizeHint());
        QApplication::processEvents();
        auto* panel = Child<QWidget>(*prog, "pa_unten");
        // Starts at -1 so that a first control at 0 passes. Each further one must begin right of
        // the last pixel of the one before, which rules out overlaps as well as a wrong order.
        int left = -1;
        for (const char* name : {"zurueck", "BtPlay", "weiter", "stelle", "stumm", "lautstaerke"}) {
            auto* control = Child<QWidget>(*prog, name);
            ASSERT_TRUE(control) << name;
            const QRect area(control->mapTo(panel, QPoint(0, 0)), control->size());
            EXPECT_TRUE(control->isVisible()) << name;
            EXPECT_GT(area.left(), left) << name << " " << language;
            EXPECT_TRUE(panel->rect().contains(area)) << name << " " << language;
            // A control may shrink below its size hint, but not below 40 pixels; one that hints at
            // less, say 25, must keep those 25.
            EXPECT_GE(control->width(), std::min(control->sizeHint().width(), 40)) << name << " " << language;
            left = area.right();
        }
    }
}

}  // namespace

namespace {

// "Lückenlose Wiedergabe" on the real engine: the second song joins the
// first's engine; the status line, the recent songs and what the desktop
// reads change when it starts, not when the engine took it.
TEST_F(PlayerWindow, WithGaplessPlaybackTheSecondSongJoinsAndShowsWhenItStarts) {
    auto* gapless = Child<QAction>(*prog, "mw_gapless");
    ASSERT_TRUE(gapless);
    EXPECT_FALSE(gapless->isChecked());
    for (const bool german : {true, false}) {
        program->SetLanguage(german ? QStringLiteral("de") : QStringLiteral("en"));
        EXPECT_EQ(gapless->text(), german ? u"Lückenlose Wiedergabe" : u"Gapless Playback");
    }
    Load({tree.Write(QStringLiteral("First - Part.wav"), ToneWav(1.0)), tree.Write(QStringLiteral("Second - Part.wav"), ToneWav(0.5, 8000, 8000))});
    // The second row has to follow the first for the rest of the test to hold.
    Control().zufall = false;
    gapless->trigger();
    EXPECT_TRUE(Control().Gapless);
    DoubleClickRow(0);
    // Kept only to compare addresses later: the same engine must carry both songs.
    AudioEngine* engine = Control().AudioPlayer.get();
    ASSERT_TRUE(engine);
    EXPECT_EQ(status->text(), u"First - Part");
    EXPECT_EQ(program->Recent().Entries().size(), 1u);
    EXPECT_EQ(program->Mpris().Actions().metadata().value(QStringLiteral("xesam:title")).toString(), u"Part");
    // Kept from the first song, since the desktop has to see another track id once the second one
    // starts.
    const QString firstTrack = program->Mpris().Actions().metadata().value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path();
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return status->text() == u"Second - Part"; }, 5000));
    // The first tone lasts one second and the clock starts a little after it. At least 600 ms
    // leaves room for that delay, yet catches a display that changes as soon as the engine takes
    // the second song.
    EXPECT_GE(clock.elapsed(), 600);
    EXPECT_EQ(Control().AudioPlayer.get(), engine);
    EXPECT_EQ(Control().CurrentSongPath, tree.Abs(QStringLiteral("Second - Part.wav")));
    EXPECT_EQ(program->Store().CurrentIndex, 1);
    ASSERT_EQ(program->Recent().Entries().size(), 2u);
    EXPECT_EQ(program->Recent().Last().Text, u"Second - Part");
    EXPECT_NE(program->Mpris().Actions().metadata().value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path(), firstTrack);
    EXPECT_EQ(Text("BtPlay"), u"X");
    // The lines are joined because an empty log still counts as one empty line; no error may have
    // been logged on the way.
    EXPECT_TRUE(LogLines().join(QString()).isEmpty());
}

}  // namespace
