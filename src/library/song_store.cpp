/*
 * Holds the playlist rows together with the found rows, which refer to them by row number, and a
 * running play time for both. Single files, folder scans and arguments that are no playlists end
 * in AppendSong, which leaves the view alone, so a batch of additions is followed by one
 * RefreshList. A method that changes SongList calls ChangingSongList first, then keeps FoundList
 * and the seconds in step with the rows. Undo captures the state before a change and
 * RestoreListState puts it back.
 */
#include "library/song_store.h"

#include "base/background_release.h"
#include "library/folder_audio_files.h"
#include "library/length_text.h"
#include "library/name_fallback.h"
#include "library/playlist_file.h"
#include "library/song_sort.h"
#include "library/song_store_events.h"
#include "library/song_store_view.h"
#include "tags/audio_info.h"
#include "text/file_status.h"
#include "text/language.h"
#include "text/path_names.h"

#include <algorithm>
#include <utility>

// ApplyLanguage sets LoadedSuffix only for "de" and "en", so with another language code it starts
// out empty.
SongStore::SongStore(SongStoreEvents* events) : events_(events), programFolder_(PathNames::ExecutableFolder()) { ApplyLanguage(); }

void SongStore::SetProgramFolder(const QString& folder) {
    programFolder_ = PathNames::WithTrailingDelimiter(folder);
}

void SongStore::AddFile(const QString& path, bool relative) {
    TAudioInfo info;
    info.ReadInfo(path, Formats);
    AddFileFromInfo(info, path, relative);
}

void SongStore::AddFileFromInfo(const TAudioInfo& info, const QString& path, bool relative) {
    QString artistText = info.Artist;
    QString titleText = info.Title;
    ApplyNameFallback(artistText, titleText);
    // The prefix ends in a delimiter, so "/opt/qb/" shortens "/opt/qb/a/b.mp3" to "a/b.mp3" but
    // leaves "/opt/qbx/b.mp3" whole. DateiFinden puts the folder back in front.
    const QString storedPath = relative && path.startsWith(programFolder_, Qt::CaseSensitive)
                                   ? path.mid(programFolder_.size())
                                   : path;
    AppendSong(TWideSong({artistText, titleText, LengthText(info.Seconds), info.Album, info.Track, info.Year,
                          info.Genre, storedPath}));
}

void SongStore::AppendSong(TWideSong song) {
    ChangingSongList();
    SongList.push_back(std::move(song));
    // Read from the stored row because `song` has been moved from. A length that gives no seconds
    // counts as 0, here and in TruncateSongList, so adding and dropping a row cancel out.
    songListSeconds_ += SecondsOfLengthText(SongList.back().View(length)).value_or(0);
}

// The pointer holds only until SongList next grows or is replaced, so the caller fills the rows
// before anything else is appended.
TWideSong* SongStore::AppendEmptyRows(size_t count, int64_t seconds) {
    ChangingSongList();
    const size_t first = SongList.size();
    SongList.resize(first + count);
    songListSeconds_ += seconds;
    return SongList.data() + first;
}

void SongStore::TruncateSongList(size_t rows) {
    ChangingSongList();
    FoundList.SongListShortening(rows);
    // The seconds are taken off while the rows still exist. With `rows` at or beyond the current
    // size, neither the loop nor the resize does anything.
    for (size_t row = rows; row < SongList.size(); ++row) songListSeconds_ -= SecondsOfLengthText(SongList[row].View(length)).value_or(0);
    if (rows < SongList.size()) SongList.resize(rows);
}

void SongStore::AddFolder(const QString& folder) {
    SetBusy(true);
    const QStringList files = FolderAudioFiles(folder, Formats);
    for (const QString& file : files) {
        // Looked at between files only: the file being read is finished, and rows already added
        // stay.
        if (FolderOptions.cancelled) break;
        if (FileStatus::IsFile(file)) AddFile(file, FolderOptions.relativ);
    }
    SetBusy(false);
    RefreshList();
    // Reset only at the end, so that a cancelled run does not stop the next one at its first file.
    FolderOptions.cancelled = false;
}

void SongStore::LVDeleteSelected(const RowRanges& selected) { DeleteSelected(selected, nullptr); }

SongStore::ListState SongStore::DeleteSelectedForUndo(const RowRanges& selected) {
    // Captured first, because the deletion changes the found rows, the seconds and CurrentIndex.
    ListState before = StateBesidesSongList();
    const RowRanges removed = DeleteSelected(selected, &before.songList);
    // In search mode SongList keeps its rows: none were taken.
    before.removedAt = before.searchMode ? RowRanges() : removed;
    return before;
}

RowRanges SongStore::DeleteSelected(const RowRanges& selected, TWideSongArray* taken) {
    RowRanges ranges = JoinedRanges(selected, static_cast<int>(ShownList().size()));
    // With nothing to remove, no change is counted or announced and CurrentIndex stays.
    if (ranges.empty()) return ranges;
    ChangingSongList();
    CurrentIndex = ranges.front().first;
    if (SearchMode) {
        foundListSeconds_ -= FoundList.Erase(ranges);
    } else {
        // FoundList hears of the ranges while its row numbers still match SongList.
        FoundList.SongListRowsRemoving(ranges);
        songListSeconds_ -= taken ? TakeSongRows(SongList, ranges, *taken) : EraseSongRows(SongList, ranges);
    }
    ResetViewCount();
    return ranges;
}

void SongStore::ApplyShownOrder(const std::vector<uint32_t>& order) {
    if (SearchMode) {
        FoundList.ApplyOrder(order);
        return;
    }
    ChangingSongList();
    ApplySongOrder(SongList, order);
    // Found rows are row numbers, so they follow the same permutation: with order {2, 0, 1}, what
    // was row 2 is now row 0.
    FoundList.SongListOrdered(order);
}

void SongStore::Clear() {
    TWideSongArray rows = ClearTakingRows();
    EmptyInBackground(rows);
}

SongStore::ListState SongStore::ClearForUndo() {
    ListState before = StateBesidesSongList();
    before.songList = ClearTakingRows();
    return before;
}

TWideSongArray SongStore::ClearTakingRows() {
    ChangingSongList();
    // Left before RefreshList runs, which would otherwise ask for a new search over the emptied
    // list.
    SearchMode = false;
    if (view_) view_->SetRowCount(0);
    FoundList.SongListReplacing();
    TWideSongArray rows = std::exchange(SongList, {});
    songListSeconds_ = 0;
    RefreshList();
    return rows;
}

void SongStore::ShowAll() {
    SearchMode = false;
    RefreshList();
}

// Empties only the view; SongList and its play time stay, and ShowAll brings the rows back.
void SongStore::HideAll() {
    SearchMode = false;
    if (view_) view_->SetRowCount(0);
    SetStatusText(NoFilesLoadedText());
}

void SongStore::RefreshList() {
    StatusShowsSong = false;
    // Comes before the count is taken, since the search can change the found rows or end search
    // mode.
    if (SearchMode && events_) Q_EMIT events_->SearchAgain();
    ResetViewCount();
    SetStatusText(CountText());
}

void SongStore::ResetViewCount() {
    if (view_) {
        view_->SetRowCount(0);
        view_->SetRowCount(static_cast<int>(ShownList().size()));
    }
    if (events_) Q_EMIT events_->ShownListChanged();
}

QString SongStore::CountText() const {
    // The time is that of the whole SongList, also in search mode, where the count is of the found
    // rows.
    return CountTextOf(ShownList().size(), SongList.empty() ? std::nullopt : std::optional(songListSeconds_));
}

QString SongStore::CountTextOf(size_t count, std::optional<int64_t> seconds) const {
    return QString::number(count) + LoadedSuffix + u' ' + (seconds ? TotalLengthTextOfSeconds(*seconds) : QString());
}

void SongStore::CopySongListFrom(const SongStore& other) {
    ChangingSongList();
    FoundList.SongListReplacing();
    SongList = other.SongList;
    songListSeconds_ = other.songListSeconds_;
}

void SongStore::SwapSongList(SongStore& other) {
    ChangingSongList();
    // A shorter list cannot begin with all of this one's rows, so found row numbers could point
    // past its end.
    if (other.SongList.size() < SongList.size()) FoundList.SongListReplacing();
    SongList.swap(other.SongList);
    std::swap(songListSeconds_, other.songListSeconds_);
}

// MissingRows calls this from its parallel parts, so it must go on only reading the store.
QString SongStore::DateiFinden(const QString& storedName) const {
    // Absolute paths, and Windows paths with a drive, stay as they are.
    if (storedName.startsWith(PathNames::Delimiter) || storedName.contains(u":\\")) return storedName;
    QString name = storedName;
    // A playlist written on Windows stores relative paths with "\".
    if (name.contains(u'\\') && !name.contains(PathNames::Delimiter)) name.replace(u'\\', PathNames::Delimiter);

    if (FileStatus::IsFile(programFolder_ + name)) return programFolder_ + name;
    QString candidate;
    for (const QString& folder : FileSources) {
        // No break on a match, so the folder loaded last wins.
        if (FileStatus::IsFile(folder + name)) candidate = folder + name;
    }
    return candidate.isEmpty() ? storedName : candidate;
}

QStringList SongStore::AddArguments(const QStringList& arguments) {
    QStringList errors;
    for (const QString& argument : arguments) {
        if (IsPlaylistArgument(argument)) {
            QString error;
            if (!ReadPlaylist(*this, argument, &error)) errors << error;
        } else {
            AddFileOrFolderArgument(argument);
        }
        RefreshList();
    }
    return errors;
}

bool SongStore::IsPlaylistArgument(const QString& argument) { return PathNames::ExtensionOf(argument) == u".qbl"; }

void SongStore::AddFileOrFolderArgument(const QString& argument) {
    if (FileStatus::IsFolder(argument) || !FileStatus::Exists(argument)) {
        AddFolder(argument);
    } else {
        AddFile(argument, false);
    }
}

void SongStore::ApplyLanguage() {
    const QString code = Language::Code();
    if (code == u"de") LoadedSuffix = QStringLiteral(" Dateien geladen");
    if (code == u"en") LoadedSuffix = QStringLiteral(" Files Loaded");
}

SongStore::ListState SongStore::CopyListState() const {
    ListState state = StateBesidesSongList();
    state.songList = SongList;
    return state;
}

SongStore::ListState SongStore::StateBesidesSongList() const {
    return {{}, std::nullopt, FoundList.Copy(), songListSeconds_, foundListSeconds_, SearchMode, CurrentIndex};
}

// A state with `removedAt` fits only the list as the deletion left it, because its places count
// rows of the list before.
void SongStore::RestoreListState(ListState state) {
    ChangingSongList();
    if (state.removedAt) {
        PutBackRanges(SongList, *state.removedAt, state.songList);
    } else {
        SongList.swap(state.songList);
    }
    FoundList.Restore(std::move(state.foundList));
    songListSeconds_ = state.songListSeconds;
    foundListSeconds_ = state.foundListSeconds;
    SearchMode = state.searchMode;
    CurrentIndex = state.currentIndex;
    StatusShowsSong = false;
    // After the swap this holds the replaced rows.
    EmptyInBackground(state.songList);
    // The found rows come back as they were, not searched again.
    ResetViewCount();
}

// Must run before the first change, while listeners reading SongList on another thread can still
// stop.
void SongStore::ChangingSongList() {
    ++listChanges_;
    if (events_) Q_EMIT events_->BeforeSongListChange();
}

void SongStore::SetStatusText(const QString& text) {
    if (view_) view_->SetStatusText(text);
}

void SongStore::AppendLogLine(const QString& line) {
    if (view_) view_->AppendLogLine(line);
}

void SongStore::SetBusy(bool busy) {
    if (view_) view_->SetBusy(busy);
}

QString SongStore::NoFilesLoadedText() {
    return Language::IsGerman() ? QStringLiteral("Keine Dateien geladen") : QStringLiteral("No Files Loaded");
}
