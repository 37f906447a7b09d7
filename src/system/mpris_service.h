#pragma once

#include <QDBusConnection>
#include <QObject>

#include <functional>

enum class MprisStatus { Playing, Paused, Stopped };

// What the desktop's media controls can ask of the player.
struct MprisActions {
    std::function<void()> next;
    std::function<void()> previous;
    std::function<void()> stop;
    std::function<void()> playPause;
    std::function<void()> raise;
    std::function<MprisStatus()> status;
};

// The player on the session bus as "org.mpris.MediaPlayer2.tunebarrow", so
// desktop media keys and applets reach it: Next, Previous, Stop and
// PlayPause (which, like the play key, never pauses) run the player's
// commands; Play is PlayPause and Pause is Stop, the player's only pause.
class MprisService : public QObject {
    Q_OBJECT
public:
    static constexpr const char* ServiceName = "org.mpris.MediaPlayer2.tunebarrow";
    static constexpr const char* ObjectPath = "/org/mpris/MediaPlayer2";

    MprisService(MprisActions actions, QObject* parent = nullptr);

    // False when there is no bus or the name is taken.
    bool Register(QDBusConnection connection);
    // Tells listeners that PlaybackStatus changed.
    void PlaybackStatusChanged();

    const MprisActions& Actions() const { return actions_; }
    QString PlaybackStatusText() const;

private:
    MprisActions actions_;
    QDBusConnection connection_{QString()};
    bool registered_ = false;
};
