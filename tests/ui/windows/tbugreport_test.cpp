/*
 * Tests the German and the English bug report windows: which one the menus open, what the copy
 * button puts on the clipboard, and which texts they carry. The first test goes through a whole
 * Program and triggers the actions; the others build both windows without a parent and treat them
 * alike through a common base class. The clipboard and the language code are shared by the whole
 * process, so the clipboard is cleared before each copy and the code is set back to English.
 */
#include "support/qt_printers.h"
#include "text/language.h"
#include "ui/main/file_menu.h"
#include "ui/main/help_menu.h"
#include "ui/main/tprog.h"
#include "ui/program.h"
#include "ui/windows/tbugreport_de.h"
#include "ui/windows/tbugreport_en.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QTextBrowser>

#include <gst/gst.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(Tbugreport, TheMenuItemsOpenTheGermanWindowForDeAndTheEnglishOneForEveryOtherCode) {
    for (const char* code : {"de", "en", "xx"}) {
        Language::SetCode(QString::fromLatin1(code));
        Program program;
        // Found by type alone: both windows exist under every code, and the code decides only
        // which of them an item shows.
        auto* german = program.MainWindow().findChild<Tbugreport_de*>();
        auto* english = program.MainWindow().findChild<Tbugreport_en*>();
        ASSERT_TRUE(german && english);
        for (QAction* item : {program.MainWindow().File().m_bug, program.MainWindow().Help().m_bug_i}) {
            // Both are hidden before each item, or a window left open by the first item would pass
            // for one opened by the second.
            german->hide();
            english->hide();
            item->trigger();
            const bool isGerman = QString::fromLatin1(code) == u"de"_s;
            EXPECT_EQ(german->isVisible(), isGerman) << code << " " << item->objectName().toStdString();
            EXPECT_EQ(english->isVisible(), !isGerman) << code << " " << item->objectName().toStdString();
        }
    }
    Language::SetCode(u"en"_s);
}

TEST(Tbugreport, CopyPutsAReportSkeletonWithTheVersionsOnTheClipboard) {
    gchar* gstreamer = gst_version_string();
    // The string ends in the version after a space, so its last word is the bare number to look
    // for. It was allocated for the caller, hence g_free once it is copied.
    const QString gstreamerVersion = QString::fromUtf8(gstreamer).section(u' ', -1);
    g_free(gstreamer);
    Tbugreport_de german(nullptr);
    Tbugreport_en english(nullptr);
    for (BugReportWindow* window : std::initializer_list<BugReportWindow*>{&german, &english}) {
        QGuiApplication::clipboard()->clear();
        window->ShowWindow();
        auto* copied = window->findChild<QLabel*>(u"Copied"_s);
        // Asks for the label's own hidden flag, which does not depend on whether the window around
        // it is shown.
        EXPECT_TRUE(copied->isHidden());
        window->findChild<QPushButton*>(u"CopyReport"_s)->click();
        const QString report = QGuiApplication::clipboard()->text();
        EXPECT_TRUE(report.contains(u"Tunebarrow: "_s + QStringLiteral(TUNEBARROW_VERSION))) << report.toStdString();
        EXPECT_TRUE(report.contains(u"Qt: "_s + QString::fromLatin1(qVersion())));
        EXPECT_TRUE(report.contains(u"GStreamer: "_s + gstreamerVersion));
        EXPECT_TRUE(report.contains(QSysInfo::kernelVersion()));
        // The copied text is exactly the skeleton, so the version lines found above hold for
        // ReportSkeleton() too.
        EXPECT_EQ(report, window->ReportSkeleton());
        EXPECT_FALSE(copied->isHidden());
        EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
        window->findChild<QPushButton*>(u"OK"_s)->click();
        EXPECT_FALSE(window->isVisible());
    }
    EXPECT_TRUE(german.ReportSkeleton().startsWith(u"Fehlerbericht"_s));
    EXPECT_TRUE(english.ReportSkeleton().startsWith(u"Tunebarrow fault report"_s));
}

TEST(Tbugreport, EachWindowSpeaksItsOwnLanguageAndLinksNowhereOutside) {
    Tbugreport_de german(nullptr);
    Tbugreport_en english(nullptr);
    EXPECT_EQ(german.windowTitle(), u"Fehler oder Verbesserung melden"_s);
    EXPECT_EQ(english.windowTitle(), u"Report Bug or Improvement"_s);
    EXPECT_EQ(german.findChild<QPushButton*>(u"CopyReport"_s)->text(), u"Bericht kopieren"_s);
    EXPECT_EQ(english.findChild<QPushButton*>(u"CopyReport"_s)->text(), u"Copy Report"_s);
    for (const QWidget* window : {static_cast<QWidget*>(&german), static_cast<QWidget*>(&english)}) {
        // Markdown keeps the target of a link, which plain text would drop, so an address behind
        // harmless link text is found as well.
        const QString text = window->findChild<QTextBrowser*>(u"Text"_s)->toMarkdown();
        for (const char* outside : {"http", "www.", "://", "mailto:"}) EXPECT_FALSE(text.contains(QString::fromLatin1(outside))) << outside;
    }
}

}  // namespace
