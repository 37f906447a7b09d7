/*
 * Drives the window that writes the song list as text or as an HTML table through a template with
 * placeholders. A change in the window starts a write, which runs as a store job; its result then
 * goes into the output box, in steps when it is long. The tests therefore wait for the job runner
 * before they read the box, and stop in the middle of a fill where they want to disturb it. A
 * closed window keeps a long output compressed, so the clipboard, saving and showing again are
 * checked against the full text. Saved files are compared byte by byte.
 */
#include "base/background_release.h"
#include "library/song_store.h"
#include "output/output_settings.h"
#include "support/heap_in_use.h"
#include "support/message_boxes.h"
#include "support/nothing_wrong_as_nobody.h"
#include "support/qt_printers.h"
#include "support/temp_tree.h"
#include "text/language.h"
#include "tools/text_export.h"
#include "ui/common/store_job_runner.h"
#include "ui/windows/ttxtexport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each row has the length "3:05", which is what the length placeholder writes. The path is given
// where a filter looks at it.
TWideSong Row(const QString& artistText, const QString& titleText, const QString& pathText = QStringLiteral("/m/x.mp3")) {
    TWideSong song;
    song.Set(artist, artistText);
    song.Set(title, titleText);
    song.Set(length, QStringLiteral("3:05"));
    song.Set(path, pathText);
    return song;
}

// A file that cannot be opened gives a text of its own, so it is not mistaken for an empty one.
QByteArray FileBytes(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The byte order mark at the start of a UTF-8 file.
const QByteArray Utf8Marker("\xEF\xBB\xBF");

// The export window over a store with the rows ('Zaz', 'Eblouie par la
// nuit'), ('Abba', 'Waterloo'), ('Abba', 'Waterloo'); its writes run as
// store jobs of a runner of its own.
class ExportWindow {
public:
    // "Zaz" comes first so that sorting changes the order. The two "Waterloo" rows differ only in
    // the path, so their lines are equal under the default template.
    ExportWindow() {
        store.SongList = {Row("Zaz", "Eblouie par la nuit", "/m/zaz/nuit.mp3"), Row("Abba", "Waterloo", "/m/abba/w1.mp3"),
                          Row("Abba", "Waterloo", "/m/abba/w2.mp3")};
    }

    template <class Control>
    Control* Find(const char* name) const {
        return window.findChild<Control*>(QString::fromLatin1(name));
    }
    QCheckBox* Box(const char* name) const { return Find<QCheckBox>(name); }
    QPushButton* Button(const char* name) const { return Find<QPushButton>(name); }
    QLineEdit* Edit(const char* name) const { return Find<QLineEdit>(name); }
    QComboBox* Template() const { return Find<QComboBox>("formstr"); }
    QPlainTextEdit* OutputBox() const { return Find<QPlainTextEdit>("output"); }

    // The output box once every write asked for has ended.
    QString Output() {
        // The write runs apart from the click that asked for it. Read at once, the box would still
        // hold the previous text.
        jobs.WaitUntilIdle();
        return OutputBox()->toPlainText();
    }
    // Types the template key by key, as a user does.
    void TypeTemplate(const QString& text) {
        // Every key changes the template and, with Auto Update on, starts a write of its own.
        // setEditText makes one change instead.
        Template()->lineEdit()->clear();
        QTest::keyClicks(Template()->lineEdit(), text);
    }
    // The entries of the drop-down list, which need not contain the text being edited.
    QStringList History() const {
        QStringList entries;
        for (int entry = 0; entry < Template()->count(); ++entry) entries << Template()->itemText(entry);
        return entries;
    }
    // Saves through the save dialog, which gets `name`; returns the name it proposed.
    QString SaveAs(const QString& name) {
        QString proposed;
        // Set before the click, so that it fires from the event loop once the dialog is up. It
        // fills a local variable by reference and so has to run before this method returns.
        QTimer::singleShot(0, [&] {
            auto* sd = Find<QFileDialog>("sd");
            ASSERT_TRUE(sd->isVisible());
            // Keeps what follows the last slash. value(0) gives an empty text when the dialog has
            // nothing selected.
            proposed = sd->selectedFiles().value(0).section(u'/', -1);
            sd->selectFile(name);
            // accept is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog*>(sd)->accept();  // as its Save button
        });
        Button("Speichern")->click();
        jobs.WaitUntilIdle();  // the file is written by a store job
        return proposed;
    }

    SongStore store;
    TTextExport textExport;
    OutputSettings outputSettings;
    QWidget mainWindow;
    QProgressBar bar;
    StoreJobRunner jobs{bar, mainWindow};
    // Built from the members above, so it comes last and is destroyed first.
    Ttxtexport window{store, textExport, outputSettings, jobs, nullptr};
};

// Tests with one window use the inherited one. Those that go through a table create an
// ExportWindow for each case, so that no case inherits the changes of another.
class TtxtexportTest : public ::testing::Test, public ExportWindow {
protected:
    TtxtexportTest() { Language::SetCode(QStringLiteral("en")); }
    // Restores English for the next fixture, whose window is built before its constructor body
    // sets the code.
    ~TtxtexportTest() override { Language::SetCode(QStringLiteral("en")); }
};

TEST_F(TtxtexportTest, StartsWithTheDefaultTemplateCollapsedSectionsAndTheStartOptions) {
    EXPECT_EQ(window.objectName(), u"txtexport");
    EXPECT_EQ(window.windowTitle(), u"Export as Text/HTML Table");
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(Template()->currentText(), u"%artist% - %title%");
    // The list starts with the tab-separated template only; the default template stands in the
    // edit field without being an entry.
    EXPECT_EQ(History(), (QStringList{"%artist%%tab%%title%%tab%%length%%tab%%album%%tab%%track%%tab%%year%%tab%%genre%"}));
    EXPECT_EQ(Edit("edtxt")->text(), u" - ");
    for (const char* box : {"cb_einghilfe", "cb_filter", "cb_suchen", "cb_html", "cb_einst", "rb_alle", "cb_doppeltweg",
                            "s_laenge", "s_track", "s_jahr", "s_genre", "s_datei"}) {
        EXPECT_FALSE(Box(box)->isChecked()) << box;
    }
    for (const char* box : {"cb_sort", "cb_autodel", "cb_leereweg", "cb_autoupdate", "cb_nullen", "s_interpret", "s_titel", "s_album"}) {
        EXPECT_TRUE(Box(box)->isChecked()) << box;
    }
    // Creating the window writes nothing, although Auto Update is on.
    EXPECT_TRUE(Output().isEmpty());

    // Each section's check box opens and closes the rest of it.
    window.show();
    struct Section { const char* box; const char* inside; };
    const Section sections[] = {{"cb_einghilfe", "Button12"}, {"cb_filter", "sw"}, {"cb_suchen", "s_nach"}, {"cb_einst", "cb_sort"}};
    for (const Section& section : sections) {
        QWidget* inside = Find<QWidget>(section.inside);
        // isVisible is false for a control in a hidden window whatever its section does, so the
        // window is shown before the sections are tried.
        EXPECT_FALSE(inside->isVisible()) << section.box;
        Box(section.box)->click();
        EXPECT_TRUE(inside->isVisible()) << section.box;
        Box(section.box)->click();
        EXPECT_FALSE(inside->isVisible()) << section.box;
    }
}

TEST_F(TtxtexportTest, TheExampleThroughTheWindowWithAutoUpdateOnEveryKey) {
    // German placeholders work while the language is English.
    TypeTemplate(QStringLiteral("%123%. %interpret% - %titel%"));
    EXPECT_EQ(Output(), u"1. Abba - Waterloo\n2. Abba - Waterloo\n3. Zaz - Eblouie par la nuit\n");
    EXPECT_TRUE(History().contains(u"%123%. %interpret% - %titel%"));
    // Doubles are dropped before the lines are numbered: with "1. " and "2. " in front, the two
    // Abba lines would differ and both stay. Zaz moves up from 3 to 2.
    Box("cb_doppeltweg")->click();
    EXPECT_EQ(Output(), u"1. Abba - Waterloo\n2. Zaz - Eblouie par la nuit\n");
    // The written text ends every line with CR LF.
    EXPECT_EQ(textExport.Output, u"1. Abba - Waterloo\r\n2. Zaz - Eblouie par la nuit\r\n");
}

TEST_F(TtxtexportTest, EveryListedChangeWritesAtOnce) {
    // The change is applied to a fresh window with the default template and sorting on. The output
    // is the whole text of the box afterwards.
    struct Case {
        const char* what;
        std::function<void(ExportWindow&)> change;
        const char* output;
    };
    const Case cases[] = {
        {"a placeholder button adds its caption", [](ExportWindow& w) { w.Button("Button4")->click(); },
         "Abba - Waterloo3:05\nAbba - Waterloo3:05\nZaz - Eblouie par la nuit3:05\n"},
        {"Text Hinzufügen adds edtxt", [](ExportWindow& w) { w.Button("Button9")->click(); },
         "Abba - Waterloo - \nAbba - Waterloo - \nZaz - Eblouie par la nuit - \n"},
        {"the filter word", [](ExportWindow& w) {
             w.Box("cb_filter")->click();
             // "zA" finds "Zaz", so the filter ignores case.
             QTest::keyClicks(w.Edit("sw"), QStringLiteral("zA"));
         }, "Zaz - Eblouie par la nuit\n"},
        {"a filter column box", [](ExportWindow& w) {
             w.Box("cb_filter")->click();
             // "nuit" stands in the title, and in a path that is not searched by default. Once the
             // title's box is off no column matches, and the output is empty.
             w.Edit("sw")->setText(QStringLiteral("nuit"));
             w.Box("s_titel")->click();
         }, ""},
        {"Alle/Keine Markieren", [](ExportWindow& w) {
             w.Box("cb_filter")->click();
             // "/abba/" occurs only in the paths. The box that marks all columns adds the path to
             // the search and lets the two Abba rows through.
             w.Edit("sw")->setText(QStringLiteral("/abba/"));
             w.Box("rb_alle")->click();
         }, "Abba - Waterloo\nAbba - Waterloo\n"},
        {"find and replace", [](ExportWindow& w) {
             w.Box("cb_suchen")->click();
             w.Edit("s_nach")->setText(QStringLiteral("Abba"));
             // Each key of the replacement writes again, so the box passes through "A", "AB" and
             // "ABB" before the expected text.
             QTest::keyClicks(w.Edit("s_ers"), QStringLiteral("ABBA"));
         }, "ABBA - Waterloo\nABBA - Waterloo\nZaz - Eblouie par la nuit\n"},
        {"Liste Sortieren off", [](ExportWindow& w) { w.Box("cb_sort")->click(); },
         "Zaz - Eblouie par la nuit\nAbba - Waterloo\nAbba - Waterloo\n"},
        {"an HTML table", [](ExportWindow& w) { w.Box("cb_html")->click(); },
         "<table>\n<tr><td>Abba - Waterloo</td></tr>\n<tr><td>Abba - Waterloo</td></tr>\n<tr><td>Zaz - Eblouie par la nuit</td></tr>\n"
         "</table>\n"},
        {"empty lines kept", [](ExportWindow& w) {
             w.Box("cb_leereweg")->click();
             // The template is cleared and then gets only the number placeholder from "Button10",
             // so a line consists of nothing but its number.
             w.Button("Button12")->click();
             w.Button("Button10")->click();
         }, "1\n2\n3\n"},
        {"no leading zeros", [](ExportWindow& w) {
             // Seven rows "A - B" are added to the three, because ten rows are the fewest with
             // numbers of different lengths. The numbers follow the sorted rows: as finished
             // texts, "10Zaz" would come before "1A".
             w.store.SongList.resize(10, Row("A", "B"));
             w.Box("cb_nullen")->click();
             w.Button("Button12")->click();
             w.Button("Button10")->click();
             w.Button("Button1")->click();
         }, "1A\n2A\n3A\n4A\n5A\n6A\n7A\n8Abba\n9Abba\n10Zaz\n"},
    };
    for (const Case& c : cases) {
        // A new window for each case keeps templates and options from adding up.
        ExportWindow w;
        c.change(w);
        EXPECT_EQ(w.Output(), QString::fromUtf8(c.output)) << c.what;
    }
}

TEST_F(TtxtexportTest, WithoutAutoUpdateOnlyWriteAndEnterWrite) {
    Box("cb_autoupdate")->click();
    TypeTemplate(QStringLiteral("%titel%"));
    // A changed option is held back in the same way as a changed template.
    Box("cb_sort")->click();
    EXPECT_TRUE(Output().isEmpty());
    Button("Schreiben")->click();
    EXPECT_EQ(Output(), u"Eblouie par la nuit\nWaterloo\nWaterloo\n");
    Button("DelOutput")->click();
    EXPECT_TRUE(Output().isEmpty());
    // Enter writes even though Auto Update is off. The output was deleted just before, so the text
    // that comes back is from this write.
    QTest::keyClick(Template()->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(Output(), u"Eblouie par la nuit\nWaterloo\nWaterloo\n");
    EXPECT_EQ(Template()->currentText(), u"%titel%") << "Enter adds no item of its own";
}

TEST_F(TtxtexportTest, AlleLoeschenEmptiesTemplateAndOutputWithoutWriting) {
    // The output is filled and checked first, as an empty box would make the later check
    // meaningless.
    Button("Schreiben")->click();
    ASSERT_FALSE(Output().isEmpty());
    Button("Button12")->click();
    EXPECT_TRUE(Template()->currentText().isEmpty());
    EXPECT_TRUE(Output().isEmpty());
    // Without Auto Update the output stays.
    TypeTemplate(QStringLiteral("%titel%"));
    // Switched off only after the typing, so the writes the keys asked for still take place. Their
    // text is what the box must keep when the template is cleared.
    Box("cb_autoupdate")->click();
    Button("Button12")->click();
    EXPECT_TRUE(Template()->currentText().isEmpty());
    EXPECT_EQ(Output(), u"Eblouie par la nuit\nWaterloo\nWaterloo\n");
}

TEST_F(TtxtexportTest, OnlyTheNewestWriteIsShown) {
    // Each key writes; the writes that come before the last one show nothing.
    TypeTemplate(QStringLiteral("%interpret%/%titel%"));
    EXPECT_EQ(Output(), u"Abba/Waterloo\nAbba/Waterloo\nZaz/Eblouie par la nuit\n");
    // A write still running when the list is deleted does not refill it.
    Button("Schreiben")->click();
    // Clicked directly after the write was asked for, with no waiting between, so the result must
    // be dropped if it arrives later.
    Button("DelOutput")->click();
    EXPECT_TRUE(Output().isEmpty());
}

TEST_F(TtxtexportTest, ALongOutputFillsTheBoxInStepsThatANewerTextOrAClearEnds) {
    // Enough lines for several steps of the fill.
    constexpr int rows = 50'000;
    // The middle step runs while the box is only partly filled. The output is what the box must
    // hold once everything has settled.
    struct Case {
        const char* what;
        std::function<void(ExportWindow&)> during;
        QString output;
    };
    const Case cases[] = {
        {"a newer write", [](ExportWindow& w) {
             // Changes the template in one step and so starts one write. The loop below it hands
             // over posted events but fires no timers.
             w.Template()->setEditText(QStringLiteral("%titel%"));
             // Its result comes in before any further step of the running fill.
             while (w.jobs.Busy()) QCoreApplication::sendPostedEvents();
         }, QStringLiteral("Waterloo\n").repeated(rows)},
        {"Liste Löschen", [](ExportWindow& w) { w.Button("DelOutput")->click(); }, QString()},
        {"Alles Löschen", [](ExportWindow& w) { w.Button("Button12")->click(); }, QString()},
    };
    for (const Case& c : cases) {
        ExportWindow w;
        w.store.SongList.assign(rows, Row("Abba", "Waterloo"));
        // The box is read-only while it is being filled, so the loop below stops as soon as the
        // fill has begun.
        w.Button("Schreiben")->click();
        while (!w.OutputBox()->isReadOnly()) QCoreApplication::processEvents();
        // A line takes 16 characters, 15 of text and the line end. Fewer than 50,000 * 16 =
        // 800,000 in the box means that the fill is still under way.
        EXPECT_LT(w.OutputBox()->document()->characterCount(), rows * 16) << c.what << ": filled at once";
        // What goes to the clipboard meanwhile is the whole output.
        w.Button("Button14")->click();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Abba - Waterloo\r\n").repeated(rows)) << c.what;
        c.during(w);
        EXPECT_EQ(w.Output(), c.output) << c.what;
        // However the fill ends, the box has to accept typing again, with the cursor at the start
        // of the text.
        EXPECT_FALSE(w.OutputBox()->isReadOnly()) << c.what;
        EXPECT_EQ(w.OutputBox()->textCursor().position(), 0) << c.what;
    }
}

// A closed window is only hidden: a long output leaves its box meanwhile,
// kept as text, and is there again when the window shows.
TEST_F(TtxtexportTest, ALongOutputLeavesTheBoxOfAClosedWindowAndComesBack) {
    constexpr int rows = 20'000;
    const QString written = QStringLiteral("Abba - Waterloo\n").repeated(rows);
    // The function brings the box into the state in which the window is closed. The output is
    // expected from the clipboard while closed and from the box after showing.
    struct Case {
        const char* what;
        std::function<void(ExportWindow&)> beforeClosing;
        QString output;
    };
    const Case cases[] = {
        {"as written", [](ExportWindow& w) { w.Output(); }, written},
        {"edited by hand", [](ExportWindow& w) {
             w.Output();
             // The written text already ends with a line end and appendPlainText starts another
             // paragraph, so an empty line stands before "typed".
             w.OutputBox()->appendPlainText(QStringLiteral("typed"));
         }, written + QStringLiteral("\ntyped")},
        {"closed while it fills", [](ExportWindow& w) {
             while (!w.OutputBox()->isReadOnly()) QCoreApplication::processEvents();
         }, written},
    };
    for (const Case& c : cases) {
        ExportWindow w;
        w.store.SongList.assign(rows, Row("Abba", "Waterloo"));
        w.window.show();
        w.Button("Schreiben")->click();
        c.beforeClosing(w);
        w.window.close();
        // An empty document still counts one character, its closing paragraph mark.
        EXPECT_LE(w.OutputBox()->document()->characterCount(), 1) << c.what;
        w.Button("Button14")->click();
        // The clipboard gets CR LF while the box uses LF alone. Taking out the CR lets one
        // expected text serve both.
        EXPECT_EQ(QGuiApplication::clipboard()->text().remove(u'\r'), c.output) << c.what;
        w.window.show();
        EXPECT_EQ(w.Output(), c.output) << c.what;
        EXPECT_FALSE(w.OutputBox()->isReadOnly()) << c.what;
    }
}

// The text a closed window keeps compressed is the text it had, to the
// unit, whatever happens before it shows again.
TEST_F(TtxtexportTest, TheKeptTextOfAClosedWindowComesBackExactly) {
    TempTree tree;
    constexpr int rows = 10'000;
    // Half of a surrogate pair without the other half. It is no valid character, and a way through
    // UTF-8 would replace it, so it shows whether the text is kept unit by unit.
    const char16_t loneSurrogate[] = {u'X', 0xD83D};
    // The length is passed along because the array has no terminating zero.
    const QString odd = QString(reinterpret_cast<const QChar*>(loneSurrogate), 2);
    struct Case {
        const char* what;
        // Runs after the window is closed and its text compressed. It receives the clipboard text
        // taken while the window was still open.
        std::function<void(ExportWindow&, const QString& written)> whileClosed;
        bool emptied;
    };
    const Case cases[] = {
        {"Zwischenablage", [](ExportWindow& w, const QString& written) {
             w.Button("Button14")->click();
             EXPECT_EQ(QGuiApplication::clipboard()->text(), written);
         }, false},
        {"Liste Speichern", [&tree](ExportWindow& w, const QString& written) {
             w.SaveAs(tree.Abs(QStringLiteral("closed.txt")));
             QString error;
             // The same text saved directly from the uncompressed copy, with the same settings, is
             // the measure for the file that the closed window writes.
             ASSERT_TRUE(SaveExport(written, tree.Abs(QStringLiteral("expected.txt")), false, w.outputSettings, &error));
             EXPECT_EQ(FileBytes(tree.Abs(QStringLiteral("closed.txt"))), FileBytes(tree.Abs(QStringLiteral("expected.txt"))));
         }, false},
        {"shown and closed again before it came back", [](ExportWindow& w, const QString&) {
             // No event is handled between showing and closing, so the second close meets a text
             // that is still on its way back into the box.
             w.window.show();
             w.window.close();
             w.jobs.WaitUntilIdle();
         }, false},
        {"Liste Löschen", [](ExportWindow& w, const QString&) { w.Button("DelOutput")->click(); }, true},
    };
    for (const char* language : {"de", "en"}) {
        Language::SetCode(QString::fromLatin1(language));
        for (const Case& c : cases) {
            ExportWindow w;
            // Sets up the default template in the current language. "%interpret% - %titel%" and
            // "%artist% - %title%" give the same lines, so one expected text serves both
            // languages.
            w.window.LocalSpr();
            w.store.SongList.assign(rows, Row(QStringLiteral("Zoë Straße"), QStringLiteral("Ça va für dich ") + odd));
            w.window.show();
            w.Button("Schreiben")->click();
            const QString shown = w.Output();
            // Taken while the window is open, this is the reference for every later comparison.
            // The check after it makes sure that the lone surrogate reached the clipboard.
            w.Button("Button14")->click();
            const QString written = QGuiApplication::clipboard()->text();
            ASSERT_EQ(written, (QStringLiteral("Zoë Straße - Ça va für dich ") + odd + QStringLiteral("\r\n")).repeated(rows)) << language;
            w.window.close();
            w.jobs.WaitUntilIdle();  // the kept text is compressed
            c.whileClosed(w, written);
            w.window.show();
            EXPECT_EQ(w.Output(), c.emptied ? QString() : shown) << language << ": " << c.what;
            // A deleted output leaves no text for the clipboard to be compared with.
            if (c.emptied) continue;
            w.Button("Button14")->click();
            EXPECT_EQ(QGuiApplication::clipboard()->text(), written) << language << ": " << c.what;
        }
    }
}

// A write that ends while the window is closed is kept compressed as well,
// with no whole copy of it beside.
TEST_F(TtxtexportTest, AWriteThatEndsWhileTheWindowIsClosedIsKeptCompressed) {
    constexpr int rows = 300'000;
    store.SongList.assign(rows, Row(QStringLiteral("Abba"), QStringLiteral("Waterloo")));
    window.show();
    Button("Schreiben")->click();
    // Closed while the box fills.
    while (!OutputBox()->isReadOnly()) QCoreApplication::processEvents();
    // The fill is broken off by the close, so the window has to keep the rest of the text as well
    // as the part already in the box.
    window.close();
    jobs.WaitUntilIdle();
    // Memory handed over to be released in the background would still count as used. Waiting
    // before both measurements keeps it out of the comparison.
    WaitForBackgroundReleases();
    // The starting point includes the first output in its compressed form. A line of the next one
    // has 17 units of two bytes, so 300,000 lines would add about 10.2 MB uncompressed.
    const size_t closed = HeapInUse();
    // Auto Update writes.
    Template()->setEditText(QStringLiteral("%titel% - %interpret%"));
    jobs.WaitUntilIdle();
    WaitForBackgroundReleases();
    // Whole, the text would take 10 MB; other work of the window moves the
    // heap by a megabyte or two.
    EXPECT_LT(HeapInUse(), closed + 4'000'000);
    // The window has not been shown again, so the full text comes from the compressed copy, and it
    // is the newer output.
    Button("Button14")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Waterloo - Abba\r\n").repeated(rows));
}

TEST_F(TtxtexportTest, OpeningFromTheMenuWritesFirst) {
    // Nothing has been written before this, so the lines come from the opening itself.
    window.Open();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(Output(), u"Abba - Waterloo\nAbba - Waterloo\nZaz - Eblouie par la nuit\n");
    // With Auto Update off the second opening writes nothing, and the added song is missing from
    // the output.
    store.SongList.push_back(Row("Cher", "Believe"));
    Box("cb_autoupdate")->click();
    window.Open();
    EXPECT_EQ(Output(), u"Abba - Waterloo\nAbba - Waterloo\nZaz - Eblouie par la nuit\n");
}

TEST_F(TtxtexportTest, HtmlTablesAddUpWhenTheOldListIsKept) {
    store.SongList.resize(1);
    Box("cb_autodel")->click();
    Box("cb_html")->click();
    // The click on the HTML box has already started a write. It must finish here, or the next one
    // would replace it and only one table would appear.
    Output();
    Button("Schreiben")->click();
    EXPECT_EQ(Output(), u"<table>\n<tr><td>Zaz - Eblouie par la nuit</td></tr>\n</table>\n"
                        u"<table>\n<tr><td>Zaz - Eblouie par la nuit</td></tr>\n</table>\n");
}

TEST_F(TtxtexportTest, TheClipboardGetsTheOutputAsText) {
    Button("Schreiben")->click();
    Output();
    // The box is edited after the write, so the clipboard has to take its text from there. Each LF
    // becomes CR LF, also around the empty line before "typed".
    OutputBox()->appendPlainText(QStringLiteral("typed"));
    Button("Button14")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Abba - Waterloo\r\nAbba - Waterloo\r\nZaz - Eblouie par la nuit\r\n\r\ntyped");
}

TEST_F(TtxtexportTest, SaveNamesGetTheMissingExtension) {
    TempTree tree;
    // The chosen name is what the user enters, the proposed one what the dialog offered, and the
    // written one the file that must exist afterwards.
    struct Case {
        const char* language;
        bool html;
        const char* chosen;
        const char* proposed;
        const char* written;
    };
    const Case cases[] = {
        {"en", false, "Liste", "Music List.txt", "Liste.txt"},
        {"de", false, "a.txt", "Musikliste.txt", "a.txt"},
        {"de", true, "Liste.HTM", "Musikliste.htm", "Liste.HTM.htm"},
        {"en", true, "x.html", "Music List.htm", "x.html"},
    };
    for (const Case& c : cases) {
        ExportWindow w;
        // Set after the window was built, so the proposed name has to follow the language at the
        // moment of saving.
        Language::SetCode(QString::fromLatin1(c.language));
        if (c.html) w.Box("cb_html")->click();
        w.Button("Schreiben")->click();
        w.Output();
        // "Liste" gets ".txt", while "a.txt" and "x.html" stay. The ending is compared with its
        // case, so "Liste.HTM" becomes "Liste.HTM.htm".
        EXPECT_EQ(w.SaveAs(tree.Abs(QString::fromLatin1(c.chosen))), QString::fromUtf8(c.proposed)) << c.chosen;
        const QByteArray lines = c.html ? "<table>\r\n<tr><td>Abba - Waterloo</td></tr>\r\n<tr><td>Abba - Waterloo</td></tr>\r\n"
                                          "<tr><td>Zaz - Eblouie par la nuit</td></tr>\r\n</table>\r\n"
                                        : "Abba - Waterloo\r\nAbba - Waterloo\r\nZaz - Eblouie par la nuit\r\n";
        // The file starts with the byte order mark and has CR LF line ends, although the box shows
        // LF.
        EXPECT_EQ(FileBytes(tree.Abs(QString::fromLatin1(c.written))), Utf8Marker + lines) << c.chosen;
    }
    Language::SetCode(QStringLiteral("en"));

    // A last line typed by hand is ended too; the output's encoding is used.
    outputSettings.OutputEncoding = 1200;
    // Replaces the whole output with a single line that has no end of its own.
    OutputBox()->setPlainText(QStringLiteral("hand"));
    SaveAs(tree.Abs(QStringLiteral("typed")));
    // Two bytes of mark and six units of two bytes, low byte first: h, a, n, d, CR, LF. The length
    // of 14 is given because the text contains zero bytes.
    EXPECT_EQ(FileBytes(tree.Abs(QStringLiteral("typed.txt"))), QByteArray("\xFF\xFEh\0a\0n\0d\0\r\0\n\0", 14));
}

TEST_F(TtxtexportTest, AnExportSavedAsAPicture) {
    TempTree tree;
    Button("Schreiben")->click();
    Output();
    // The ending ".jpg" selects a picture, so no ".txt" is added to the name.
    SaveAs(tree.Abs(QStringLiteral("list.txt.jpg")));
    // These three bytes begin a JPEG file, which tells it from a text saved under that name.
    EXPECT_TRUE(FileBytes(tree.Abs(QStringLiteral("list.txt.jpg"))).startsWith("\xFF\xD8\xFF"));
}

TEST_F(TtxtexportTest, LongOrUnbalancedTemplatesEndAndWriteTheirLiteralText) {
    store.SongList.resize(1);
    const QString literal = QString(10000, u'%');
    // Ten thousand percent signs hold no placeholder and have to come out unchanged.
    Template()->setEditText(literal);
    EXPECT_EQ(Output(), literal + u'\n');
    // "%interpret" lacks its closing sign, and the next sign in the text opens the following
    // "%titel%". That one must still be replaced, so the open placeholder may not take the sign
    // for its own.
    const QString mixed = QStringLiteral("[%titel%|%interpret]").repeated(600);
    Template()->setEditText(mixed);
    EXPECT_EQ(Output(), QStringLiteral("[Eblouie par la nuit|%interpret]").repeated(600) + u'\n');
    EXPECT_TRUE(History().contains(mixed));
}

TEST_F(TtxtexportTest, TextsSwitchWithTheLanguageAndTheTemplateStartsAgain) {
    // Leaves an output and a template that differ from the defaults, so that the loop can show the
    // first staying and the second being replaced.
    TypeTemplate(QStringLiteral("%titel%"));
    Output();
    struct Text { const char* name; const char* german; const char* english; };
    const Text texts[] = {
        {"Button1", "%interpret%", "%artist%"}, {"Button2", "%titel%", "%title%"}, {"Button4", "%länge%", "%length%"},
        {"Button7", "%jahr%", "%year%"}, {"Button8", "%pfad%", "%path%"}, {"Button11", "%dateiname%", "%filename%"},
        {"Button12", "Alles Löschen", "Delete All"}, {"Button9", "Text Hinzufügen", "Text Hinzufügen"},
        {"cb_einghilfe", "Eingabehilfe", "Input Assistance"}, {"cb_filter", "Filter verwenden", "Use Filter"},
        {"Label3", "Suche nach:", "Search For:"}, {"s_laenge", "Länge", "Length"}, {"s_datei", "Pfad", "Path"},
        {"rb_alle", "Alle/Keine Markieren", "Select All/None"}, {"cb_suchen", "Suchen und Ersetzen", "Find and Replace"},
        {"Label1", "Suchen nach:", "Search For:"}, {"Label2", "Ersetzen mit:", "Replace With:"},
        {"cb_html", "HTML Tabelle erstellen", "Create HTML Table"}, {"cb_einst", "Einstellungen anzeigen", "Show Settings"},
        {"cb_sort", "Liste Sortieren", "Sort List"}, {"cb_autodel", "Alte Liste überschreiben", "Replace old List"},
        {"cb_doppeltweg", "Doppelte Einträge entfernen", "Remove Double Items"},
        {"cb_leereweg", "Leere Einträge entfernen", "Remove empty Items"}, {"cb_autoupdate", "Automatisches Update", "Auto Update"},
        {"cb_nullen", "Führende Nullen bei %123%", "Left-Hand Zeros at %123%"}, {"DelOutput", "Liste Löschen", "Delete List"},
        {"Button14", "Zwischenablage", "Copy to Clipboard"}, {"Schreiben", "Liste Schreiben", "Write List"},
        {"Speichern", "Liste Speichern", "Save List"},
    };
    // Labels and buttons share no base class with a text method, so a label of that name is tried
    // before a button.
    const auto caption = [&](const char* name) {
        if (auto* label = Find<QLabel>(name)) return label->text();
        return Find<QAbstractButton>(name)->text();
    };
    for (const char* code : {"de", "en"}) {
        const bool german = QByteArray(code) == "de";
        Language::SetCode(QString::fromLatin1(code));
        window.LocalSpr();
        EXPECT_EQ(window.windowTitle(), german ? u"Export als Text/HTML Tabelle" : u"Export as Text/HTML Table");
        for (const Text& text : texts) EXPECT_EQ(caption(text.name), QString::fromUtf8(german ? text.german : text.english)) << text.name;
        EXPECT_EQ(Template()->currentText(), german ? u"%interpret% - %titel%" : u"%artist% - %title%");
        // The list is replaced and not extended: the typed template and the entry of the other
        // language are gone.
        EXPECT_EQ(History(), QStringList{german ? QStringLiteral("%interpret%%tab%%titel%%tab%%länge%%tab%%album%%tab%%track%%tab%%jahr%%tab%%genre%")
                                                : QStringLiteral("%artist%%tab%%title%%tab%%length%%tab%%album%%tab%%track%%tab%%year%%tab%%genre%")});
        // The entries are held by the export object too, and both copies must agree after the
        // switch.
        EXPECT_EQ(textExport.TemplateHistory, History());
        // The switch itself writes nothing: the output of "%titel%" stays.
        EXPECT_EQ(Output(), u"Eblouie par la nuit\nWaterloo\nWaterloo\n");
    }
    Language::SetCode(QStringLiteral("fr"));
    window.LocalSpr();
    EXPECT_EQ(Button("Schreiben")->text(), u"Write List") << "an unknown code changes nothing";
}

// As a user whom permissions stop (root writes anywhere): what a save into
// a read-only folder got wrong; empty when the message named the file and
// the reason and the output stayed.
QString SaveIntoAReadOnlyFolder() {
    TempTree tree;
    const QString folder = tree.MakeDir(QStringLiteral("readonly"));
    // Without the write permission the owner can enter and list the folder but cannot create a
    // file in it.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    ExportWindow w;
    w.Button("Schreiben")->click();
    const QString written = w.Output();
    QString message;
    // Arranged before saving, since the error message comes up during SaveAs.
    CloseMessageBox(&message);
    w.SaveAs(folder + QStringLiteral("/list"));
    // The write permission is given back before the folder is cleaned up, as its removal may
    // depend on it.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QString wrong;
    // The name was entered without an ending, so the message has to show the full name with
    // ".txt".
    const QString file = folder + QStringLiteral("/list.txt");
    if (!message.contains(file) || !message.contains(u"Permission denied")) wrong += QStringLiteral("message: %1\n").arg(message);
    // An empty output is reported as well, because two empty texts would be equal and prove
    // nothing.
    if (written.isEmpty() || w.Output() != written) wrong += QStringLiteral("output: %1\n").arg(w.Output());
    if (QFile::exists(file)) wrong += QStringLiteral("a file was written\n");
    return wrong;
}

// Uses no fixture, as the function creates its own folder and window and reports through the text
// it returns.
TEST(TtxtexportSave, AReadOnlyFolderShowsTheFileAndTheReasonAndKeepsTheOutput) { ExpectNothingWrongAsNobody(SaveIntoAReadOnlyFolder); }

}  // namespace
