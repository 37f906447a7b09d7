#pragma once

#include "playback/playback_view.h"

#include <QWidget>

#include <functional>

class PlaybackControl;
class PositionBar;
class QImage;
class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;
class QTimer;
class QToolButton;

// The bottom panel `pa_unten` of the main window: previous, play and next
// buttons, the position bar, the status line and the time labels. It shows
// what playback control tells it and runs its commands.
class PlayerPanel : public QWidget, public PlaybackView {
    Q_OBJECT
public:
    PlayerPanel(PlaybackControl& control, QWidget* parent);

    // The status line.
    QLabel& Status() { return *status; }
    // Beside the status line: the progress of long store work.
    QProgressBar& WorkProgress() { return *workProgress; }

    void ShowPlaying(bool playing) override;
    void SetTimerActive(bool active) override;
    void ShowDurationText(const QString& text) override;
    void ShowPositionText(const QString& text) override;
    void SetBarPosition(int position) override;
    void AppendLogLine(const QString& line) override;
    void SetSongHint(const QString& path) override;
    QString StatusText() const override;
    void ShowWindowTitle(const QString& title) override;
    // The playing song's picture, small at the panel's left; a null image
    // hides it, leaving no empty frame.
    void ShowPicture(const QImage& picture);
    void ShowVolume(int volume, bool muted) override;

Q_SIGNALS:
    // The play button changed between ">" and "X".
    void PlayingShown(bool playing);
    // A line for the error log.
    void LogLineAppended(const QString& line);
    // The song's text for the main window's title.
    void WindowTitleShown(const QString& title);
    // A song is being started: its resolved path.
    void SongHintShown(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Run(const std::function<void()>& command);

    PlaybackControl& control_;
    QPushButton* zurueck = nullptr;   // "<<": the previous song
    QPushButton* BtPlay = nullptr;    // ">" to play, "X" while playing
    QPushButton* weiter = nullptr;    // ">>": the next song
    PositionBar* stelle = nullptr;    // the position in the song, 0..1000
    QLabel* status = nullptr;         // song count or current song; a click switches
    QProgressBar* workProgress = nullptr;  // hidden unless store work takes long
    QLabel* lblPosition = nullptr;    // time played, "00:00:00:000"
    QLabel* Label1 = nullptr;         // "/" between the times
    QLabel* lblDuration = nullptr;    // length of the song
    QTimer* Timer1 = nullptr;         // refreshes the position every 250 ms while a song plays
    QLabel* coverbild = nullptr;      // the playing song's picture, hidden without one
    QToolButton* stumm = nullptr;     // the speaker: a click (or Ctrl+M) mutes and unmutes
    QSlider* lautstaerke = nullptr;   // the volume, 0..100
};
