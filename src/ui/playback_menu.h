#pragma once

#include <QMenu>

#include <functional>

class PlaybackControl;
class QTableView;
class Tfehler;

// The menu "Wiedergabe" and the playback items of the list's popup menu.
class PlaybackMenu : public QMenu {
    Q_OBJECT
public:
    // selectedRow answers the list's selected row, -1 for none.
    PlaybackMenu(PlaybackControl& control, Tfehler& errorLog, QTableView& lv, std::function<int()> selectedRow, QWidget* parent);

    // Texts in German or English.
    void sprache(bool german);

private:
    QAction* AddItem(const char* name, QKeySequence shortcut, std::function<void()> command);
    void AddCheckItem(const char* name, const bool& checked, std::function<void()> toggle);

    PlaybackControl& control_;
    QMenu* popup_ = nullptr;
};
