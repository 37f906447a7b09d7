#pragma once

#include "system/mpris_announcements.h"

#include <QDBusConnection>
#include <QObject>
#include <QVariantMap>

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
    std::function<QVariantMap()> metadata;  // of the song playing, empty without one
    std::function<qlonglong()> position;    // microseconds into the song
};

// The player on the session bus as "org.mpris.MediaPlayer2.tunebarrow", so
// desktop media keys and applets reach it: Next, Previous, Stop and
// PlayPause (which, like the play key, never pauses) run the player's
// commands; Play is PlayPause and Pause is Stop, the player's only pause.
// Applets read the song playing, its position and the status from it.
class MprisService : public QObject {
    Q_OBJECT
public:
    static constexpr const char* ServiceName = "org.mpris.MediaPlayer2.tunebarrow";
    static constexpr const char* ObjectPath = "/org/mpris/MediaPlayer2";

    MprisService(MprisActions actions, QObject* parent = nullptr);

    // False when there is no bus or the name is taken.
    bool Register(QDBusConnection connection);
    // The song, its length or whether it plays may have changed. What did
    // is told in one signal once the event in hand is over: a command
    // changes them one after another, and only how it ends is news.
    void PlayerChanged();

    const MprisActions& Actions() const { return actions_; }
    QString PlaybackStatusText() const;

private:
    // PlaybackStatus and Metadata, the properties whose changes are told.
    QVariantMap ToldProperties() const;
    void TellChanges();

    MprisActions actions_;
    QDBusConnection connection_{QString()};
    bool registered_ = false;
    bool changesDue_ = false;
    MprisAnnouncements announcements_;
};
