#include "playback/playback_control.h"
#include "playback/wav_file.h"
#include "support/qt_printers.h"
#include "support/temp_tree.h"
#include "text/language.h"
#include "ui/main/settings_menu.h"
#include "ui/main/song_display_menu.h"
#include "ui/main/tprog.h"
#include "ui/program.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The main window with one song that plays, named so that the file name
// gives artist and title.
class SongDisplayMenuTest : public ::testing::Test {
protected:
    SongDisplayMenuTest() {
        Language::SetCode(QStringLiteral("en"));
        prog.HandleCommandLine({tree.Write(QStringLiteral("Tom & Jerry - Cat.wav"), ToneWav(0.5))});
    }
    QAction* Item(const char* name) { return prog.findChild<QAction*>(QString::fromLatin1(name)); }
    QStringList Checked() {
        QStringList names;
        for (const char* name : {"saat", "saata", "saatta", "saatg", "saf", "saheader", "sastatus"}) {
            if (Item(name)->isChecked()) names << QString::fromLatin1(name);
        }
        return names;
    }
    void ClickStatus() { QTest::mouseClick(status, Qt::LeftButton); }

    TempTree tree;
    Program program;
    Tprog& prog = program.MainWindow();
    QLabel* status = prog.findChild<QLabel*>(QStringLiteral("status"));
};

TEST_F(SongDisplayMenuTest, TheSubmenuHoldsFiveExclusiveModesAndTwoPlaces) {
    auto* sa = prog.findChild<QMenu*>(QStringLiteral("sa"));
    ASSERT_TRUE(sa);
    QStringList names;
    for (QAction* action : sa->actions()) names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    EXPECT_EQ(names, (QStringList{"saat", "saata", "saatta", "saatg", "saf", "-", "saheader", "sastatus"}));
    EXPECT_EQ(Checked(), (QStringList{"saat", "sastatus"}));
    Item("saf")->trigger();
    EXPECT_EQ(Checked(), (QStringList{"saf", "sastatus"}));
    Item("saf")->trigger();  // chosen again, it stays the one checked
    EXPECT_EQ(Checked(), (QStringList{"saf", "sastatus"}));
    Item("saatg")->trigger();
    EXPECT_EQ(Checked(), (QStringList{"saatg", "sastatus"}));
    // A stored value that names no mode leaves none checked.
    program.Playback().DisplayMode = SongDisplayMode::None;
    prog.Settings().SongDisplay().ShowState();
    EXPECT_EQ(Checked(), QStringList{QStringLiteral("sastatus")});
}

TEST_F(SongDisplayMenuTest, StatusClicksAlternateBetweenTheSongAndTheCountAndAModeChoiceActsAsOne) {
    EXPECT_EQ(status->text(), u"1 Files Loaded ()");
    ClickStatus();  // no song loaded yet
    EXPECT_EQ(status->text(), u"1 Files Loaded ()");
    program.Playback().lvDblClick(0);
    ASSERT_TRUE(program.Playback().AudioPlayer);
    EXPECT_EQ(status->text(), u"Tom & Jerry - Cat");
    EXPECT_EQ(status->textFormat(), Qt::PlainText);
    ClickStatus();
    EXPECT_EQ(status->text(), u"1 Files Loaded ()");
    ClickStatus();
    EXPECT_EQ(status->text(), u"Tom & Jerry - Cat");

    // While the song shows, a mode choice switches to the count ...
    Item("saata")->trigger();
    EXPECT_EQ(status->text(), u"1 Files Loaded ()");
    // ... and while the count shows, to the song in the new mode.
    Item("saatta")->trigger();
    EXPECT_EQ(status->text(), u"Tom & Jerry - Cat (??, ?\?)");
}

TEST_F(SongDisplayMenuTest, TheTitleStartsWithTheProgramsNameAndShowsTheSongWhenAsked) {
    EXPECT_EQ(prog.windowTitle(), u"Tunebarrow - Kestrelworks");
    program.Playback().lvDblClick(0);
    EXPECT_EQ(prog.windowTitle(), u"Tunebarrow - Kestrelworks");
    Item("saheader")->trigger();
    EXPECT_TRUE(program.Playback().DisplayInTitle);
    EXPECT_EQ(prog.windowTitle(), u"Tom & Jerry - Cat - Kestrelworks Tunebarrow");
    // Off again, the title keeps the song; the status line goes its own way.
    Item("saheader")->trigger();
    Item("sastatus")->trigger();
    EXPECT_FALSE(program.Playback().DisplayInStatus);
    Item("saatg")->trigger();
    EXPECT_EQ(prog.windowTitle(), u"Tom & Jerry - Cat - Kestrelworks Tunebarrow");
    EXPECT_EQ(status->text(), u"1 Files Loaded ()");
}

}  // namespace
