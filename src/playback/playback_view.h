#pragma once

#include <QString>

// What playback control shows in the window.
class PlaybackView {
public:
    virtual ~PlaybackView() = default;
    // The play button: "X" while playing, ">" otherwise.
    virtual void ShowPlaying(bool playing) = 0;
    virtual void SetTimerActive(bool active) = 0;
    virtual void ShowDurationText(const QString& text) = 0;
    virtual void ShowPositionText(const QString& text) = 0;
    // The position bar, 0..1000. Its change event comes back as stelleChange.
    virtual void SetBarPosition(int position) = 0;
    virtual void AppendLogLine(const QString& line) = 0;
    // The hint of the status line: the path of the song playing.
    virtual void SetSongHint(const QString& path) = 0;
    virtual QString StatusText() const = 0;
    // The main window's title, while the song is shown there.
    virtual void ShowWindowTitle(const QString& title) = 0;
    // The volume slider, 0..100, and its mute.
    virtual void ShowVolume(int volume, bool muted) = 0;
};
