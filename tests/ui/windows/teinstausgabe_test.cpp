/*
 * Exercises the output settings dialog against an OutputSettings object and checks that choices
 * made in its controls land in that object and show in the dialog itself. Typed keys, mouse clicks
 * and answered colour or font dialogs go in; the encoding, the background, the font and its colour
 * are read back. Modal dialogs are answered by a callback that must be queued before the click
 * that opens them. Two cases at the end work without the fixture: one reaches the dialog through a
 * whole Program, the other looks at its texts before a known language is set.
 */
#include "output/output_settings.h"
#include "support/qt_printers.h"
#include "text/language.h"
#include "text/text_encoding.h"
#include "ui/main/settings_menu.h"
#include "ui/main/tprog.h"
#include "ui/program.h"
#include "ui/windows/teinstausgabe.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// output is declared before window and so is destroyed after it; the dialog is built over that
// object and must not outlive it.
class TeinstausgabeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the dialog is built, so that it starts with German texts.
        Language::SetCode(u"de"_s);
        window = std::make_unique<Teinstausgabe>(output, nullptr);
    }
    // The code is shared by the whole process, so later cases get English back.
    void TearDown() override { Language::SetCode(u"en"_s); }

    template <typename Control>
    Control* Child(const char* name) {
        // A missing control is reported by name and null is returned. gtest's fatal ASSERT cannot
        // be used here, as it needs a function returning void.
        auto* control = window->findChild<Control*>(QString::fromLatin1(name));
        EXPECT_TRUE(control) << name;
        return control;
    }
    // Types `text` into a cleared Edit1, key by key, as a user does.
    void Type(const QString& text) {
        // Real key events make the text pass through the empty string and each partial input, so
        // the dialog reacts to those stages too; a single setText would skip them.
        QLineEdit* edit = Child<QLineEdit>("Edit1");
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    QColor EditColour(QPalette::ColorRole role) { return Child<QLineEdit>("Edit1")->palette().color(role); }

    OutputSettings output;
    std::unique_ptr<Teinstausgabe> window;
};

// Answers the next modal dialog of type Dialog once it is open.
template <typename Dialog>
void AnswerNextDialog(std::function<void(Dialog&)> answer) {
    // A modal dialog runs its own event loop inside the click that opens it, so code after the
    // click would come too late. The zero timer is queued beforehand and fires in that loop, when
    // the dialog is the active modal widget.
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        answer(*dialog);
    });
}

TEST_F(TeinstausgabeTest, TheEightEncodingsInOrderEachChoosingItsCodeAndKeepIfPossibleNeverEnabled) {
    const std::pair<const char*, int> buttons[] = {
        {"rb_ansi", TextEncoding::Ansi},       {"rb_utf7", TextEncoding::Utf7},       {"rb_utf7ansi", TextEncoding::Utf7Ansi},
        {"rb_utf8", TextEncoding::Utf8},       {"rb_utf16le", TextEncoding::Utf16LE}, {"rb_utf_be", TextEncoding::Utf16BE},
        {"rb_utf32le", TextEncoding::Utf32LE}, {"rb_utf32be", TextEncoding::Utf32BE},
    };
    // UTF-8 is the preset. It is fourth in the list, so another button is checked by the time its
    // turn comes and its click is a real change.
    EXPECT_TRUE(Child<QRadioButton>("rb_utf8")->isChecked());
    EXPECT_FALSE(Child<QRadioButton>("rb_beibehalten")->isEnabled());
    int lastY = -1;
    // The dialog is shown so that the buttons have their laid-out positions before they are
    // clicked and their y values compared.
    window->show();
    for (const auto& [name, code] : buttons) {
        QRadioButton* button = Child<QRadioButton>(name);
        // A radio button reacts on its indicator and label, not on the empty space beside them, so
        // the click goes near the left edge at half height.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
        EXPECT_EQ(output.OutputEncoding, code) << name;
        EXPECT_GT(button->y(), lastY) << name << " lies below the one before";
        lastY = button->y();
    }
    EXPECT_GT(Child<QRadioButton>("rb_beibehalten")->y(), lastY);
}

// The cases build on one another: a refused input is expected to keep the colour of the last
// accepted one. After "#00ff00", both "12345" and "#GGGGGG" still give green.
TEST_F(TeinstausgabeTest, TypingSixHexDigitsSetsTheBackgroundAnythingElseChangesNothing) {
    const struct {
        const char* typed;
        QColor background;
    } cases[] = {
        {"#00ff00", QColor(0, 255, 0)},   // green
        {"12345", QColor(0, 255, 0)},     // five digits: unchanged
        {"#GGGGGG", QColor(0, 255, 0)},   // not hexadecimal: unchanged
        {"C0C0C0", QColor(192, 192, 192)},
        {"##80#8080", QColor(128, 128, 128)},  // every "#" is dropped
        {"#12345G", QColor(128, 128, 128)},    // never six digits on the way: unchanged
    };
    for (const auto& entry : cases) {
        // The colour is taken up while typing: "##80#8080" has six digits only at its last key,
        // and "#12345G" stops at five.
        Type(QString::fromLatin1(entry.typed));
        EXPECT_EQ(QColor::fromRgba(output.Background()), entry.background) << entry.typed;
        // The field shows the chosen background as its own base colour, so it must follow the
        // setting and stay put on refused input.
        EXPECT_EQ(EditColour(QPalette::Base), entry.background) << entry.typed;
        EXPECT_EQ(Child<QLineEdit>("Edit1")->text(), QString::fromLatin1(entry.typed)) << "the typed text stays";
    }
}

// The sum is red plus green plus blue, unweighted. "#FAFA00" gives 250 + 250 + 0 = 500 and just
// gets black text; "#F9FA00" gives 249 + 250 = 499 and gets white.
TEST_F(TeinstausgabeTest, TheTextIsBlackOnColoursSummingTo500OrMoreElseWhite) {
    // The preset white sums to 765, so the dialog starts with black text before a key is typed.
    EXPECT_EQ(Child<QLineEdit>("Edit1")->text(), u"#FFFFFF"_s);
    EXPECT_EQ(EditColour(QPalette::Text), QColor(Qt::black));
    const struct {
        const char* typed;
        QColor text;
    } cases[] = {
        {"#808080", Qt::white},  // 384
        {"#C0C0C0", Qt::black},  // 576
        {"#FA0000", Qt::white},  // 250
        {"#FAFA00", Qt::black},  // 500
        {"#F9FA00", Qt::white},  // 499
    };
    for (const auto& entry : cases) {
        Type(QString::fromLatin1(entry.typed));
        EXPECT_EQ(EditColour(QPalette::Text), entry.text) << entry.typed;
    }
}

TEST_F(TeinstausgabeTest, TheColourDialogStartsAtTheBackgroundAndItsChoiceIsWrittenInUpperCaseHex) {
    // A colour other than the preset white, so that the colour offered shows the dialog starts
    // from the current setting.
    Type(u"#102030"_s);
    QColor offered;
    AnswerNextDialog<QColorDialog>([&offered](QColorDialog& colours) {
        // Read before the new colour is set, or it would hold the answer instead of the starting
        // colour.
        offered = colours.currentColor();
        colours.setCurrentColor(QColor(0xc0, 0xd0, 0xe0));
        colours.accept();
    });
    Child<QPushButton>("BitBtn1")->click();
    EXPECT_EQ(offered, QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(QColor::fromRgba(output.Background()), QColor(0xc0, 0xd0, 0xe0));
    EXPECT_EQ(Child<QLineEdit>("Edit1")->text(), u"#C0D0E0"_s);
    // 192 + 208 + 224 = 624 is above the limit of 500, so a colour from the dialog also turns the
    // text black, as a typed one does.
    EXPECT_EQ(EditColour(QPalette::Text), QColor(Qt::black));

    // Blue is selected before the rejection, so merely having a current colour in the dialog must
    // not change the setting.
    AnswerNextDialog<QColorDialog>([](QColorDialog& colours) {
        colours.setCurrentColor(Qt::blue);
        colours.reject();
    });
    Child<QPushButton>("BitBtn1")->click();
    EXPECT_EQ(QColor::fromRgba(output.Background()), QColor(0xc0, 0xd0, 0xe0)) << "cancelled: nothing changes";
}

// Pictures are written in the font's colour, chosen beside the font.
TEST_F(TeinstausgabeTest, TheTextColourIsChosenBesideTheFontAndLabel3ShowsIt) {
    auto* schriftfarbe = Child<QPushButton>("schriftfarbe");
    ASSERT_TRUE(schriftfarbe);
    EXPECT_EQ(schriftfarbe->text(), u"Schriftfarbe.."_s);
    // Sharing the group box with the font controls is what puts the button beside them.
    EXPECT_EQ(schriftfarbe->parentWidget(), Child<QGroupBox>("GroupBox1"));
    QColor offered;
    AnswerNextDialog<QColorDialog>([&offered](QColorDialog& colours) {
        offered = colours.currentColor();
        colours.setCurrentColor(QColor(0x80, 0x10, 0x20));
        colours.accept();
    });
    schriftfarbe->click();
    // The font colour is preset to black, and the dialog has to start there.
    EXPECT_EQ(offered, QColor(Qt::black));
    EXPECT_EQ(QColor::fromRgba(output.FontColor), QColor(0x80, 0x10, 0x20));
    EXPECT_EQ(Child<QLabel>("Label3")->palette().color(QPalette::WindowText), QColor(0x80, 0x10, 0x20));
    // The font colour and the background are separate settings: choosing one leaves the other at
    // its white preset.
    EXPECT_EQ(QColor::fromRgba(output.Background()), QColor(Qt::white));

    AnswerNextDialog<QColorDialog>([](QColorDialog& colours) {
        colours.setCurrentColor(Qt::blue);
        colours.reject();
    });
    schriftfarbe->click();
    EXPECT_EQ(QColor::fromRgba(output.FontColor), QColor(0x80, 0x10, 0x20)) << "cancelled: nothing changes";
    Language::SetCode(u"en"_s);
    // The button's text has to be switched by Sprache as well, along with the dialog's other
    // texts.
    window->Sprache();
    EXPECT_EQ(schriftfarbe->text(), u"Font Color.."_s);
}

TEST_F(TeinstausgabeTest, TheFontDialogsChoiceBecomesTheOutputFontAndLabel3ShowsIt) {
    QFont offered;
    // Bold and 14 points are set so that more than the family has to survive the way into the
    // settings and the label.
    QFont chosen(u"DejaVu Sans"_s, 14);
    chosen.setBold(true);
    AnswerNextDialog<QFontDialog>([&](QFontDialog& fonts) {
        offered = fonts.currentFont();
        fonts.setCurrentFont(chosen);
        fonts.accept();
    });
    Child<QPushButton>("BitBtn6")->click();
    // "Courier New" as the system resolves it, so the dialog has it in its list.
    EXPECT_EQ(offered.family(), QFontInfo(QFont(u"Courier New"_s)).family());
    QFont outputFont;
    // The settings keep the font as text in the form of QFont::toString, so it is parsed back
    // before its parts are compared.
    ASSERT_TRUE(outputFont.fromString(output.Font));
    EXPECT_EQ(outputFont.family(), chosen.family());
    EXPECT_TRUE(outputFont.bold());
    const QFont shown = Child<QLabel>("Label3")->font();
    EXPECT_EQ(shown.family(), chosen.family());
    EXPECT_EQ(shown.pointSize(), chosen.pointSize());
    EXPECT_TRUE(shown.bold());

    // On rejection the stored string must stay the same as a whole, not just its family.
    AnswerNextDialog<QFontDialog>([](QFontDialog& fonts) { fonts.reject(); });
    Child<QPushButton>("BitBtn6")->click();
    EXPECT_EQ(output.Font, outputFont.toString()) << "cancelled: nothing changes";
}

TEST_F(TeinstausgabeTest, FixedSizeCloseBoxOnTopNotModalAndOkCloses) {
    window->ShowWindow();
    // Waits until the window system has really shown the window before its state is checked.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
    // Equal minimum and maximum sizes are what keep the window from being resized.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->isModal());
    // ShowWindow has to return while the window is still open; a modal loop would hold the case up
    // before this point.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    Child<QPushButton>("Button1")->click();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(TeinstausgabeTest, TheLinkAsksForTheHelpOnEncodings) {
    QSignalSpy wanted(window.get(), &Teinstausgabe::FormatHelpWanted);
    // The label's signal is emitted directly, so no spot inside the link text has to be found and
    // clicked. The dialog just passes the wish on by its own signal.
    Q_EMIT Child<QLabel>("FormatHelp")->linkActivated(u"help"_s);
    EXPECT_EQ(wanted.count(), 1);
}

TEST_F(TeinstausgabeTest, TextsSwitchWithTheLanguageAndBackAndOtherCodesKeepThem) {
    const auto texts = [this] {
        return QStringList{window->windowTitle(), Child<QGroupBox>("GroupBox1")->title(), Child<QLabel>("Label3")->text(),
                           Child<QPushButton>("BitBtn6")->text(), Child<QPushButton>("BitBtn1")->text(),
                           Child<QGroupBox>("GroupBox2")->title(), Child<QRadioButton>("rb_utf7ansi")->text(),
                           Child<QRadioButton>("rb_beibehalten")->text(), Child<QRadioButton>("rb_utf8")->text()};
    };
    // Taken from the window itself, checked once below, then reused to show that switching back
    // restores the same texts.
    const QStringList german = texts();
    EXPECT_EQ(german, (QStringList{u"Ausgabe Einstellungen"_s, u"Ausgabe als Bild"_s, u"Aktuelle Schrift"_s, u"Schrift wählen.."_s,
                                   u"Hintergrundfarbe.."_s, u"Kodierung von Textdateien"_s, u"Unicode UTF-7 als ANSI gespeichert"_s,
                                   u"Wenn möglich, Kodierung übernehmen"_s, u"Unicode UTF-8"_s}));
    Language::SetCode(u"en"_s);
    window->Sprache();
    EXPECT_EQ(texts(), (QStringList{u"Output Settings"_s, u"Output as Image"_s, u"Current Font"_s, u"Choose Font.."_s,
                                    u"Background Color.."_s, u"Coding of Text Files"_s, u"Unicode UTF-7 saved as ANSI"_s,
                                    u"Adopt Coding if possible"_s, u"Unicode UTF-8"_s}));
    // No texts belong to this code, so Sprache leaves the English ones in place rather than
    // falling back to German.
    Language::SetCode(u"xx"_s);
    window->Sprache();
    EXPECT_EQ(texts().first(), u"Output Settings"_s);
    Language::SetCode(u"de"_s);
    window->Sprache();
    EXPECT_EQ(texts(), german);
}

TEST(TeinstausgabeMenu, SavingOptionsOpensTheDialogOverTheProgramsSettings) {
    Program program;
    auto* dialog = program.MainWindow().findChild<Teinstausgabe*>();
    ASSERT_TRUE(dialog);
    // The menu action has to open the dialog that already exists as a child of the main window.
    program.MainWindow().Settings().so->trigger();
    EXPECT_TRUE(dialog->isVisible());
    dialog->findChild<QRadioButton*>(u"rb_utf32be"_s)->click();
    // The click must arrive in the program's own settings object, which shows that the dialog
    // works on it and not on a copy.
    EXPECT_EQ(program.Output().OutputEncoding, TextEncoding::Utf32BE);
}

TEST(TeinstausgabeDesign, BeforeAnyLanguageTheDesignsGermanTextsShow) {
    // Set before the dialog is built, so that no language's texts replace those of the design.
    Language::SetCode(u"xx"_s);
    OutputSettings output;
    Teinstausgabe dialog(output, nullptr);
    EXPECT_EQ(dialog.windowTitle(), u"Ausgabe Einstellungen"_s);
    // The design's wording differs from the German text Sprache sets, "Wenn möglich, Kodierung
    // übernehmen", so this line tells the two sources apart.
    EXPECT_EQ(dialog.findChild<QRadioButton*>(u"rb_beibehalten"_s)->text(), u"Wenn möglich beibehalten"_s);
    // No fixture restores the language here, so the case does it itself.
    Language::SetCode(u"en"_s);
}

}  // namespace
