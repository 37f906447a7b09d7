#pragma once

#include "library/song.h"
#include "system/mpris_service.h"

#include <QVariantMap>

#include <cstdint>

class PlaybackControl;
class SongStore;

// What the player does, told as the desktop's media controls ask it: from
// playback control, and for the song's texts from the row it was started
// from.
class MprisNowPlaying {
public:
    MprisNowPlaying(PlaybackControl& playback, const SongStore& store);

    // Stopped without an engine (nothing started, or the last start failed).
    MprisStatus Status() const;
    // Empty without an engine.
    QVariantMap Metadata();
    int64_t PositionMicroseconds() const;
    // The picture file of the song file `songPath`; told while that song
    // plays, and from then on until another one does.
    void SetArtFile(const QString& songPath, const QString& artFile);
    void SeekTo(int64_t microseconds);
    // The slider's volume, 0 while muted.
    double Volume() const;
    void SetVolume(double volume);
    MprisAbilities Abilities() const;

private:
    PlaybackControl& playback_;
    const SongStore& store_;
    // The row of the song last told, looked up once per start.
    int rowStart_ = -1;
    QString rowPath_;
    TWideSong row_;
    QString artSongPath_;
    QString artFile_;
};
