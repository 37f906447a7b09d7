/*
 * Turns menu clicks into playlist files read or written by store jobs. A click handler asks one of
 * four reused dialogs for a name, gives up on an empty one, and otherwise hands a job to the
 * shared runner, whose callback reports errors. The handlers that change the song list first wait
 * until the runner is idle and refresh the list when their job ends. Saving and exporting leave
 * the store as it is and do not wait.
 */
#include "ui/main/playlist_menu.h"

#include "library/add_paths_job.h"
#include "library/foreign_playlist_writer.h"
#include "library/playlist_jobs.h"
#include "library/song_store.h"
#include "library/store_job.h"
#include "ui/common/error_message_box.h"
#include "ui/common/kept_file_dialog.h"
#include "ui/common/menu_item.h"
#include "ui/common/store_job_runner.h"
#include "ui/main/list_undo.h"

#include <QAction>
#include <QFileDialog>

namespace {

const QString PlaylistFilter = QStringLiteral("Playlist Tunebarrow (*.qbl)");
// The order matters: mp_exportClick uses the index of the selected filter in this list to pick a
// suffix, so its suffix array must change along with it. The texts stay the same in both
// languages, which keeps that lookup working after a change of language.
const QStringList ForeignPlaylistFilters = {QStringLiteral("M3U8 (*.m3u8)"), QStringLiteral("M3U (*.m3u)"), QStringLiteral("PLS (*.pls)"),
                                            QStringLiteral("XSPF (*.xspf)")};
const QString ForeignPlaylistsFilter = QStringLiteral("Playlists (*.m3u *.m3u8 *.pls *.xspf)");

// The setup shared by the open and save dialogs. The import and export dialogs replace the name
// filter afterwards.
QFileDialog* MakeDialog(QWidget* parent, const char* name, QFileDialog::AcceptMode mode) {
    QFileDialog* dialog = MakeKeptFileDialog(parent, name);
    // Set before the other properties, because Qt wants the choice between its own and the native
    // dialog made first.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setNameFilter(PlaylistFilter);
    dialog->setAcceptMode(mode);
    // A typed name that names nothing is taken and then fails to open, as
    // any other file that cannot be read.
    dialog->setFileMode(QFileDialog::AnyFile);
    return dialog;
}

// The chosen name, empty when the dialog was cancelled.
QString ChosenName(QFileDialog& dialog) {
    // The check for an empty selection guards first(), which must not be called on an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

}  // namespace

PlaylistMenu::PlaylistMenu(QWidget& window, SongStore& store, const OutputSettings& output, StoreJobRunner& jobs, ListUndo& undo, QMenu& mp0,
                           QMenu& Suche1)
    : QObject(&window), window_(window), store_(store), output_(output), jobs_(jobs), undo_(undo) {
    mp1 = AddMenuItem(mp0, "mp1");
    mp3 = AddMenuItem(mp0, "mp3", QKeySequence(Qt::CTRL | Qt::Key_O));
    mp2 = AddMenuItem(mp0, "mp2", QKeySequence(Qt::CTRL | Qt::Key_S));
    ergalsqbl = AddMenuItem(Suche1, "ergalsqbl");
    // The guarded items are those that change the song list. Saving and exporting stay enabled
    // while a job runs.
    jobs_.Guard(*mp1);
    jobs_.Guard(*mp3);
    LoadList = MakeDialog(&window, "LoadList", QFileDialog::AcceptOpen);
    SaveList = MakeDialog(&window, "SaveList", QFileDialog::AcceptSave);
    connect(mp1, &QAction::triggered, this, &PlaylistMenu::mp1Click);
    connect(mp3, &QAction::triggered, this, &PlaylistMenu::mp3Click);
    connect(mp2, &QAction::triggered, this, &PlaylistMenu::mp2Click);
    connect(ergalsqbl, &QAction::triggered, this, &PlaylistMenu::ergalsqblClick);
    mp_import = AddMenuItem(mp0, "mp_import");
    mp_export = AddMenuItem(mp0, "mp_export");
    jobs_.Guard(*mp_import);
    ImportList = MakeDialog(&window, "ImportList", QFileDialog::AcceptOpen);
    ImportList->setNameFilter(ForeignPlaylistsFilter);
    ExportList = MakeDialog(&window, "ExportList", QFileDialog::AcceptSave);
    // The filter of all types comes first, so it is the one selected at the start. It is not in
    // ForeignPlaylistFilters, which mp_exportClick relies on to fall back to .m3u8.
    ExportList->setNameFilters(QStringList{ForeignPlaylistsFilter} + ForeignPlaylistFilters);
    connect(mp_import, &QAction::triggered, this, &PlaylistMenu::mp_importClick);
    connect(mp_export, &QAction::triggered, this, &PlaylistMenu::mp_exportClick);
}

void PlaylistMenu::sprache(bool german) {
    mp1->setText(german ? QStringLiteral("Playlist Laden") : QStringLiteral("Load Playlist"));
    mp3->setText(german ? QStringLiteral("Playlist Hinzuladen") : QStringLiteral("Add Playlist"));
    mp2->setText(german ? QStringLiteral("Playlist Speichern") : QStringLiteral("Save Playlist"));
    ergalsqbl->setText(german ? QStringLiteral("Ergebnis als Playlist speichern") : QStringLiteral("Save Result as Playlist"));
    mp_import->setText(german ? QStringLiteral("Playlist importieren..") : QStringLiteral("Import Playlist.."));
    mp_export->setText(german ? QStringLiteral("Playlist exportieren..") : QStringLiteral("Export Playlist.."));
}

// The playlist is emptied before the dialog opens; cancelling leaves it
// empty. Both can be taken back. Called by others too, so it waits for a
// running job itself.
void PlaylistMenu::mp1Click() {
    jobs_.WhenIdle([this] {
        undo_.ClearRemembering();
        // Took runs after a finished read and after a cancelled dialog alike, so the step begun by
        // ClearRemembering is completed in both cases.
        ReadChosenPlaylist([this] { undo_.Took(); });
    });
}

void PlaylistMenu::mp3Click() {
    jobs_.WhenIdle([this] {
        // Search mode ends before the dialog opens, so it stays off even when the dialog is
        // cancelled.
        store_.SearchMode = false;
        ReadChosenPlaylist();
    });
}

// Saves the whole song list even while a search result is shown, unlike mp_exportClick, which
// takes the shown rows.
void PlaylistMenu::mp2Click() { WriteList(store_.SongList); }

// The last search's result, also when all songs are shown again.
void PlaylistMenu::ergalsqblClick() { WriteList(store_.FoundList.Rows()); }

void PlaylistMenu::ReadChosenPlaylist(std::function<void()> done) {
    const QString fileName = ChosenName(*LoadList);
    if (fileName.isEmpty()) {
        // The callers have already emptied the list or left search mode, so the view needs a
        // refresh although nothing was read.
        store_.RefreshList();
        done();
        return;
    }
    // The list is refreshed after a failed read too, for the same reason as after a cancelled
    // dialog.
    jobs_.Run(PlaylistReadJob(store_, fileName, PlaylistLineBreaks::MenuRule, [this](bool read, const QString& error) {
        store_.RefreshList();
        if (!read) ShowFileError(&window_, error);
    }));
    // Queued behind the read just handed over, so `done` sees the list as the read left it.
    jobs_.WhenIdle(std::move(done));
}

void PlaylistMenu::WriteList(SongRows list) {
    const QString fileName = ChosenName(*SaveList);
    if (fileName.isEmpty()) return;
    jobs_.Run(PlaylistWriteJob(list, fileName, output_, [this](bool written, const QString& error) {
        if (!written) ShowFileError(&window_, error);
    }));
}

void PlaylistMenu::mp_importClick() {
    jobs_.WhenIdle([this] {
        const QString fileName = ChosenName(*ImportList);
        if (fileName.isEmpty()) return;
        // Set only once a name is chosen, so a cancelled import keeps the search result on show,
        // unlike mp3Click.
        store_.SearchMode = false;
        jobs_.Run(AddPathsJob(store_, {fileName}, AddedPaths::Files, [this](const QStringList& errors) {
            store_.RefreshList();
            for (const QString& error : errors) ShowFileError(&window_, error);
        }));
    });
}

// The format follows the name's type; a name of none takes the chosen
// filter's, .m3u8 under the filter of them all.
void PlaylistMenu::mp_exportClick() {
    QString fileName = ChosenName(*ExportList);
    if (fileName.isEmpty()) return;
    if (!ForeignPlaylistFormatOf(fileName)) {
        static const QString suffixes[] = {QStringLiteral(".m3u8"), QStringLiteral(".m3u"), QStringLiteral(".pls"), QStringLiteral(".xspf")};
        // indexOf gives -1 for the filter of all types, and max turns that into 0. With "XSPF
        // (*.xspf)" selected the index is 3, so "mix" becomes "mix.xspf"; under the common filter
        // it becomes "mix.m3u8".
        fileName += suffixes[std::max<qsizetype>(0, ForeignPlaylistFilters.indexOf(ExportList->selectedNameFilter()))];
    }
    // Asked again because the name may just have gained a suffix; the format has to match the
    // final name.
    const ForeignPlaylistFormat format = *ForeignPlaylistFormatOf(fileName);
    // Rows and program folder are fetched here and captured by value, so the job's work function
    // touches neither the store nor this object.
    const SongRows rows = store_.ShownList();
    const QString programFolder = store_.ProgramFolder();
    jobs_.Run(StoreJob::Make(
        JobOnClose::Finish,
        [rows, fileName, programFolder, format](JobProgress&) {
            QString error;
            QString note;
            // One string carries both outcomes: the error of a failed write or the note of a
            // successful one. An empty string means there is nothing to tell, so a message does
            // not by itself mean that the file was not written.
            return WriteForeignPlaylist(fileName, rows, programFolder, format, &error, &note) ? note : error;
        },
        [this](const QString& message) {
            if (!message.isEmpty()) ShowFileError(&window_, message);
        }));
}
