#include "library/song_store.h"

#include "library/folder_audio_files.h"
#include "library/length_text.h"
#include "library/name_fallback.h"
#include "library/playlist_file.h"
#include "library/song_store_view.h"
#include "tags/audio_info.h"
#include "text/file_status.h"
#include "text/language.h"
#include "text/path_names.h"

#include <algorithm>

SongStore::SongStore() : programFolder_(PathNames::ExecutableFolder()) { ApplyLanguage(); }

void SongStore::SetProgramFolder(const QString& folder) {
    programFolder_ = PathNames::WithTrailingDelimiter(folder);
}

void SongStore::AddFile(const QString& path, bool relative) {
    TAudioInfo info;
    info.ReadInfo(path);
    AddFileFromInfo(info, path, relative);
}

void SongStore::AddFileFromInfo(const TAudioInfo& info, const QString& path, bool relative) {
    TWideSong song;
    song[artist] = info.Artist;
    song[title] = info.Title;
    ApplyNameFallback(song[artist], song[title]);
    song[length] = LengthText(info.Seconds);
    song[album] = info.Album;
    song[track] = info.Track;
    song[year] = info.Year;
    song[genre] = info.Genre;
    song[SongField::path] = relative && path.startsWith(programFolder_, Qt::CaseSensitive)
                                ? path.mid(programFolder_.size())
                                : path;
    AppendSong(std::move(song));
}

void SongStore::AppendSong(TWideSong song) {
    // Rows of one album mostly follow each other: a text the row before holds
    // is shared from there, without a look-up in the pool.
    const TWideSong* previous = SongList.empty() ? nullptr : &SongList.back();
    for (const SongField field : {artist, length, album, track, year, genre}) {
        QString& text = song[field];
        if (previous && text == (*previous)[field]) {
            if (text.constData() != (*previous)[field].constData()) text = (*previous)[field];
        } else {
            text = sharedTexts_.Shared(text);
        }
    }
    SongList.push_back(std::move(song));
}

void SongStore::AddFolder(const QString& folder) {
    SetBusy(true);
    const QStringList files = FolderAudioFiles(folder);
    for (const QString& file : files) {
        if (FolderOptions.cancelled) break;
        if (FileStatus::IsFile(file)) AddFile(file, FolderOptions.relativ);
    }
    SetBusy(false);
    RefreshList();
    FolderOptions.cancelled = false;
}

void SongStore::LVDeleteSelected(const QList<int>& selectedRows) {
    TWideSongArray& shown = ShownList();
    std::vector<bool> selected(shown.size(), false);
    int firstSelected = -1;
    for (const int row : selectedRows) {
        if (row < 0 || row >= static_cast<int>(shown.size())) continue;
        selected[row] = true;
        if (firstSelected < 0 || row < firstSelected) firstSelected = row;
    }
    if (firstSelected < 0) return;
    CurrentIndex = firstSelected;
    size_t kept = 0;
    for (size_t row = 0; row < shown.size(); ++row) {
        if (!selected[row]) {
            if (kept != row) shown[kept] = std::move(shown[row]);
            ++kept;
        }
    }
    shown.resize(kept);
    ResetViewCount();
}

void SongStore::Clear() {
    SearchMode = false;
    if (view_) view_->SetRowCount(0);
    SongList.clear();
    SongList.shrink_to_fit();
    sharedTexts_.Clear();
    RefreshList();
}

void SongStore::ShowAll() {
    SearchMode = false;
    RefreshList();
}

void SongStore::HideAll() {
    SearchMode = false;
    if (view_) view_->SetRowCount(0);
    SetStatusText(NoFilesLoadedText());
}

void SongStore::RefreshList() {
    StatusShowsSong = false;
    if (SearchMode && SearchAgain) SearchAgain();
    ResetViewCount();
    SetStatusText(CountText());
}

void SongStore::ResetViewCount() {
    if (!view_) return;
    view_->SetRowCount(0);
    view_->SetRowCount(static_cast<int>(ShownList().size()));
}

QString SongStore::CountText() const {
    return QString::number(ShownList().size()) + LoadedSuffix + u' ' + TotalLengthText(SongList);
}

QString SongStore::DateiFinden(const QString& storedName) const {
    // Absolute paths, and Windows paths with a drive, stay as they are.
    if (storedName.startsWith(PathNames::Delimiter) || storedName.contains(u":\\")) return storedName;
    QString name = storedName;
    // A playlist written on Windows stores relative paths with "\".
    if (name.contains(u'\\') && !name.contains(PathNames::Delimiter)) name.replace(u'\\', PathNames::Delimiter);

    if (FileStatus::IsFile(programFolder_ + name)) return programFolder_ + name;
    QString candidate;
    for (const QString& folder : FileSources) {
        if (FileStatus::IsFile(folder + name)) candidate = folder + name;
    }
    return candidate.isEmpty() ? storedName : candidate;
}

QStringList SongStore::AddArguments(const QStringList& arguments) {
    QStringList errors;
    for (const QString& argument : arguments) {
        // Playlists by their extension, exact case: 'x.QBL' is added as a file.
        if (PathNames::ExtensionOf(argument) == u".qbl") {
            QString error;
            if (!ReadPlaylist(*this, argument, &error)) errors << error;
        } else if (FileStatus::IsFolder(argument) || !FileStatus::Exists(argument)) {
            AddFolder(argument);
        } else {
            AddFile(argument, false);
        }
        RefreshList();
    }
    return errors;
}

void SongStore::ApplyLanguage() {
    const QString code = Language::Code();
    if (code == u"de") LoadedSuffix = QStringLiteral(" Dateien geladen");
    if (code == u"en") LoadedSuffix = QStringLiteral(" Files Loaded");
}

void SongStore::SetStatusText(const QString& text) {
    if (view_) view_->SetStatusText(text);
}

void SongStore::SetBusy(bool busy) {
    if (view_) view_->SetBusy(busy);
}

QString SongStore::NoFilesLoadedText() {
    return Language::IsGerman() ? QStringLiteral("Keine Dateien geladen") : QStringLiteral("No Files Loaded");
}
