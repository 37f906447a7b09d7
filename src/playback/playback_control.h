#pragma once

#include "playback/audio_engine.h"

#include <QString>

#include <functional>
#include <memory>

class PlaybackView;
class RecentSongs;
class SongStore;

// The main window's side of playback: which song plays next, starting a
// song and logging what cannot be played, the play, stop, next and previous
// commands, random order and repeat, the position bar and time display.
// It walks the store's shown list by row.
class PlaybackControl : public AudioEngineOwner {
public:
    PlaybackControl(SongStore& store, RecentSongs& recent, AudioEngineFactory createEngine);
    ~PlaybackControl() override;

    void SetView(PlaybackView* view) { view_ = view; }
    // Picks a row 0..count-1 for random order; seeded from the clock unless
    // replaced.
    void SetRandomRow(std::function<int(int count)> randomRow) { randomRow_ = std::move(randomRow); }

    std::unique_ptr<AudioEngine> AudioPlayer;
    int DeviceIndex = 0;
    bool TimeFormatIsMediaTime = true;
    bool CanSeek = false;
    bool UpdatingPosition = false;
    bool Playing = false;
    QString NextPath;
    int ErrorCount = 0;
    bool ReseekPending = true;
    // Resolved path of the song playing; also the status line's hint.
    QString CurrentSongPath;
    // Check marks of the menu items "Wiederholen" and "Zufällige Wiedergabe".
    bool Wiederholen = false;
    bool zufall = true;

    // Starts the song of a stored path; never raises.
    void PlaySong(const QString& path);
    void OpenPlayer(const QString& real);
    void ClosePlayer();
    void ShowDuration();
    void UpdatePosition();
    QString TimeText(int64_t units) const;
    void Timer1Timer();
    void stelleChange(int barPosition);

    void weiterClick();
    // Raises EcbAudioPlayError when the song cannot be started again.
    void zurueckClick();
    void BtPlayClick();
    void mw1Click();
    void mw2Click();
    void WiederholenClick();
    void zufallClick();
    // Row actions; selectedRow is -1 when no row is selected.
    void lvDblClick(int selectedRow);
    void p1Click(int selectedRow);
    void pop_title_nextClick(int selectedRow);
    // A new search forgets the song queued with "Als nächsten Titel abspielen".
    void ForgetNextSong() { NextPath.clear(); }

    // The song display in the status line.
    void UpdateSongDisplay();
    void statusClick();

    void EndOfStream() override;
    void DurationChanged() override;
    void StreamFailed(const EcbAudioPlayError& error) override;

private:
    void SongFailed(const QStringList& lines);
    QString ShownRowPath(int row) const;
    QString ShownCountText() const;

    SongStore& store_;
    RecentSongs& recent_;
    AudioEngineFactory createEngine_;
    PlaybackView* view_ = nullptr;
    std::function<int(int)> randomRow_;
    // The song PlaySong started last: stepping back returns there at the
    // next next-song command, however many steps back were taken.
    QString returnPath_;
};
