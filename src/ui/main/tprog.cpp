#include "ui/main/tprog.h"

#include "library/song_store.h"
#include "library/store_job.h"
#include "playback/playback_control.h"
#include "system/one_instance_check.h"
#include "text/language.h"
#include "text/path_names.h"
#include "tools/settings_record.h"
#include "ui/common/error_message_box.h"
#include "ui/common/first_paint.h"
#include "ui/common/language_text.h"
#include "ui/main/argument_run.h"
#include "ui/main/file_actions.h"
#include "ui/main/file_menu.h"
#include "ui/main/header_sort.h"
#include "ui/main/help_menu.h"
#include "ui/main/list_actions.h"
#include "ui/main/list_care.h"
#include "ui/main/list_undo.h"
#include "ui/main/playing_row.h"
#include "ui/main/list_drag.h"
#include "ui/main/list_drops.h"
#include "ui/main/list_popup.h"
#include "ui/main/playback_menu.h"
#include "ui/main/player_panel.h"
#include "ui/main/playlist_menu.h"
#include "ui/main/quick_search.h"
#include "ui/main/search_bar.h"
#include "ui/main/search_menu.h"
#include "ui/main/search_options_panel.h"
#include "ui/main/settings_file_items.h"
#include "ui/main/settings_menu.h"
#include "ui/main/song_list_menu.h"
#include "ui/main/song_list_view.h"
#include "ui/main/song_table_model.h"
#include "ui/main/status_popup.h"
#include "ui/common/store_job_runner.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include <array>

namespace {

// The order must follow the model's columns: the running number first, then the song fields. Both
// languages need the same number of entries, as the model shows a caption by its position.
QStringList ColumnCaptions(bool german) {
    if (german) {
        return {QStringLiteral("Nummer"), QStringLiteral("Interpret"), QStringLiteral("Titel"), QStringLiteral("Länge"), QStringLiteral("Album"),
                QStringLiteral("Track"), QStringLiteral("Jahr"), QStringLiteral("Genre"), QStringLiteral("Dateipfad")};
    }
    return {QStringLiteral("Number"), QStringLiteral("Artist"), QStringLiteral("Title"), QStringLiteral("Length"), QStringLiteral("Album"),
            QStringLiteral("Track"), QStringLiteral("Year"), QStringLiteral("Genre"), QStringLiteral("File")};
}

}  // namespace

Tprog::Tprog(SongStore& store, SongSearch& search, SearchOptions& searchOptions, PlaybackControl& playback, const OutputSettings& output,
             TColumnSort& columnSort, QWidget* parent)
    : QMainWindow(parent), store_(store), playback_(playback), output_(output) {
    setObjectName(QStringLiteral("prog"));
    // The program's own name stays the application's display name.
    setWindowTitle(QStringLiteral("Tunebarrow - Kestrelworks"));

    model_ = new SongTableModel(store_, this);
    lv = new SongListView(this);
    lv->setModel(model_);
    player_ = new PlayerPanel(playback_, this);
    jobs_ = new StoreJobRunner(player_->WorkProgress(), *this);
    firstPaint_ = new FirstPaint(*lv->viewport());
    lv->setFocus();
    connect(player_, &PlayerPanel::WindowTitleShown, this, &QWidget::setWindowTitle);
    auto* central = new QWidget(this);
    auto* stack = new QVBoxLayout(central);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    auto* middle = new QHBoxLayout;  // the search options panel left of the list
    middle->setSpacing(0);
    middle->addWidget(lv, 1);
    stack->addLayout(middle, 1);
    stack->addWidget(player_);
    setCentralWidget(central);

    popup = new QMenu(lv);
    popup->setObjectName(QStringLiteral("popup"));
    BuildMenuBar();
    // The search items come first in "Suche"; the bar stands above the list.
    searchMenu_ = new SearchMenu(search, store_, *jobs_, searchOptions, *Suche1, *this);
    connect(searchMenu_, &SearchMenu::Suchoptionen1Click, this, &Tprog::Suchoptionen1Click);
    stack->insertWidget(0, &searchMenu_->Bar());
    middle->insertWidget(0, &searchMenu_->Panel());
    const auto selectedRow = [this] { return lv->FirstSelectedRow(); };
    playbackMenu_ = new PlaybackMenu(playback_, *mwiedergabe, *popup, selectedRow, *this);
    connect(playbackMenu_, &PlaybackMenu::m_fehlerClick, this, &Tprog::m_fehlerClick);
    connect(playbackMenu_, &PlaybackMenu::mw5Click, this, &Tprog::mw5Click);
    connect(playbackMenu_, &PlaybackMenu::mw6Click, this, &Tprog::mw6Click);
    connect(&playback_, &PlaybackControl::ModesChanged, playbackMenu_, &PlaybackMenu::ShowMarks);
    quickSearch_ = new QuickSearchItems(search, store_, playback_, *searchMenu_, *this);
    listPopup_ = new ListPopup(*popup, *lv, *quickSearch_, selectedRow);
    statusPopup_ = new StatusPopup(*player_, playback_, *quickSearch_);
    connect(listPopup_, &ListPopup::p3Click, this, &Tprog::p3Click);
    connect(statusPopup_, &StatusPopup::akp1Click, this, &Tprog::akp1Click);
    listUndo_ = new ListUndo(store_, *jobs_, *mp0, *this);
    playlistMenu_ = new PlaylistMenu(*this, store_, output_, *jobs_, *listUndo_, *mp0, *Suche1);
    songListMenu_ = new SongListMenu(*mp0, *this);
    mp0->addAction(listUndo_->mp_undo);
    listCare_ = new ListCare(store_, *jobs_, *listUndo_, *mp0, *this);
    playingRow_ = new PlayingRow(store_, playback_, *lv, *model_, *mp0, statusPopup_->Menu(), *this);
    // Queued: the start is over when the row is looked for.
    connect(player_, &PlayerPanel::SongHintShown, playingRow_, &PlayingRow::SongStarting, Qt::QueuedConnection);
    connect(player_, &PlayerPanel::PlayingShown, playingRow_, &PlayingRow::PlayingShown);
    connect(songListMenu_->mp9, &QAction::triggered, lv, &QAbstractItemView::selectAll);
    // Items that change the store wait while store work runs.
    for (QAction* item : {fileMenu_->m_opendatei, fileMenu_->m_openordner, songListMenu_->mp4, songListMenu_->mp11, songListMenu_->mp5,
                          songListMenu_->mp6, songListMenu_->mp7, songListMenu_->mp8}) {
        jobs_->Guard(*item);
    }
    // A search rebuilds the found list that a running job may be reading.
    jobs_->Guard(searchMenu_->Bar());
    for (QAction* item : quickSearch_->Items()) jobs_->Guard(*item);
    for (QAction* item : {songListMenu_->mp5, songListMenu_->mp6}) {
        connect(item, &QAction::triggered, &searchMenu_->Bar(), &SearchBar::DropTypedSearch);
    }
    listActions_ = new ListActions(store_, *lv, *jobs_, playback_, *fileMenu_, *songListMenu_, *listPopup_->p4, *listUndo_, *this);
    connect(listActions_, &ListActions::AddFolderWanted, this, &Tprog::AddFolderWanted);
    new HeaderSort(columnSort, store_, *lv, *jobs_, *listUndo_);
    new ListDrops(store_, *lv, *jobs_, *this);
    new ListDrag(store_, *lv);
    settingsMenu_ = new SettingsMenu(playback_, *Einstellungen1, *this);
    connect(settingsMenu_, &SettingsMenu::LanguageChosen, this, &Tprog::LanguageChosen);
    jobs_->Guard(*settingsMenu_->einstload);
    // A job reading tags took the formats when it started; the next one takes the new.
    connect(settingsMenu_->m_weitereformate, &QAction::toggled, this, [this](bool on) {
        store_.Formats = on ? TagFormats::More : TagFormats::Classic;
        fileMenu_->SetFormats(store_.Formats);
        Q_EMIT FormatsChanged();
    });
    settingsFile_ = new SettingsFileItems({*this, *lv, playback_, *playbackMenu_, *searchMenu_, searchOptions, *settingsMenu_, *playingRow_->mp_folgen,
                                           [this](const QString& code) { Q_EMIT LanguageChosen(code); }},
                                          store_, *this);
    helpMenu_ = new HelpMenu(*Info1, *this);
    new FileActions(store_, *lv, *jobs_, playback_,
                    {*listPopup_->p_copyfile, *songListMenu_->mp10, *songListMenu_->mp11, *listPopup_->p5, *listPopup_->p6,
                     *statusPopup_->akp2, *statusPopup_->akp3, *statusPopup_->akp4},
                    *this);

    connect(lv, &SongListView::EnterPressed, this, [this, selectedRow] { playback_.lvDblClick(selectedRow()); });

    sprache();
    // The start widths are the settings' defaults.
    const std::array<int, 9> columnWidths = SettingsRecord().spalten;
    for (int column = 0; column < static_cast<int>(columnWidths.size()); ++column) {
        lv->setColumnWidth(column, columnWidths[column]);
    }
    resize(878, 604);

    // Only one listener can exist; a further main window in the same
    // process (as tests make them) leaves forwarded starts to the first.
    if (TOneInstanceCheck::Instance()) return;
    auto* oneInstance = new TOneInstanceCheck(this);
    oneInstance->OnNewInstance = [this](QObject* Sender, uint32_t ProcessId, const QStringList& Params, bool& Allow) {
        OneInstanceNewInstance(Sender, ProcessId, Params, Allow);
    };
    connect(oneInstance, &TOneInstanceCheck::ForceForegroundWindow, this, &Tprog::ForceForegroundWindow);
}

QMenu* Tprog::AddMenu(const char* name) {
    // The title stays empty until sprache sets it.
    QMenu* menu = menuBar()->addMenu(QString());
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

// The menus in the order the bar shows them; each part of the window fills
// its own.
void Tprog::BuildMenuBar() {
    mdatei = AddMenu("mdatei");
    // Filled at once, because the constructor soon guards some of its items.
    fileMenu_ = new FileMenu(*mdatei, *this);
    mwiedergabe = AddMenu("mwiedergabe");
    mp0 = AddMenu("mp0");
    Suche1 = AddMenu("Suche1");
    Einstellungen1 = AddMenu("Einstellungen1");
    Info1 = AddMenu("Info1");
}

void Tprog::RunLoadPlaylist() { playlistMenu_->mp1Click(); }

// Goes through the menu item, so a call from outside does the same as choosing it in the menu.
void Tprog::RunAddFolder() { songListMenu_->mp4->trigger(); }

void Tprog::HandleCommandLine(const QStringList& arguments) {
    // Relative paths are resolved now, before any waiting, so a later change of the current folder
    // cannot alter what they name.
    const QStringList absolute = PathNames::MakeAbsolute(arguments);
    // The list is captured by value because the command may run long after this call returns. If a
    // second start forwards files while a job runs, they are taken up after it.
    jobs_->WhenIdle([this, absolute] { AddArgumentsInTurn(*jobs_, *firstPaint_, store_, *this, absolute); });
}

void Tprog::AddAndPlay(const QString& path) {
    jobs_->WhenIdle([this, path] { Run([this, path] { playback_.AddAndPlay(path); }); });
}

void Tprog::RunStoreJob(std::unique_ptr<StoreJob> job) { jobs_->Run(std::move(job)); }

void Tprog::sprache() {
    if (!Language::IsKnown()) return;
    const bool german = Language::IsGerman();
    model_->SetCaptions(ColumnCaptions(german));
    store_.ApplyLanguage();
    const int shownRows = model_->rowCount();
    player_->Status().setText(shownRows == 0 ? SongStore::NoFilesLoadedText() : QString::number(shownRows) + store_.LoadedSuffix);
    mdatei->setTitle(LanguageText(german, "Datei", "File"));
    fileMenu_->sprache(german);
    mwiedergabe->setTitle(LanguageText(german, "Wiedergabe", "Play"));
    playbackMenu_->sprache(german);
    mp0->setTitle(QStringLiteral("Playlist"));
    playlistMenu_->sprache(german);
    listUndo_->sprache(german);
    listCare_->sprache(german);
    playingRow_->sprache(german);
    listPopup_->sprache(german);
    quickSearch_->sprache(german);
    statusPopup_->sprache(german);
    songListMenu_->sprache(german);
    Suche1->setTitle(LanguageText(german, "Suche", "Search"));
    searchMenu_->sprache(german);
    Einstellungen1->setTitle(LanguageText(german, "Einstellungen", "Settings"));
    settingsMenu_->sprache(german);
    Info1->setTitle(LanguageText(german, "Hilfe und Info", "Help and Information"));
    helpMenu_->sprache(german);
}

// A search ends in setting the count, as does leaving search mode.
void Tprog::SetRowCount(int count) {
    model_->SetRowCount(count);
    // An emptied list view starts again at its first row; the scroll bar
    // would keep the old position until the next layout otherwise.
    if (count == 0) lv->scrollToTop();
    searchMenu_->Bar().ShowSearchNote();
}

void Tprog::ShowSearchBar() { searchMenu_->ShowBar(); }

void Tprog::SetStatusText(const QString& text) { player_->Status().setText(text); }

// Into the error log, with the player's lines.
void Tprog::AppendLogLine(const QString& line) { player_->AppendLogLine(line); }

void Tprog::SetBusy(bool busy) {
    // Disabling the window greys its children too but leaves their own enabled flags alone, which
    // are what StoreJobRunner remembers for guarded widgets.
    setEnabled(!busy);
    // Keep the window painted while a long folder scan runs.
    if (busy) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Errors thrown by the command end here as a message over the window; Qt does not support
// exceptions passing through its event handlers.
void Tprog::Run(const std::function<void()>& command) { ShowingErrors(this, command); }

// Returns whether the key was used, so that the caller knows whether to pass it on.
bool Tprog::HandleMediaKey(int key) {
    switch (key) {
    case Qt::Key_MediaNext: Run([this] { playback_.weiterClick(); }); return true;
    case Qt::Key_MediaPrevious: Run([this] { playback_.zurueckClick(); }); return true;
    case Qt::Key_MediaStop: Run([this] { playback_.mw2Click(); }); return true;
    case Qt::Key_MediaPlay:
    // Play and the play/pause toggle are one command here.
    case Qt::Key_MediaTogglePlayPause: Run([this] { playback_.mw1Click(); }); return true;
    default: return false;
    }
}

void Tprog::keyPressEvent(QKeyEvent* event) {
    // With a modifier held, a media key is left to the default handling.
    if (event->modifiers() == Qt::NoModifier && HandleMediaKey(event->key())) return;
    QMainWindow::keyPressEvent(event);
}

// Closing ends running store work (a write is finished, a read dropped),
// stops and frees the player and sets the time displays to zero.
void Tprog::closeEvent(QCloseEvent* event) {
    // Only settings that cannot be written keep the window open.
    if (!settingsFile_->SaveBeforeClose()) {
        event->ignore();
        return;
    }
    // Comes after the settings check because it cannot be taken back: from here on the runner
    // starts no more jobs, so a window kept open would be left without them. It also comes before
    // the player is closed, so a finished job's apply step still finds the player in place.
    jobs_->FinishForClose();
    playback_.ClosePlayer();
    playback_.ShowDuration();
    QMainWindow::closeEvent(event);
    Q_EMIT Closed();
}

void Tprog::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Spontaneous events come from the window system, for instance when a minimized window is
    // restored; only showing by the program counts. Hiding and showing again emits Shown once
    // more, so listeners must cope with repeats.
    if (!event->spontaneous()) Q_EMIT Shown();
}

void Tprog::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The event arrives on losing activation as well as on gaining it; only the gain is reported.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Q_EMIT Activated();
}

// Forwarded paths are absolute already. An empty entry names no file, so it
// is left out rather than taken for the root folder.
void Tprog::OneInstanceNewInstance(QObject*, uint32_t, const QStringList& Params, bool&) {
    // The first entry is dropped before the rest is cleared of empty ones: {"prog", "", "/a.mp3"}
    // leaves just "/a.mp3". The order matters, as an empty first entry removed earlier would cost
    // a real path its place.
    QStringList entries = Params.mid(1);
    entries.removeAll(QString());
    HandleCommandLine(entries);
}

void Tprog::ForceForegroundWindow() {
    // A minimized window has to be restored first, since raising it alone would not bring it back
    // on screen.
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
}
