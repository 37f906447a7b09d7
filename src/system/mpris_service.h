#pragma once

#include "system/mpris_announcements.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QVariantMap>

#include <functional>

class MprisPlayerAdaptor;

enum class MprisStatus { Playing, Paused, Stopped };

// Which commands would do something right now.
struct MprisAbilities {
    bool goNext = false;
    bool goPrevious = false;
    bool play = false;
    bool pause = false;
    bool seek = false;
};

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
    // Closes the main window as its close button does.
    std::function<void()> quit = [] {};
    // Adds an existing file to the list and plays it; false when the path
    // names no file.
    std::function<bool(const QString& path)> openFile = [](const QString&) { return false; };
    // Moves the song playing to a position in microseconds.
    std::function<void(qlonglong)> seekTo = [](qlonglong) {};
    std::function<double()> volume = [] { return 1.0; };  // 0 to 1
    std::function<void(double)> setVolume = [](double) {};
    std::function<bool()> shuffle = [] { return false; };  // random order
    std::function<void(bool)> setShuffle = [](bool) {};
    std::function<bool()> repeatsTrack = [] { return false; };
    std::function<void(bool)> setRepeatsTrack = [](bool) {};
    std::function<MprisAbilities()> abilities = [] { return MprisAbilities{}; };
};

// The player on the session bus as "org.mpris.MediaPlayer2.tunebarrow", so
// desktop media keys and applets reach it: Next, Previous, Stop and
// PlayPause (which, like the play key, never pauses) run the player's
// commands; Play is PlayPause and Pause is Stop, the player's only pause.
// Applets read the song playing, its position and the status from it, and
// set the position, the volume, random order and repeat.
class MprisService : public QObject, public QDBusContext {
    Q_OBJECT
public:
    static constexpr const char* ServiceName = "org.mpris.MediaPlayer2.tunebarrow";
    static constexpr const char* ObjectPath = "/org/mpris/MediaPlayer2";

    MprisService(MprisActions actions, QObject* parent = nullptr);

    // False when there is no bus or the name is taken.
    bool Register(QDBusConnection connection);
    // The song, its length, whether it plays, the volume, the modes or what
    // the commands can do may have changed. What did is told in one signal
    // once the event in hand is over: a command changes them one after
    // another, and only how it ends is news.
    void PlayerChanged();
    // The position jumped: tells the desktop's Seeked signal.
    void PositionJumped(qlonglong microseconds);

    const MprisActions& Actions() const { return actions_; }
    QString PlaybackStatusText() const;
    // "Track" while the song repeats; else "Playlist", as after the last
    // row playback goes on with the first.
    QString LoopStatusText() const;
    // Seek: relative to the position; beyond the song's end it is Next.
    void SeekBy(qlonglong offset);
    // SetPosition: only for the song playing, and within it.
    void SetPositionOf(const QString& trackId, qlonglong position);
    // Answers the call in hand with an error naming the bad argument.
    void RefuseCall(const QString& message);

private:
    // The properties whose changes are told.
    QVariantMap ToldProperties() const;
    void TellChanges();
    qlonglong LengthMicroseconds() const;

    MprisActions actions_;
    MprisPlayerAdaptor* player_ = nullptr;
    QDBusConnection connection_{QString()};
    bool registered_ = false;
    bool changesDue_ = false;
    MprisAnnouncements announcements_;
};
