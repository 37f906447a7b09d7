/*
 * Builds the main window around one song store: a table view with its model, a status label, the
 * player panel and the playlist menu all work on the same store_. The store talks back through the
 * SongStoreView overrides, which pass row count, status text and busy state on to the widgets. The
 * constructor creates every widget before it calls sprache, because sprache uses the model, label,
 * panel and menu without null checks.
 */
#include "ui/tprog.h"

#include "tags/tag_errors.h"
#include "text/language.h"
#include "text/path_names.h"
#include "ui/player_panel.h"
#include "ui/playlist_menu.h"
#include "ui/song_table_model.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QTableView>

#include <array>

namespace {

// One width per entry of ColumnCaptions, matched by position, so a new column needs a width and a
// caption in both languages. The nine widths add up to 840 pixels, which fits the window width of
// 878 set in the constructor.
constexpr std::array<int, 9> ColumnWidths = {65, 130, 160, 50, 145, 45, 50, 70, 125};

QStringList ColumnCaptions(bool german) {
    if (german) {
        return {QStringLiteral("Nummer"), QStringLiteral("Interpret"), QStringLiteral("Titel"), QStringLiteral("Länge"), QStringLiteral("Album"),
                QStringLiteral("Track"), QStringLiteral("Jahr"), QStringLiteral("Genre"), QStringLiteral("Dateipfad")};
    }
    return {QStringLiteral("Number"), QStringLiteral("Artist"), QStringLiteral("Title"), QStringLiteral("Length"), QStringLiteral("Album"),
            QStringLiteral("Track"), QStringLiteral("Year"), QStringLiteral("Genre"), QStringLiteral("File")};
}

}  // namespace

Tprog::Tprog(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("prog"));
    setWindowTitle(QStringLiteral("QVR Media Tunebarrow"));

    model_ = new SongTableModel(store_, this);
    lv_ = new QTableView(this);
    lv_->setObjectName(QStringLiteral("lv"));
    lv_->setModel(model_);
    lv_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lv_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lv_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lv_->setShowGrid(false);
    lv_->setWordWrap(false);
    lv_->verticalHeader()->hide();
    // Fixed row heights keep drawing independent of the list's length.
    lv_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    lv_->verticalHeader()->setDefaultSectionSize(lv_->fontMetrics().height() + 4);
    lv_->horizontalHeader()->setHighlightSections(false);
    setCentralWidget(lv_);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    // The panel takes the table and the label by reference, so both must exist before this line.
    player_ = new PlayerPanel(*this, store_, *lv_, *status_);
    playlistMenu_ = new PlaylistMenu(*this, store_, output_);

    store_.SetView(this);
    // Unexpected errors of the tag readers are shown, and reading goes on.
    TagErrors::SetReporter([this](const QString& message) {
        QMessageBox::critical(this, QStringLiteral("Error"), message);
    });
    sprache();
    for (int column = 0; column < static_cast<int>(ColumnWidths.size()); ++column) {
        lv_->setColumnWidth(column, ColumnWidths[column]);
    }
    resize(878, 604);
}

// The reporter lambda captures this window, so it is removed here; a tag error reported later
// would otherwise call into a destroyed object.
Tprog::~Tprog() { TagErrors::SetReporter(nullptr); }

void Tprog::HandleCommandLine(const QStringList& arguments) {
    for (const QString& error : store_.AddArguments(PathNames::MakeAbsolute(arguments))) ShowFileError(this, error);
}

void Tprog::sprache() {
    const QString code = Language::Code();
    // Any other code leaves all texts as they are.
    if (code != u"de" && code != u"en") return;
    const bool german = code == u"de";
    model_->SetCaptions(ColumnCaptions(german));
    store_.ApplyLanguage();
    // The status line is rebuilt from the row count: 0 rows give the no-files text, 12 rows give
    // "12" followed by the store's suffix.
    const int shownRows = model_->rowCount();
    status_->setText(shownRows == 0 ? SongStore::NoFilesLoadedText()
                                    : QString::number(shownRows) + store_.LoadedSuffix);
    player_->sprache(german);
    playlistMenu_->sprache(german);
}

void Tprog::SetRowCount(int count) { model_->SetRowCount(count); }

void Tprog::SetStatusText(const QString& text) { status_->setText(text); }

void Tprog::SetBusy(bool busy) {
    // Disabling the window disables its child widgets as well. User input is left out of the event
    // pass below and stays queued, so no click or key is handled in the middle of the store's
    // work.
    setEnabled(!busy);
    // Keep the window painted while a long folder scan runs.
    if (busy) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
