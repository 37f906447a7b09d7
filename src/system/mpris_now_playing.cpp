#include "system/mpris_now_playing.h"

#include "library/name_fallback.h"
#include "library/song_store.h"
#include "playback/playback_control.h"
#include "system/mpris_metadata.h"
#include "text/file_status.h"

#include <QFileInfo>

#include <cmath>

namespace {

// The row playback took when it names the file; else the first shown row
// that stores the file's path (a song from the history or the queue); else
// the texts a row of the file would get from its name.
TWideSong RowOfSong(const SongStore& store, const QString& real) {
    const SongRows shown = store.ShownList();
    const int current = store.CurrentIndex;
    if (current >= 0 && current < static_cast<int>(shown.size()) && store.DateiFinden(shown[current][SongField::path]) == real) {
        return shown[current];
    }
    for (const TWideSong& row : shown) {
        if (row[SongField::path] == real) return row;
    }
    QString artistText;
    QString titleText = QFileInfo(real).fileName();
    ApplyNameFallback(artistText, titleText);
    TWideSong named;
    named.Set(SongField::artist, artistText);
    named.Set(SongField::title, titleText);
    return named;
}

// Engine time to microseconds; 0 for an engine in another time format.
int64_t Microseconds(const PlaybackControl& playback, int64_t units) { return playback.TimeFormatIsMediaTime ? units / 10 : 0; }

}  // namespace

MprisNowPlaying::MprisNowPlaying(PlaybackControl& playback, const SongStore& store) : playback_(playback), store_(store) {}

MprisStatus MprisNowPlaying::Status() const {
    if (!playback_.AudioPlayer) return MprisStatus::Stopped;
    return playback_.Playing ? MprisStatus::Playing : MprisStatus::Paused;
}

QVariantMap MprisNowPlaying::Metadata() {
    if (!playback_.AudioPlayer) return {};
    const QString& path = playback_.CurrentSongPath;
    if (rowStart_ != playback_.EnginesOpened || rowPath_ != path) {
        row_ = RowOfSong(store_, path);
        rowStart_ = playback_.EnginesOpened;
        rowPath_ = path;
    }
    return MprisMetadata({rowStart_, row_[SongField::artist], row_[SongField::title], row_[SongField::album], path,
                          Microseconds(playback_, playback_.AudioPlayer->Duration()), artSongPath_ == path ? artFile_ : QString()});
}

void MprisNowPlaying::SetArtFile(const QString& songPath, const QString& artFile) {
    artSongPath_ = songPath;
    artFile_ = artFile;
}

int64_t MprisNowPlaying::PositionMicroseconds() const {
    return playback_.AudioPlayer ? Microseconds(playback_, playback_.AudioPlayer->GetPosition()) : 0;
}

void MprisNowPlaying::SeekTo(int64_t microseconds) {
    if (playback_.TimeFormatIsMediaTime) playback_.SeekTo(microseconds * 10);
}

double MprisNowPlaying::Volume() const { return playback_.Muted ? 0.0 : playback_.Volume / 100.0; }

void MprisNowPlaying::SetVolume(double volume) {
    playback_.SetMuted(false);
    playback_.SetVolume(static_cast<int>(std::lround(volume * 100.0)));
}

// As the commands would act: next needs a queued song or a row, play an
// engine or a first row whose file exists, pause and seek an engine.
MprisAbilities MprisNowPlaying::Abilities() const {
    const SongRows shown = store_.ShownList();
    const bool engine = playback_.AudioPlayer != nullptr;
    return {!playback_.NextPath.isEmpty() || !shown.empty(),
            playback_.CanGoBack(),
            engine || (!shown.empty() && FileStatus::IsFile(shown[0][SongField::path])),
            engine,
            engine && playback_.CanSeek && playback_.TimeFormatIsMediaTime};
}
