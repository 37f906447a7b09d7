#include "ui/main/playlist_menu.h"

#include "library/playlist_jobs.h"
#include "library/song_store.h"
#include "library/store_job.h"
#include "ui/common/error_message_box.h"
#include "ui/common/menu_item.h"
#include "ui/main/store_job_runner.h"

#include <QAction>
#include <QFileDialog>

namespace {

const QString PlaylistFilter = QStringLiteral("Playlist Tunebarrow (*.qbl)");

QFileDialog* MakeDialog(QWidget* parent, const char* name, QFileDialog::AcceptMode mode) {
    auto* dialog = new QFileDialog(parent);
    dialog->setObjectName(QString::fromLatin1(name));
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
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

}  // namespace

PlaylistMenu::PlaylistMenu(QWidget& window, SongStore& store, const OutputSettings& output, StoreJobRunner& jobs, QMenu& mp0,
                           QMenu& Suche1)
    : QObject(&window), window_(window), store_(store), output_(output), jobs_(jobs) {
    mp1 = AddMenuItem(mp0, "mp1");
    mp3 = AddMenuItem(mp0, "mp3", QKeySequence(Qt::CTRL | Qt::Key_O));
    mp2 = AddMenuItem(mp0, "mp2", QKeySequence(Qt::CTRL | Qt::Key_S));
    ergalsqbl = AddMenuItem(Suche1, "ergalsqbl");
    jobs_.Guard(*mp1);
    jobs_.Guard(*mp3);
    LoadList = MakeDialog(&window, "LoadList", QFileDialog::AcceptOpen);
    SaveList = MakeDialog(&window, "SaveList", QFileDialog::AcceptSave);
    connect(mp1, &QAction::triggered, this, &PlaylistMenu::mp1Click);
    connect(mp3, &QAction::triggered, this, &PlaylistMenu::mp3Click);
    connect(mp2, &QAction::triggered, this, &PlaylistMenu::mp2Click);
    connect(ergalsqbl, &QAction::triggered, this, &PlaylistMenu::ergalsqblClick);
}

void PlaylistMenu::sprache(bool german) {
    mp1->setText(german ? QStringLiteral("Playlist Laden") : QStringLiteral("Load Playlist"));
    mp3->setText(german ? QStringLiteral("Playlist Hinzuladen") : QStringLiteral("Add Playlist"));
    mp2->setText(german ? QStringLiteral("Playlist Speichern") : QStringLiteral("Save Playlist"));
    ergalsqbl->setText(german ? QStringLiteral("Ergebnis als Playlist speichern") : QStringLiteral("Save Result as Playlist"));
}

// The playlist is emptied before the dialog opens; cancelling leaves it
// empty. Called by others too, so it waits for a running job itself.
void PlaylistMenu::mp1Click() {
    jobs_.WhenIdle([this] {
        store_.Clear();
        ReadChosenPlaylist();
    });
}

void PlaylistMenu::mp3Click() {
    jobs_.WhenIdle([this] {
        store_.SearchMode = false;
        ReadChosenPlaylist();
    });
}

void PlaylistMenu::mp2Click() { WriteList(store_.SongList); }

// The last search's result, also when all songs are shown again.
void PlaylistMenu::ergalsqblClick() { WriteList(store_.FoundList); }

void PlaylistMenu::ReadChosenPlaylist() {
    const QString fileName = ChosenName(*LoadList);
    if (fileName.isEmpty()) {
        store_.RefreshList();
        return;
    }
    jobs_.Run(PlaylistReadJob(store_, fileName, PlaylistLineBreaks::MenuRule, [this](bool read, const QString& error) {
        store_.RefreshList();
        if (!read) ShowFileError(&window_, error);
    }));
}

void PlaylistMenu::WriteList(const TWideSongArray& list) {
    const QString fileName = ChosenName(*SaveList);
    if (fileName.isEmpty()) return;
    jobs_.Run(PlaylistWriteJob(list, fileName, output_, [this](bool written, const QString& error) {
        if (!written) ShowFileError(&window_, error);
    }));
}
