#include "playback/playback_control.h"

#include "library/length_text.h"
#include "library/song_store.h"
#include "playback/audio_play_error.h"
#include "playback/error_log_lines.h"
#include "playback/playback_view.h"
#include "playback/recent_songs.h"
#include "playback/rounding.h"
#include "playback/time_text.h"
#include "text/file_status.h"

#include <QRandomGenerator>

#include <optional>
#include <utility>

namespace {

bool IsExistingFile(const QString& path) { return FileStatus::IsFile(path); }

}  // namespace

PlaybackControl::PlaybackControl(SongStore& store, RecentSongs& recent, AudioEngineFactory createEngine)
    : store_(store),
      recent_(recent),
      createEngine_(std::move(createEngine)),
      randomRow_([](int count) { return static_cast<int>(QRandomGenerator::global()->bounded(count)); }) {}

PlaybackControl::~PlaybackControl() = default;

void PlaybackControl::PlaySong(const QString& path) {
    ReseekPending = true;
    const QString real = store_.DateiFinden(path);
    if (!IsExistingFile(real)) {
        SongFailed(ErrorLogLines::MissingFile(path));
        return;
    }
    // The failure is logged after the handler, so the next song does not
    // start inside it.
    std::optional<QStringList> failure;
    try {
        CurrentSongPath = real;
        returnPath_ = real;
        view_->SetSongHint(real);
        recent_.RebuildIfVisible();
        view_->SetTimerActive(true);
        ClosePlayer();
        OpenPlayer(real);
        ShowDuration();
        AudioPlayer->Play();
        Playing = true;
        ShowPlaying(true);
        ErrorCount = 0;
        UpdateSongDisplay();
        recent_.Append({view_->StatusText(), real});
        store_.StatusShowsSong = true;
    } catch (const EcbAudioPlayError& error) {
        failure = ErrorLogLines::FailedWithMessage(path, error.Message());
    } catch (const std::exception& error) {
        const QString message = QString::fromUtf8(error.what());
        failure = message.isEmpty() ? ErrorLogLines::FailedWithoutMessage(path) : ErrorLogLines::FailedWithMessage(path, message);
    } catch (...) {
        failure = ErrorLogLines::FailedWithoutMessage(path);
    }
    if (failure) {
        // An engine whose start failed plays nothing.
        ClosePlayer();
        SongFailed(*failure);
    }
}

void PlaybackControl::SongFailed(const QStringList& lines) {
    ++ErrorCount;
    for (const QString& line : lines) view_->AppendLogLine(line);
    if (ErrorCount > 14) {
        view_->AppendLogLine(ErrorLogLines::Abort());
    } else {
        weiterClick();
    }
    // The failed start freed the engine before and no other song started.
    if (!AudioPlayer) ShowNothingPlays();
}

void PlaybackControl::ShowPlaying(bool playing) {
    view_->ShowPlaying(playing);
    PlayerChanged();
}

void PlaybackControl::ShowNothingPlays() {
    Playing = false;
    ShowPlaying(false);
    view_->SetTimerActive(false);
}

void PlaybackControl::EndSongIfNoneFollowed(int engine) {
    if (EnginesOpened != engine) return;
    ClosePlayer();
    ShowNothingPlays();
}

void PlaybackControl::OpenPlayer(const QString& real) {
    ClosePlayer();
    AudioPlayer = createEngine_(*this, DeviceIndex, ReplayGain, real);
    ++EnginesOpened;
    TimeFormatIsMediaTime = AudioPlayer->GetTimeFormat() == TimeFormatMediaTime;
    CanSeek = (AudioPlayer->Capabilities() & CanSeekAbsolute) != 0;
    // A new song keeps the repeat that the menu shows.
    AudioPlayer->SetLoop(Wiederholen);
}

void PlaybackControl::ClosePlayer() { AudioPlayer.reset(); }

void PlaybackControl::ShowDuration() {
    view_->ShowDurationText(TimeText(AudioPlayer ? AudioPlayer->Duration() : 0));
    UpdatePosition();
}

void PlaybackControl::UpdatePosition() {
    // The bar moved by code must not seek; restored also when the engine raises.
    struct Restore {
        bool& flag;
        bool previous;
        ~Restore() { flag = previous; }
    } restore{UpdatingPosition, std::exchange(UpdatingPosition, true)};

    if (!AudioPlayer) {
        view_->SetBarPosition(0);
        view_->ShowPositionText(TimeText(0));
        return;
    }
    const int64_t position = AudioPlayer->GetPosition();
    if (ReseekPending && position > UnitsPerSecond) {
        // Cleared first: a failing seek is not tried again at every tick.
        ReseekPending = false;
        AudioPlayer->SetPosition(position, AbsolutePositioning);
    }
    const int64_t duration = AudioPlayer->Duration();
    if ((AudioPlayer->Capabilities() & CanGetDuration) && duration > 0) {
        view_->SetBarPosition(static_cast<int>(RoundedQuotient(position * 1000, duration)));
    }
    view_->ShowPositionText(TimeText(position));
}

QString PlaybackControl::TimeText(int64_t units) const { return ::TimeText(units, TimeFormatIsMediaTime); }

void PlaybackControl::Timer1Timer() {
    if (AudioPlayer && AudioPlayer->Duration() != 0) UpdatePosition();
}

void PlaybackControl::stelleChange(int barPosition) {
    if (UpdatingPosition) return;
    if (CanSeek && AudioPlayer) {
        AudioPlayer->SetPosition(RoundedQuotient(barPosition * AudioPlayer->Duration(), 1000), AbsolutePositioning);
    }
    UpdatePosition();
}

void PlaybackControl::weiterClick() {
    if (!NextPath.isEmpty()) {
        // Forgotten before it starts: a queued song that fails is not tried
        // again and again; playback goes on with the next row.
        const QString queued = std::exchange(NextPath, QString());
        PlaySong(queued);
        return;
    }
    const int count = static_cast<int>(store_.ShownList().size());
    if (count == 0) return;
    int& row = store_.CurrentIndex;
    if (zufall) {
        row = randomRow_(count);
    } else {
        ++row;
        if (row < 0 || row >= count) row = 0;
    }
    PlaySong(ShownRowPath(row));
}

void PlaybackControl::zurueckClick() {
    if (recent_.IsEmpty()) return;
    const QString real = store_.DateiFinden(recent_.Last().Path);
    if (!IsExistingFile(real)) return;
    if (AudioPlayer) NextPath = returnPath_;
    view_->SetTimerActive(true);
    ClosePlayer();
    try {
        OpenPlayer(real);
        ShowDuration();
        AudioPlayer->Play();
    } catch (...) {
        // The error reaches the user; the song before is gone, so nothing plays.
        ClosePlayer();
        ShowNothingPlays();
        throw;
    }
    // The display and the file actions name the song that plays now.
    CurrentSongPath = real;
    view_->SetSongHint(real);
    UpdateSongDisplay();
    Playing = true;
    ShowPlaying(true);
    recent_.RemoveLast();
    recent_.RebuildIfVisible();
}

void PlaybackControl::BtPlayClick() {
    if (Playing) {
        if (AudioPlayer) AudioPlayer->Pause();
        Playing = false;
        view_->SetTimerActive(false);
    } else if (AudioPlayer) {
        AudioPlayer->Play();
        Playing = true;
        view_->SetTimerActive(true);
    } else if (!store_.ShownList().empty()) {
        // Playing only when the song started.
        PlaySong(ShownRowPath(0));
    }
    ShowPlaying(Playing);
}

void PlaybackControl::mw1Click() {
    if (AudioPlayer) {
        AudioPlayer->Play();
        Playing = true;
        view_->SetTimerActive(true);
    } else if (!store_.ShownList().empty() && IsExistingFile(ShownRowPath(0))) {
        PlaySong(ShownRowPath(0));
    }
    // "X" only when a song plays, also after a start that failed.
    ShowPlaying(Playing);
}

void PlaybackControl::mw2Click() {
    if (AudioPlayer) AudioPlayer->Pause();
    Playing = false;
    ShowPlaying(false);
    view_->SetTimerActive(false);
}

void PlaybackControl::WiederholenClick() {
    Wiederholen = !Wiederholen;
    if (AudioPlayer) AudioPlayer->SetLoop(Wiederholen);
}

void PlaybackControl::zufallClick() { zufall = !zufall; }

void PlaybackControl::lvDblClick(int selectedRow) {
    if (selectedRow < 0 || selectedRow >= static_cast<int>(store_.ShownList().size())) return;
    store_.CurrentIndex = selectedRow;
    PlaySong(ShownRowPath(selectedRow));
}

void PlaybackControl::p1Click(int selectedRow) {
    if (selectedRow < 0 || selectedRow >= static_cast<int>(store_.ShownList().size())) return;
    store_.CurrentIndex = selectedRow;
    if (IsExistingFile(store_.DateiFinden(ShownRowPath(selectedRow)))) PlaySong(ShownRowPath(selectedRow));
}

void PlaybackControl::pop_title_nextClick(int selectedRow) {
    if (selectedRow < 0 || selectedRow >= static_cast<int>(store_.ShownList().size())) return;
    store_.CurrentIndex = selectedRow;
    const QString real = store_.DateiFinden(ShownRowPath(selectedRow));
    if (IsExistingFile(real)) NextPath = real;
}

void PlaybackControl::UpdateSongDisplay() {
    if (!AudioPlayer) return;
    const QString text = SongDisplayText(CurrentSongPath, DisplayMode, store_.Formats);
    if (DisplayInStatus) store_.SetStatusText(text);
    if (DisplayInTitle) view_->ShowWindowTitle(text + QStringLiteral(" - Kestrelworks Tunebarrow"));
}

void PlaybackControl::statusClick() {
    if (!store_.StatusShowsSong && AudioPlayer) {
        UpdateSongDisplay();
        store_.StatusShowsSong = true;
        return;
    }
    store_.SetStatusText(ShownCountText());
    store_.StatusShowsSong = false;
}

void PlaybackControl::EndOfStream() {
    const int ended = EnginesOpened;
    weiterClick();
    EndSongIfNoneFollowed(ended);
}

void PlaybackControl::DurationChanged() {
    if (AudioPlayer) view_->ShowDurationText(TimeText(AudioPlayer->Duration()));
    PlayerChanged();
}

void PlaybackControl::StreamFailed(const EcbAudioPlayError& error) {
    const int broken = EnginesOpened;
    SongFailed(ErrorLogLines::FailedWithMessage(CurrentSongPath, error.Message()));
    EndSongIfNoneFollowed(broken);
}

QString PlaybackControl::ShownRowPath(int row) const { return store_.ShownList()[row][SongField::path]; }

QString PlaybackControl::ShownCountText() const {
    const TWideSongArray& shown = store_.ShownList();
    const QString total = shown.empty() ? QString() : TotalLengthTextOfSeconds(store_.ShownListSeconds());
    return QString::number(shown.size()) + store_.LoadedSuffix + u' ' + total;
}
