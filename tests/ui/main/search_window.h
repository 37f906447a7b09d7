#pragma once

// The main window of a whole program with a few songs, for the tests of the
// search bar, the options panel and window and the quick searches.
#include "library/song_store.h"
#include "search/song_rows.h"
#include "search/song_search.h"
#include "text/language.h"
#include "ui/main/tprog.h"
#include "ui/program.h"
#include "ui/windows/tsuchopt.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>

// A control's text in German and in English.
struct LanguageTexts {
    const char* name;
    const char* german;
    const char* english;
};

class SearchWindow : public ::testing::Test {
protected:
    SearchWindow() {
        Language::SetCode(QStringLiteral("en"));
        program = std::make_unique<Program>();
        prog = &program->MainWindow();
        prog->show();
        window = &program->SearchOptionsWindow();
        bar = Child<QWidget>(*prog, "pa_suche");
        panel = Child<QWidget>(*prog, "pa_suchopt");
        suchwort = Child<QLineEdit>(*bar, "suchwort");
        lv = Child<QTableView>(*prog, "lv");
        status = Child<QLabel>(*prog, "status");
        // Key presses and the focus go to the active window.
        prog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(prog));
    }
    ~SearchWindow() override { Language::SetCode(QStringLiteral("en")); }

    template <typename T>
    static T* Child(QObject& parent, const char* name) {
        T* child = parent.findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(child) << name;
        return child;
    }
    QAction* Item(const char* name) { return Child<QAction>(*prog, name); }
    QAbstractButton* PanelControl(const char* name) { return Child<QAbstractButton>(*panel, name); }
    QAbstractButton* WindowControl(const char* name) { return Child<QAbstractButton>(*window, name); }
    // A click near the left end, where a check box or radio button has its
    // indicator, whatever the width its layout gives it.
    static void Click(QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(std::min(8, widget->width() / 2), widget->height() / 2));
    }

    void AddRows(std::initializer_list<RowTexts> rows) {
        for (const RowTexts& row : rows) program->Store().AppendSong(Row(row));
        program->Store().RefreshList();
    }
    // A search by hand of a word that is not empty runs on a worker; these
    // return once its result is shown (the bar's Searched).
    void Searching(const std::function<void()>& start) {
        QSignalSpy searched(bar, SIGNAL(Searched()));
        start();
        if (searched.isEmpty()) {
            EXPECT_TRUE(searched.wait(20000));
        }
    }
    void PressEnter(Qt::Key key = Qt::Key_Return) {
        Searching([&] { QTest::keyClick(suchwort, key); });
    }
    void ClickSuchen() {
        Searching([&] { Click(Child<QAbstractButton>(*bar, "Suchen")); });
    }
    // The titles the list view shows, in its order.
    QStringList ShownTitles() const {
        QStringList titles;
        for (int row = 0; row < lv->model()->rowCount(); ++row) titles << lv->model()->index(row, 2).data().toString();
        return titles;
    }
    const TSearchCriteria& Criteria() { return program->Search().Criteria; }
    void SelectRow(int row) {
        lv->clearSelection();
        lv->selectRow(row);
    }

    std::unique_ptr<Program> program;
    Tprog* prog = nullptr;
    Tsuchopt* window = nullptr;
    QWidget* bar = nullptr;
    QWidget* panel = nullptr;
    QLineEdit* suchwort = nullptr;
    QTableView* lv = nullptr;
    QLabel* status = nullptr;
};
