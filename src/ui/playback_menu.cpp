/*
 * Fills the playback menu and the popup menu of the song list, and turns each chosen item into a
 * command of the playback control or a look at the error log. Items start without text and carry
 * an object name; sprache finds them by that name and gives them their captions, so it has to run
 * before the menus can be read. The check items take their state from the control again after each
 * toggle.
 */
#include "ui/playback_menu.h"

#include "playback/playback_control.h"
#include "ui/error_message_box.h"
#include "ui/tfehler.h"

#include <QTableView>

PlaybackMenu::PlaybackMenu(PlaybackControl& control, Tfehler& errorLog, QTableView& lv, std::function<int()> selectedRow,
                           QWidget* parent)
    : QMenu(parent), control_(control) {
    setObjectName(QStringLiteral("mwiedergabe"));
    AddItem("mw1", Qt::Key_F2, [&control] { control.mw1Click(); });
    AddItem("mw2", Qt::Key_F3, [&control] { control.mw2Click(); });
    AddItem("mw3", Qt::Key_F4, [&control] { control.zurueckClick(); });
    AddItem("mw4", Qt::Key_F5, [&control] { control.weiterClick(); });
    addSeparator();
    AddCheckItem("Wiederholen", control.Wiederholen, [&control] { control.WiederholenClick(); });
    AddItem("m_fehler", {}, [&errorLog] {
        errorLog.show();
        errorLog.raise();
        errorLog.activateWindow();
    });
    AddCheckItem("zufall", control.zufall, [&control] { control.zufallClick(); });

    // The popup is a child of the list, so findChild on this menu does not reach its items and
    // sprache has to search both. The selected row is asked for when an item is chosen, not when
    // the popup opens.
    popup_ = new QMenu(&lv);
    popup_->setObjectName(QStringLiteral("popup"));
    QAction* play = popup_->addAction(QString());
    play->setObjectName(QStringLiteral("p1"));
    connect(play, &QAction::triggered, this, [this, selectedRow] { control_.p1Click(selectedRow()); });
    QAction* next = popup_->addAction(QString());
    next->setObjectName(QStringLiteral("pop_title_next"));
    connect(next, &QAction::triggered, this, [this, selectedRow] { control_.pop_title_nextClick(selectedRow()); });
    lv.setContextMenuPolicy(Qt::CustomContextMenu);
    // For a table view Qt gives the point in viewport coordinates; mapping it from the list itself
    // would shift the popup by the headers.
    connect(&lv, &QWidget::customContextMenuRequested, popup_,
            [this, &lv](const QPoint& point) { popup_->popup(lv.viewport()->mapToGlobal(point)); });
}

QAction* PlaybackMenu::AddItem(const char* name, QKeySequence shortcut, std::function<void()> command) {
    QAction* action = addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    // AddCheckItem passes no command, because it connects a handler of its own.
    if (command) {
        connect(action, &QAction::triggered, this, [this, command = std::move(command)] { ShowingErrors(parentWidget(), command); });
    }
    return action;
}

// The check mark follows the state the command toggles.
void PlaybackMenu::AddCheckItem(const char* name, const bool& checked, std::function<void()> toggle) {
    // checked stays a reference, since the handler reads it again at each click; the variable must
    // outlive this action.
    QAction* action = AddItem(name, {}, {});
    action->setCheckable(true);
    action->setChecked(checked);
    // Qt has already flipped the mark when triggered arrives. If the toggle leaves the state
    // false, the mark goes from true back to false here.
    connect(action, &QAction::triggered, this, [action, &checked, toggle = std::move(toggle)] {
        toggle();
        action->setChecked(checked);
    });
}

void PlaybackMenu::sprache(bool german) {
    const auto text = [this](const char* name, const char* germanText, const char* englishText, bool isGerman) {
        QAction* action = findChild<QAction*>(QString::fromLatin1(name));
        if (!action) action = popup_->findChild<QAction*>(QString::fromLatin1(name));
        action->setText(QString::fromUtf8(isGerman ? germanText : englishText));
    };
    setTitle(german ? QStringLiteral("Wiedergabe") : QStringLiteral("Play"));
    text("mw1", "Play", "Play", german);
    text("mw2", "Stop", "Stop", german);
    text("mw3", "Letztes Stück", "Previous Song", german);
    text("mw4", "Nächstes Stück", "Next Song", german);
    text("Wiederholen", "Wiederholen", "Repeat", german);
    text("m_fehler", "Fehlermeldungen..", "Error Messages..", german);
    text("zufall", "Zufällige Wiedergabe", "Random Order", german);
    text("p1", "Titel abspielen", "Play Song", german);
    text("pop_title_next", "Als nächsten Titel abspielen", "Play as Next Song", german);
}
