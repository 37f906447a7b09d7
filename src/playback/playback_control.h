#pragma once

#include "playback/audio_engine.h"
#include "playback/song_display_text.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>

class PlaybackView;
class RecentSongs;
class SongStore;

// The main window's side of playback: which song plays next, starting a
// song and logging what cannot be played, the play, stop, next and previous
// commands, random order and repeat, the position bar and time display.
// It walks the store's shown list by row.
class PlaybackControl : public QObject, public AudioEngineOwner {
    Q_OBJECT
public:
    // `randomRow` picks a row 0..count-1 for random order.
    PlaybackControl(SongStore& store, RecentSongs& recent, AudioEngineFactory createEngine,
                    std::function<int(int count)> randomRow = &GlobalRandomRow);
    ~PlaybackControl() override;

    // A row from Qt's global generator.
    static int GlobalRandomRow(int count);

    void SetView(PlaybackView* view) { view_ = view; }

    std::unique_ptr<AudioEngine> AudioPlayer;  // the engine of the current song, if any
    int DeviceIndex = 0;                       // output device of every engine
    // "ReplayGain: Aus/Titel/Album": the playing song keeps the mode it
    // started with, the next engine takes this one.
    ReplayGainMode ReplayGain = ReplayGainMode::Off;
    // Decibels added to every song's gain, and the gain of songs without tags.
    double ReplayGainPreAmp = 0.0;
    double ReplayGainFallback = 0.0;
    bool TimeFormatIsMediaTime = true;         // the engine counts in 100-ns units
    bool CanSeek = false;                      // the engine can jump to a position
    bool UpdatingPosition = false;             // the bar is moved by code, so its change does not seek
    bool Playing = false;                      // the play button shows "X"
    QString NextPath;                          // resolved path to play at the next "next song" instead of the next row
    int ErrorCount = 0;                        // songs in a row that failed to start
    bool ReseekPending = true;                 // the one re-seek after a song's first second is still due
    // Resolved path of the song playing; also the status line's hint.
    QString CurrentSongPath;
    // Check marks of the menu items "Wiederholen" and "Zufällige Wiedergabe".
    bool Wiederholen = false;
    bool zufall = true;
    // "Lückenlose Wiedergabe": the next song joins the playing one in its
    // engine without a gap. Off, every song gets an engine of its own.
    bool Gapless = false;
    // "Songanzeige": how the current song is shown, and where.
    SongDisplayMode DisplayMode = SongDisplayMode::ArtistTitle;
    bool DisplayInTitle = false;   // "Anzeige im Programmtitel"
    bool DisplayInStatus = true;   // "Anzeige in der Statusbar"
    // Engines opened so far: a song started again is a new start.
    int EnginesOpened = 0;
    // The volume slider, 0..100, and its mute: kept across songs.
    int Volume = 100;
    bool Muted = false;

    // Starts the song of a stored path; never raises.
    void PlaySong(const QString& path);
    void OpenPlayer(const QString& real);
    void ClosePlayer();
    // The length label and the position.
    void ShowDuration();
    // The position bar and label from the engine's position.
    void UpdatePosition();
    QString TimeText(int64_t units) const;
    void Timer1Timer();                   // tick of the 250-ms position timer
    void stelleChange(int barPosition);   // the position bar moved: seek there

    void weiterClick();                   // ">>", "Nächstes Stück": the queued song, else the next or a random row
    // "<<", "Letztes Stück": the song started before, again. Raises
    // EcbAudioPlayError when it cannot be started.
    void zurueckClick();
    void BtPlayClick();                   // ">" plays (resumes), "X" pauses
    void mw1Click();                      // "Play": resumes, or starts the first row
    void mw2Click();                      // "Stop": pauses where the song is
    void WiederholenClick();              // "Wiederholen": repeat the song
    void zufallClick();                   // "Zufällige Wiedergabe": random order
    void GaplessClick();                  // "Lückenlose Wiedergabe"
    void SetGapless(bool on);
    // Works out anew which song the next-song rule picks after the one
    // playing, for gapless playback: after every start and every change of
    // the list, the queued song or the modes. Random order draws anew.
    void PlanNextSong();
    // Random order and repeat as the desktop's media controls set them.
    void SetRandom(bool on);
    void SetRepeat(bool on);
    // The volume slider and its mute, for the engine playing and every later one.
    void SetVolume(int volume);
    void SetMuted(bool muted);
    // Moves the song playing to a position (100-ns units), kept within the
    // song; nothing without an engine that can seek.
    void SeekTo(int64_t position);
    // A step back has a song to start.
    bool CanGoBack() const;
    // Appends the row of an existing file to the playlist and plays it.
    void AddAndPlay(const QString& path);
    // Row actions; selectedRow is -1 when no row is selected.
    void lvDblClick(int selectedRow);            // double click or Enter on the list: play the row
    void p1Click(int selectedRow);               // "Titel abspielen"
    void pop_title_nextClick(int selectedRow);   // "Als nächsten Titel abspielen": queue the row
    // A new search forgets the song queued with "Als nächsten Titel abspielen".
    void ForgetNextSong() {
        NextPath.clear();
        PlanNextSong();
    }

    // The current song's display text, read from its file anew, in the
    // status line and the window title as DisplayInStatus and DisplayInTitle say.
    void UpdateSongDisplay();
    // A click on the status line: switches between the song and the count.
    void statusClick();

    void EndOfStream() override;
    void DurationChanged() override;
    void StreamFailed(const EcbAudioPlayError& error) override;
    QString NextFile() const override;
    void NextFileStarted(const QString& file) override;
    void NextFileFailed(const QString& file, const EcbAudioPlayError& error) override;

Q_SIGNALS:
    // What the desktop's media controls show may have changed: the song,
    // its length, whether it plays, the volume, the modes.
    void PlayerChanged();
    // The position jumped (a seek), to `position`.
    void PositionJumped(int64_t position);
    // Random order or repeat changed other than through the menu.
    void ModesChanged();

private:
    // The song the next-song rule picked ahead: its stored and resolved
    // paths, its row (-1 for the queued song) and whether it was queued.
    struct PlannedSong {
        QString path;
        QString real;
        int row = -1;
        bool queued = false;
    };
    // Counts a failure and logs it; false once it was the 15th in a row.
    bool LogFailure(const QStringList& lines);
    void SongFailed(const QStringList& lines);
    // The song is about to start: its path for the display and the file actions.
    void Announce(const QString& real);
    // It started: the button, the display and the history.
    void Started(const QString& real);
    // The play button, and whoever follows the player.
    void ShowPlaying(bool playing);
    void ApplyVolume();
    // Playing, the button and the timer after a start failed or a song
    // ended: nothing plays.
    void ShowNothingPlays();
    // The engine of start `engine` ended or broke. When no other engine
    // took its place, it goes and nothing plays.
    void EndSongIfNoneFollowed(int engine);
    QString ShownRowPath(int row) const;
    // The count text a status click shows. It totals the shown list, so in
    // search mode it tells the found songs' play time; SongStore::CountText,
    // shown after a refresh, always totals the whole playlist.
    QString ShownCountText() const;

    SongStore& store_;
    RecentSongs& recent_;
    AudioEngineFactory createEngine_;
    PlaybackView* view_ = nullptr;
    const std::function<int(int)> randomRow_;
    // The song PlaySong started last: stepping back returns there at the
    // next next-song command, however many steps back were taken.
    QString returnPath_;
    PlannedSong plan_;
    // plan_'s file, read by the engine's streaming thread.
    mutable std::mutex planLock_;
    QString plannedFile_;
    // Joining failed 15 times in a row: the song playing is the last.
    bool joinAborted_ = false;
};
