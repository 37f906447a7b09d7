/*
 * Fills two menus with playback actions and ties them to PlaybackControl, which holds the state
 * the marks only mirror. Plain commands go through AddItem, which runs them inside ShowingErrors;
 * items given an empty command get a connection of their own. A check item reads its mark back
 * from the control after each toggle, and ShowMarks does so for all marks at once. The selected
 * row is asked for at the click, not when the menu is built.
 */
#include "ui/main/playback_menu.h"

#include "playback/playback_control.h"
#include "ui/common/error_message_box.h"
#include "ui/common/menu_item.h"
#include "ui/main/replay_gain_levels.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

PlaybackMenu::PlaybackMenu(PlaybackControl& control, QMenu& mwiedergabe, QMenu& popup, std::function<int()> selectedRow,
                           QWidget& window)
    : QObject(&window), control_(control), window_(window) {
    mw1 = AddItem(mwiedergabe, "mw1", Qt::Key_F2, [&control] { control.mw1Click(); });
    mw2 = AddItem(mwiedergabe, "mw2", Qt::Key_F3, [&control] { control.mw2Click(); });
    mw3 = AddItem(mwiedergabe, "mw3", Qt::Key_F4, [&control] { control.zurueckClick(); });
    mw4 = AddItem(mwiedergabe, "mw4", Qt::Key_F5, [&control] { control.weiterClick(); });
    mwiedergabe.addSeparator();
    // AddCheckItem keeps a reference to the flag, not its value, so it must be given a member of
    // the control, and the control must outlive the action's use.
    Wiederholen = AddCheckItem(mwiedergabe, "Wiederholen", control.Wiederholen, [&control] { control.WiederholenClick(); });
    mw5 = AddItem(mwiedergabe, "mw5", QKeySequence(Qt::CTRL | Qt::Key_L), {});
    mw6 = AddItem(mwiedergabe, "mw6", {}, {});
    m_fehler = AddItem(mwiedergabe, "m_fehler", {}, {});
    // Signal joined to signal: the item does nothing itself and passes its click on to whoever is
    // connected to this object.
    connect(m_fehler, &QAction::triggered, this, &PlaybackMenu::m_fehlerClick);
    connect(mw5, &QAction::triggered, this, &PlaybackMenu::mw5Click);
    connect(mw6, &QAction::triggered, this, &PlaybackMenu::mw6Click);
    zufall = AddCheckItem(mwiedergabe, "zufall", control.zufall, [&control] { control.zufallClick(); });
    mw_gapless = AddCheckItem(mwiedergabe, "mw_gapless", control.Gapless, [&control] { control.GaplessClick(); });
    mwiedergabe.addSeparator();
    // Has to exist before the three items, since AddReplayGainItem adds each to it. A QActionGroup
    // is exclusive by default, so checking one item unchecks the others.
    replayGainItems_ = new QActionGroup(this);
    m_replaygain_aus = AddReplayGainItem(mwiedergabe, "m_replaygain_aus", ReplayGainMode::Off);
    m_replaygain_titel = AddReplayGainItem(mwiedergabe, "m_replaygain_titel", ReplayGainMode::Track);
    m_replaygain_album = AddReplayGainItem(mwiedergabe, "m_replaygain_album", ReplayGainMode::Album);
    m_replaygain_pegel = AddItem(mwiedergabe, "m_replaygain_pegel", {}, [this] {
        // A new dialog for each click, in the language german_ holds at that moment. open()
        // returns at once, so the dialog has to delete itself when closed.
        auto* levels = new ReplayGainLevels(control_, german_, &window_);
        levels->setAttribute(Qt::WA_DeleteOnClose);
        levels->open();
    });
    // Uses the pointers of the check and ReplayGain items untested, so it must come after they are
    // made.
    ShowMarks();

    p1 = AddItem(popup, "p1", {}, [&control, selectedRow] { control.p1Click(selectedRow()); });
    pop_title_next = AddItem(popup, "pop_title_next", {}, [&control, selectedRow] { control.pop_title_nextClick(selectedRow()); });
}

QAction* PlaybackMenu::AddItem(QMenu& menu, const char* name, const QKeySequence& shortcut, std::function<void()> command) {
    QAction* action = AddMenuItem(menu, name, shortcut);
    // Calling an empty std::function would throw, so none is connected.
    if (command) {
        connect(action, &QAction::triggered, this, [this, command = std::move(command)] { ShowingErrors(&window_, command); });
    }
    return action;
}

// The check mark follows the state the command toggles.
QAction* PlaybackMenu::AddCheckItem(QMenu& menu, const char* name, const bool& checked, std::function<void()> toggle) {
    QAction* action = AddItem(menu, name, {}, {});
    action->setCheckable(true);
    action->setChecked(checked);
    // Qt flips the mark before it sends triggered. Setting it again from the flag corrects it
    // where the toggle left the flag as it was.
    connect(action, &QAction::triggered, this, [action, &checked, toggle = std::move(toggle)] {
        toggle();
        action->setChecked(checked);
    });
    return action;
}

// The playing song keeps its gain; the engine of the next one takes the mode.
QAction* PlaybackMenu::AddReplayGainItem(QMenu& menu, const char* name, ReplayGainMode mode) {
    QAction* action = AddItem(menu, name, {}, [this, mode] { control_.ReplayGain = mode; });
    action->setCheckable(true);
    replayGainItems_->addAction(action);
    return action;
}

// setChecked sends toggled but not triggered, so updating the marks runs no command. With
// ReplayGain at Track, for instance, the last three items get false, true, false.
void PlaybackMenu::ShowMarks() {
    Wiederholen->setChecked(control_.Wiederholen);
    zufall->setChecked(control_.zufall);
    mw_gapless->setChecked(control_.Gapless);
    m_replaygain_aus->setChecked(control_.ReplayGain == ReplayGainMode::Off);
    m_replaygain_titel->setChecked(control_.ReplayGain == ReplayGainMode::Track);
    m_replaygain_album->setChecked(control_.ReplayGain == ReplayGainMode::Album);
}

void PlaybackMenu::sprache(bool german) {
    // Kept for the levels dialog, which is made later and is given its language then.
    german_ = german;
    const auto text = [german](QAction* action, const char* germanText, const char* englishText) {
        action->setText(QString::fromUtf8(german ? germanText : englishText));
    };
    text(mw1, "Play", "Play");
    text(mw2, "Stop", "Stop");
    text(mw3, "Letztes Stück", "Previous Song");
    text(mw4, "Nächstes Stück", "Next Song");
    text(Wiederholen, "Wiederholen", "Repeat");
    text(mw5, "Letzte Stücke Anzeigen..", "Show Last Songs..");
    text(mw6, "Infos über aktuellen Song..", "Current Song Information..");
    text(m_fehler, "Fehlermeldungen..", "Error Messages..");
    text(zufall, "Zufällige Wiedergabe", "Random Order");
    text(mw_gapless, "Lückenlose Wiedergabe", "Gapless Playback");
    text(m_replaygain_aus, "ReplayGain: Aus", "ReplayGain: Off");
    text(m_replaygain_titel, "ReplayGain: Titel", "ReplayGain: Track");
    text(m_replaygain_album, "ReplayGain: Album", "ReplayGain: Album");
    text(m_replaygain_pegel, "ReplayGain-Pegel..", "ReplayGain Levels..");
    text(p1, "Titel abspielen", "Play Song");
    text(pop_title_next, "Als nächsten Titel abspielen", "Play as Next Song");
}
