#pragma once

#include "playback/playback_control.h"
#include "playback/playback_view.h"
#include "playback/recent_songs.h"

#include <QWidget>

class MprisService;
class PlaybackMenu;
class PositionBar;
class QLabel;
class QMainWindow;
class QPushButton;
class QTableView;
class QTimer;
class SongStore;
class Tfehler;

// The bottom panel of the main window: previous, play and next buttons, the
// position bar, the status line and the time labels. It owns the playback
// state and wires the list, the menu, media keys and the desktop's media
// player interface to it.
class PlayerPanel : public QWidget, public PlaybackView {
    Q_OBJECT
public:
    // Puts itself under the window's central widget and the menu
    // "Wiedergabe" into its menu bar; status is the status line label.
    PlayerPanel(QMainWindow& window, SongStore& store, QTableView& lv, QLabel& status);
    ~PlayerPanel() override;

    PlaybackControl& Control() { return control_; }
    Tfehler& ErrorLog() { return *errorLog_; }
    void sprache(bool german);

    void ShowPlaying(bool playing) override;
    void SetTimerActive(bool active) override;
    void ShowDurationText(const QString& text) override;
    void ShowPositionText(const QString& text) override;
    void SetBarPosition(int position) override;
    void AppendLogLine(const QString& line) override;
    void SetSongHint(const QString& path) override;
    QString StatusText() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Run(const std::function<void()>& command);
    int SelectedRow() const;
    bool HandleMediaKey(int key);

    QMainWindow& window_;
    QTableView& lv_;
    QLabel& status_;
    RecentSongs recent_;
    PlaybackControl control_;
    Tfehler* errorLog_ = nullptr;
    PlaybackMenu* menu_ = nullptr;
    QPushButton* BtPlay = nullptr;
    QPushButton* zurueck = nullptr;
    QPushButton* weiter = nullptr;
    PositionBar* stelle = nullptr;
    QLabel* lblPosition = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblDuration = nullptr;
    QTimer* Timer1 = nullptr;
    MprisService* mpris_ = nullptr;
};
