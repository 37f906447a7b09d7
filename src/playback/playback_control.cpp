/*
 * Plays the shown list one song at a time through an engine that it owns and replaces. PlaySong is
 * the usual way in: it resolves the path, swaps the engine and, on failure, logs and moves on
 * through weiterClick, which calls PlaySong again. The next song can also join inside the running
 * engine: PlanNextSong chooses it ahead of time, and the engine fetches it with NextFile and
 * reports it through NextFileStarted or NextFileFailed. Whatever alters the queue, the current row
 * or a mode must therefore plan again. EnginesOpened rises with every song that opens or joins,
 * which is how an ending song learns whether another followed.
 */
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

#include <algorithm>

#include <optional>
#include <utility>

namespace {

bool IsExistingFile(const QString& path) { return FileStatus::IsFile(path); }

}  // namespace

// The view is not passed in here, and later methods use it unchecked, so it has to be set before
// the first of them runs.
PlaybackControl::PlaybackControl(SongStore& store, RecentSongs& recent, AudioEngineFactory createEngine,
                                 std::function<int(int count)> randomRow)
    : store_(store), recent_(recent), createEngine_(std::move(createEngine)), randomRow_(std::move(randomRow)) {}

// Gives 0 to count - 1, so count must be at least 1; weiterClick and PlanNextSong rule out an
// empty list before they draw a row.
int PlaybackControl::GlobalRandomRow(int count) { return static_cast<int>(QRandomGenerator::global()->bounded(count)); }

PlaybackControl::~PlaybackControl() = default;

// The stored path goes into the log, the resolved one to the engine and the display. PlaySong and
// SongFailed call each other through weiterClick, and only the limit in LogFailure ends that chain
// when no file of the list can be played.
void PlaybackControl::PlaySong(const QString& path) {
    ReseekPending = true;
    const QString real = store_.DateiFinden(path);
    // Leaves before ClosePlayer, so a missing file does not by itself stop the song that is
    // playing.
    if (!IsExistingFile(real)) {
        SongFailed(ErrorLogLines::MissingFile(path));
        return;
    }
    // The failure is logged after the handler, so the next song does not
    // start inside it.
    std::optional<QStringList> failure;
    try {
        Announce(real);
        // The old engine has to go before the new plan is made, or its streaming thread could
        // still fetch that plan and join the file to the old song.
        ClosePlayer();
        // Before the engine prepares, as a short file may ask for the next
        // one at once.
        PlanNextSong();
        OpenPlayer(real);
        ShowDuration();
        AudioPlayer->Play();
        // Reached only when Play did not throw, so a song that merely opened does not reset the
        // failure count.
        Started(real);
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

// Sets returnPath_, which zurueckClick leaves alone: after several steps back, the song queued for
// the return is still the one announced last.
void PlaybackControl::Announce(const QString& real) {
    CurrentSongPath = real;
    returnPath_ = real;
    view_->SetSongHint(real);
    recent_.RebuildIfVisible();
    view_->SetTimerActive(true);
}

// UpdateSongDisplay comes before Append because the recent entry takes its text from the status
// line as it stands at that moment.
void PlaybackControl::Started(const QString& real) {
    Playing = true;
    ShowPlaying(true);
    ErrorCount = 0;
    joinAborted_ = false;
    UpdateSongDisplay();
    recent_.Append({view_->StatusText(), real});
    store_.StatusShowsSong = true;
}

// Returns whether playback may go on. The 14th failure in a row still gives true; the 15th adds
// the abort line and gives false. The count stays up until Started clears it, so one more failed
// attempt after an abort stops at once.
bool PlaybackControl::LogFailure(const QStringList& lines) {
    ++ErrorCount;
    for (const QString& line : lines) view_->AppendLogLine(line);
    if (ErrorCount <= 14) return true;
    view_->AppendLogLine(ErrorLogLines::Abort());
    return false;
}

void PlaybackControl::SongFailed(const QStringList& lines) {
    if (LogFailure(lines)) weiterClick();
    // The failed start freed the engine before and no other song started.
    if (!AudioPlayer) ShowNothingPlays();
}

// Also emits PlayerChanged, so callers set Playing first and listeners find the new state.
void PlaybackControl::ShowPlaying(bool playing) {
    view_->ShowPlaying(playing);
    Q_EMIT PlayerChanged();
}

void PlaybackControl::ShowNothingPlays() {
    Playing = false;
    ShowPlaying(false);
    view_->SetTimerActive(false);
}

// Takes the value EnginesOpened had before the attempt to go on. With 7 remembered and 8 now,
// another song opened and is left alone; still 7 means that the finished engine is the last one
// and is closed here. A song that opened but failed in Play counts too, as PlaySong has already
// cleaned up after it.
void PlaybackControl::EndSongIfNoneFollowed(int engine) {
    if (EnginesOpened != engine) return;
    ClosePlayer();
    ShowNothingPlays();
}

void PlaybackControl::OpenPlayer(const QString& real) {
    ClosePlayer();
    // If this throws, AudioPlayer stays null and the count does not rise. The ReplayGain settings
    // go in here, so a changed setting waits for the next new engine.
    AudioPlayer = createEngine_(*this, DeviceIndex, {ReplayGain, ReplayGainPreAmp, ReplayGainFallback}, real);
    ++EnginesOpened;
    TimeFormatIsMediaTime = AudioPlayer->GetTimeFormat() == TimeFormatMediaTime;
    CanSeek = (AudioPlayer->Capabilities() & CanSeekAbsolute) != 0;
    // A new song keeps the repeat that the menu shows, and the volume.
    AudioPlayer->SetLoop(Wiederholen);
    // Percent becomes a factor, 35 giving 0.35; dividing by the integer 100 would turn everything
    // below full volume into 0.
    AudioPlayer->SetOutputVolume(Volume / 100.0, Muted);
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
        // Keeps the earlier value rather than assuming false, so a nested call does not lift the
        // guard of the outer one.
        bool previous;
        ~Restore() { flag = previous; }
    } restore{UpdatingPosition, std::exchange(UpdatingPosition, true)};

    if (!AudioPlayer) {
        view_->SetBarPosition(0);
        view_->ShowPositionText(TimeText(0));
        return;
    }
    const int64_t position = AudioPlayer->GetPosition();
    // Once per song, after its first second has passed, the engine is told to seek to the position
    // it is already at.
    if (ReseekPending && position > UnitsPerSecond) {
        // Cleared first: a failing seek is not tried again at every tick.
        ReseekPending = false;
        AudioPlayer->SetPosition(position, AbsolutePositioning);
    }
    const int64_t duration = AudioPlayer->Duration();
    // The bar runs from 0 to 1000: 30 seconds of 120 give 250. With no known length the bar stays
    // where it is, while the position text still moves on.
    if ((AudioPlayer->Capabilities() & CanGetDuration) && duration > 0) {
        view_->SetBarPosition(static_cast<int>(RoundedQuotient(position * 1000, duration)));
    }
    view_->ShowPositionText(TimeText(position));
}

// The leading :: is needed because this member hides the free function of the same name.
QString PlaybackControl::TimeText(int64_t units) const { return ::TimeText(units, TimeFormatIsMediaTime); }

void PlaybackControl::Timer1Timer() {
    if (AudioPlayer && AudioPlayer->Duration() != 0) UpdatePosition();
}

// Reverses the bar's scale: 250 in a song of 120 seconds seeks to 30. The closing UpdatePosition
// also puts the bar back to the real position when the song cannot seek but its length is known.
void PlaybackControl::stelleChange(int barPosition) {
    if (UpdatingPosition) return;
    if (CanSeek && AudioPlayer) {
        const int64_t position = RoundedQuotient(barPosition * AudioPlayer->Duration(), 1000);
        AudioPlayer->SetPosition(position, AbsolutePositioning);
        Q_EMIT PositionJumped(position);
    }
    UpdatePosition();
}

void PlaybackControl::SeekTo(int64_t position) {
    if (!CanSeek || !AudioPlayer) return;
    const int64_t duration = AudioPlayer->Duration();
    position = std::max<int64_t>(position, 0);
    // A length of 0 counts as unknown, so then only the lower limit applies.
    if (duration > 0) position = std::min(position, duration);
    AudioPlayer->SetPosition(position, AbsolutePositioning);
    UpdatePosition();
    Q_EMIT PositionJumped(position);
}

// A queued song comes first, then a random row or the one below. This does not read plan_, so in
// random mode it draws afresh and may pick another row than the planned one.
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
    // A reference, so the store's row moves before PlaySong runs. If that song fails, the nested
    // call goes on from the failed row instead of trying it again.
    int& row = store_.CurrentIndex;
    if (zufall) {
        row = randomRow_(count);
    } else {
        ++row;
        // Row 9 of 10 becomes 10 and wraps to 0; an index of -1 also leads to row 0.
        if (row < 0 || row >= count) row = 0;
    }
    PlaySong(ShownRowPath(row));
}

// Goes around Announce and Started, so a song reached by going back is not added to the recent
// list again and does not reset the failure count.
void PlaybackControl::zurueckClick() {
    if (recent_.IsEmpty()) return;
    const QString real = store_.DateiFinden(recent_.Last().Path);
    if (!IsExistingFile(real)) return;
    // Queues the song being left, so that the next step forward returns to it; this replaces a
    // song queued earlier. It has to happen before PlanNextSong, which reads the queue.
    if (AudioPlayer) NextPath = returnPath_;
    view_->SetTimerActive(true);
    ClosePlayer();
    PlanNextSong();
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
    // Removed only after a successful start, so a failed attempt keeps the entry.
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

// Unlike BtPlayClick this never pauses, and a first row whose file is not found starts nothing and
// logs nothing.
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
    PlanNextSong();
    Q_EMIT PlayerChanged();
}

void PlaybackControl::zufallClick() {
    zufall = !zufall;
    PlanNextSong();
    Q_EMIT PlayerChanged();
}

void PlaybackControl::GaplessClick() { SetGapless(!Gapless); }

// Switching off empties the plan. If the engine has already taken a file, NextFileStarted finds
// that it no longer matches and starts the next song in a new engine.
void PlaybackControl::SetGapless(bool on) {
    Gapless = on;
    PlanNextSong();
}

// Only looks ahead: CurrentIndex and NextPath stay as they are until the engine reports that the
// planned file started or failed. In random mode each call draws again, and the row is kept in
// plan_ so that the report can be matched to it.
void PlaybackControl::PlanNextSong() {
    PlannedSong next;
    const int count = static_cast<int>(store_.ShownList().size());
    // Repeat plays the song again in its engine; after 15 failures nothing follows.
    if (Gapless && !Wiederholen && ErrorCount <= 14 && !joinAborted_) {
        if (!NextPath.isEmpty()) {
            // Both places here that queue a song store a resolved path, so it serves for the log
            // and the engine alike; the row of -1 is not used for a queued song.
            next = {NextPath, NextPath, -1, true};
        } else if (count > 0) {
            // Must follow the same stepping rule as weiterClick, or songs would play in a
            // different order with gapless on.
            int row = store_.CurrentIndex + 1;
            if (zufall) {
                row = randomRow_(count);
            } else if (row < 0 || row >= count) {
                row = 0;
            }
            next = {ShownRowPath(row), store_.DateiFinden(ShownRowPath(row)), row, false};
        }
        // A missing file is left to the end of the stream, which logs it.
        if (!next.real.isEmpty() && !IsExistingFile(next.real)) next = {};
    }
    plan_ = next;
    // The streaming thread reads only plannedFile_, so the lock covers just this copy; the file
    // checks above run outside it and cannot hold that thread up.
    const std::lock_guard guard(planLock_);
    plannedFile_ = next.real;
}

QString PlaybackControl::NextFile() const {
    const std::lock_guard guard(planLock_);
    return plannedFile_;
}

void PlaybackControl::NextFileStarted(const QString& file) {
    // The list or the queue changed after the engine took the file: the
    // song the rule names now starts in an engine of its own.
    if (file != plan_.real) {
        EndOfStream();
        return;
    }
    const PlannedSong started = plan_;
    if (started.queued) {
        NextPath.clear();
    } else {
        store_.CurrentIndex = started.row;
    }
    ReseekPending = true;
    Announce(file);
    // No engine was made, but the count must rise all the same, as it shows that a song followed.
    ++EnginesOpened;
    ShowDuration();
    Started(file);
    // Comes last because it depends on the moved row and on the failure state that Started has
    // just cleared.
    PlanNextSong();
}

// The song playing now goes on. Moving to the failed row makes the next plan start behind it:
// while row 4 plays and row 5 fails, row 6 is planned. A failed file that is no longer planned is
// not logged.
void PlaybackControl::NextFileFailed(const QString& file, const EcbAudioPlayError& error) {
    if (file == plan_.real) {
        const PlannedSong failed = plan_;
        if (failed.queued) {
            NextPath.clear();
        } else {
            store_.CurrentIndex = failed.row;
        }
        // After the 15th failure this keeps PlanNextSong from naming a file and EndOfStream from
        // going on, so playback stops when the current song ends.
        joinAborted_ = !LogFailure(ErrorLogLines::FailedWithMessage(failed.path, error.Message()));
    }
    PlanNextSong();
}

void PlaybackControl::SetRandom(bool on) {
    // The click method toggles, so it may run only when the state differs; ModesChanged is sent
    // either way.
    if (zufall != on) zufallClick();
    Q_EMIT ModesChanged();
}

void PlaybackControl::SetRepeat(bool on) {
    if (Wiederholen != on) WiederholenClick();
    Q_EMIT ModesChanged();
}

void PlaybackControl::SetVolume(int volume) {
    Volume = std::clamp(volume, 0, 100);
    ApplyVolume();
}

void PlaybackControl::SetMuted(bool muted) {
    Muted = muted;
    ApplyVolume();
}

// Without an engine the values are just kept and shown, and OpenPlayer hands them to the next one.
// Muted is separate from Volume, so unmuting brings back the old level.
void PlaybackControl::ApplyVolume() {
    if (AudioPlayer) AudioPlayer->SetOutputVolume(Volume / 100.0, Muted);
    view_->ShowVolume(Volume, Muted);
    Q_EMIT PlayerChanged();
}

bool PlaybackControl::CanGoBack() const {
    return !recent_.IsEmpty() && IsExistingFile(store_.DateiFinden(recent_.Last().Path));
}

void PlaybackControl::AddAndPlay(const QString& path) {
    store_.AddFile(path, false);
    const int row = static_cast<int>(store_.SongList.size()) - 1;
    store_.RefreshList();
    // The row counts within the full list, which does not match the shown rows during a search, so
    // the current row is then left alone.
    if (!store_.SearchMode) store_.CurrentIndex = row;
    PlaySong(path);
}

void PlaybackControl::lvDblClick(int selectedRow) {
    if (selectedRow < 0 || selectedRow >= static_cast<int>(store_.ShownList().size())) return;
    store_.CurrentIndex = selectedRow;
    PlaySong(ShownRowPath(selectedRow));
}

// A missing file ends here quietly, whereas lvDblClick lets PlaySong log it and move on to another
// song.
void PlaybackControl::p1Click(int selectedRow) {
    if (selectedRow < 0 || selectedRow >= static_cast<int>(store_.ShownList().size())) return;
    store_.CurrentIndex = selectedRow;
    if (IsExistingFile(store_.DateiFinden(ShownRowPath(selectedRow)))) PlaySong(ShownRowPath(selectedRow));
}

void PlaybackControl::pop_title_nextClick(int selectedRow) {
    if (selectedRow < 0 || selectedRow >= static_cast<int>(store_.ShownList().size())) return;
    // Moves the row as well, so after queued row 7 the list goes on with row 8. That changes the
    // plan even when the file is missing, hence the call to PlanNextSong in both cases.
    store_.CurrentIndex = selectedRow;
    const QString real = store_.DateiFinden(ShownRowPath(selectedRow));
    if (IsExistingFile(real)) NextPath = real;
    PlanNextSong();
}

void PlaybackControl::UpdateSongDisplay() {
    if (!AudioPlayer) return;
    const QString text = SongDisplayText(CurrentSongPath, DisplayMode, store_.Formats);
    if (DisplayInStatus) store_.SetStatusText(text);
    if (DisplayInTitle) view_->ShowWindowTitle(text + QStringLiteral(" - Kestrelworks Tunebarrow"));
}

// Switches between the song and the list totals; with no engine it always shows the totals.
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
    // Has to be read before weiterClick, which may raise it.
    const int ended = EnginesOpened;
    if (!joinAborted_) weiterClick();
    EndSongIfNoneFollowed(ended);
}

void PlaybackControl::DurationChanged() {
    if (AudioPlayer) view_->ShowDurationText(TimeText(AudioPlayer->Duration()));
    Q_EMIT PlayerChanged();
}

void PlaybackControl::StreamFailed(const EcbAudioPlayError& error) {
    const int broken = EnginesOpened;
    // The broken engine still exists during this call, so SongFailed does not report silence when
    // no other song starts; EndSongIfNoneFollowed then closes the engine and does so.
    SongFailed(ErrorLogLines::FailedWithMessage(CurrentSongPath, error.Message()));
    EndSongIfNoneFollowed(broken);
}

// Does no range check, so callers make sure that the row is in the shown list.
QString PlaybackControl::ShownRowPath(int row) const { return store_.ShownList()[row][SongField::path]; }

QString PlaybackControl::ShownCountText() const {
    const SongRows shown = store_.ShownList();
    const QString total = shown.empty() ? QString() : TotalLengthTextOfSeconds(store_.ShownListSeconds());
    return QString::number(shown.size()) + store_.LoadedSuffix + u' ' + total;
}
