/*
 * Connects menu actions to handlers that take file paths from the selected rows, the clipboard or
 * the player and pass them to the clipboard, the file manager or the list. The list's handlers
 * resolve a stored path through the store first, while the player's handlers use its current path
 * as it is. Each click runs inside ShowingErrors, so an error raised in a handler ends in a
 * message box over the window.
 */
#include "ui/main/file_actions.h"

#include "library/add_paths_job.h"
#include "library/song_store.h"
#include "playback/playback_control.h"
#include "system/file_clipboard.h"
#include "system/file_manager.h"
#include "text/file_status.h"
#include "ui/common/error_message_box.h"
#include "ui/main/add_paths_run.h"
#include "ui/main/song_list_view.h"

#include <QAction>

FileActions::FileActions(SongStore& store, SongListView& lv, StoreJobRunner& jobs, const PlaybackControl& playback, const Items& items,
                         QWidget& window)
    : QObject(&window), store_(store), lv_(lv), jobs_(jobs), playback_(playback), window_(window) {
    // The member pointer is captured by value because the connection lives on after the
    // constructor has returned.
    const auto wire = [this](QAction& item, void (FileActions::*click)()) {
        connect(&item, &QAction::triggered, this, [this, click] { ShowingErrors(&window_, [&] { (this->*click)(); }); });
    };
    wire(items.p_copyfile, &FileActions::p_copyfileClick);
    wire(items.mp10, &FileActions::p_copyfileClick);
    wire(items.mp11, &FileActions::mp11Click);
    wire(items.p5, &FileActions::p5Click);
    wire(items.p6, &FileActions::p6Click);
    wire(items.akp2, &FileActions::akp2Click);
    wire(items.akp3, &FileActions::akp3Click);
    wire(items.akp4, &FileActions::akp4Click);
}

void FileActions::p_copyfileClick() {
    const SongRows shown = store_.ShownList();
    QStringList resolved;
    // A range includes its last row, so one from 2 to 4 gives three paths.
    for (const RowRange& range : JoinedRanges(lv_.SelectedRanges(), static_cast<int>(shown.size()))) {
        for (int row = range.first; row <= range.last; ++row) resolved << store_.DateiFinden(shown[row][path]);
    }
    FileClipboard::CopySelectedFiles(resolved, store_.ProgramFolder());
}

void FileActions::mp11Click() {
    const QStringList paths = FileClipboard::PastedFiles();
    // With no paths no job starts, so the list is neither refreshed nor scrolled.
    if (!paths.isEmpty()) RunAddPaths(jobs_, store_, lv_, window_, paths, AddedPaths::Dropped);
}

QString FileActions::FirstSelectedFile() {
    const int row = lv_.FirstSelectedRow();
    const SongRows shown = store_.ShownList();
    if (row < 0 || row >= static_cast<int>(shown.size())) return {};
    // Set only once the row is known to be in the shown list, but before the file check, so it
    // stays changed even when the file is missing and the result is empty.
    store_.CurrentIndex = row;
    const QString resolved = store_.DateiFinden(shown[row][path]);
    return FileStatus::IsFile(resolved) ? resolved : QString();
}

QString FileActions::PlayingFile() const {
    // The player is tested first, so the path is looked at only while there is one.
    if (!playback_.AudioPlayer || !FileStatus::IsFile(playback_.CurrentSongPath)) return {};
    return playback_.CurrentSongPath;
}

// Through FirstSelectedFile this also moves CurrentIndex to the first selected row, as p6Click
// does.
void FileActions::p5Click() {
    const QString file = FirstSelectedFile();
    if (!file.isEmpty()) FileManager::OpenContainingFolder(file);
}

void FileActions::p6Click() {
    const QString file = FirstSelectedFile();
    if (!file.isEmpty()) FileManager::ShowFileProperties(file);
}

// The properties are asked for without a check that the file is there.
void FileActions::akp2Click() {
    if (playback_.AudioPlayer) FileManager::ShowFileProperties(playback_.CurrentSongPath);
}

void FileActions::akp3Click() {
    const QString file = PlayingFile();
    if (!file.isEmpty()) FileManager::OpenContainingFolder(file);
}

void FileActions::akp4Click() {
    const QString file = PlayingFile();
    if (!file.isEmpty()) FileClipboard::CopyFileToClipboard(file);
}
