/*
 * Lists the songs of RecentSongs in two columns and lets the user play, sort and remove them. The
 * rows are only a picture of the history: Aktualisieren rebuilds them from Entries() on ShowWindow
 * and on RebuildWanted, which undoes a sort and brings back rows removed with the Delete key.
 * DeleteClick is the one action that empties the history too. RecentVisible in the shared
 * RecentSongs follows the window through its show and hide events and the destructor.
 */
#include "ui/windows/tlastfiles.h"

#include "library/song_store.h"
#include "playback/playback_control.h"
#include "playback/recent_songs.h"
#include "text/file_status.h"
#include "text/language.h"
#include "ui/common/language_text.h"
#include "ui/common/named_control.h"
#include "ui/common/window_showing.h"

#include <QCollator>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

Tlastfiles::Tlastfiles(RecentSongs& recent, SongStore& store, PlaybackControl& playback, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), recent_(recent), store_(store), playback_(playback) {
    setObjectName(QStringLiteral("lastfiles"));
    lf = NamedControl<QTreeWidget>("lf", this);
    lf->setColumnCount(2);
    lf->setRootIsDecorated(false);
    lf->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lf->setSelectionBehavior(QAbstractItemView::SelectRows);
    lf->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lf->header()->setSectionsClickable(true);
    lf->header()->setSortIndicatorShown(false);
    lf->setColumnWidth(0, 225);
    lf->setColumnWidth(1, 160);
    // Key presses go to the focused tree, not to this window, so the Delete key has to be caught
    // by a filter on lf.
    lf->installEventFilter(this);
    Button1 = NamedControl<QPushButton>("Button1", this);
    Delete = NamedControl<QPushButton>("Delete", this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Delete);
    buttons->addWidget(Button1);
    auto* stack = new QVBoxLayout(this);
    stack->addWidget(lf, 1);
    stack->addLayout(buttons);
    resize(420, 300);

    connect(Button1, &QPushButton::clicked, this, &QWidget::close);
    connect(Delete, &QPushButton::clicked, this, &Tlastfiles::DeleteClick);
    connect(lf, &QTreeWidget::itemDoubleClicked, this, &Tlastfiles::lfDblClick);
    connect(lf->header(), &QHeaderView::sectionClicked, this, &Tlastfiles::lfColumnClick);
    connect(&recent_, &RecentSongs::RebuildWanted, this, &Tlastfiles::Aktualisieren);

    ApplyTexts(true);  // the design's texts stay for other codes
    LocalSpr();
}

// A window destroyed while visible no longer reaches the hideEvent below, because this class's
// part is gone when QWidget hides it. The flag is therefore reset here, and recent_ must outlive
// the window.
Tlastfiles::~Tlastfiles() { recent_.RecentVisible = false; }

void Tlastfiles::ShowWindow() {
    ShowCentred(*this);
    Aktualisieren();
}

void Tlastfiles::Aktualisieren() {
    lf->clear();
    QList<QTreeWidgetItem*> rows;
    const std::vector<RecentSong>& songs = recent_.Entries();
    rows.reserve(static_cast<qsizetype>(songs.size()));
    // Walking backwards turns the entries A, B, C into the rows C, B, A.
    for (auto song = songs.rbegin(); song != songs.rend(); ++song) rows << new QTreeWidgetItem({song->Text, song->Path});
    lf->addTopLevelItems(rows);
}

void Tlastfiles::LocalSpr() {
    if (Language::IsKnown()) ApplyTexts(Language::IsGerman());
}

void Tlastfiles::ApplyTexts(bool german) {
    setWindowTitle(LanguageText(german, "Letzte Songs", "Last Songs"));
    lf->setHeaderLabels({QStringLiteral("Song"), LanguageText(german, "Dateipfad", "File")});
    Button1->setText(LanguageText(german, "Schließen", "Close"));
    Delete->setText(LanguageText(german, "Löschen", "Delete"));
}

void Tlastfiles::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    recent_.RecentVisible = true;
}

void Tlastfiles::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    recent_.RecentVisible = false;
}

bool Tlastfiles::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lf && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        RemoveSelectedRows();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Tlastfiles::DeleteClick() {
    recent_.Clear();
    lf->clear();
}

// Deleting a QTreeWidgetItem also takes it out of its tree. selectedItems() returns a list of its
// own, so the deletions do not disturb the loop.
void Tlastfiles::RemoveSelectedRows() { qDeleteAll(lf->selectedItems()); }

void Tlastfiles::lfDblClick() {
    QTreeWidgetItem* first = nullptr;
    // The order of selectedItems() need not be the order on screen, so the smallest row index
    // decides: with rows 4 and 2 selected, row 2 is played.
    for (QTreeWidgetItem* row : lf->selectedItems()) {
        if (!first || lf->indexOfTopLevelItem(row) < lf->indexOfTopLevelItem(first)) first = row;
    }
    if (!first) return;
    store_.CurrentIndex = 0;
    const QString path = first->text(1);
    // Playing rebuilds this list, so the row is not touched after it.
    if (FileStatus::IsFile(path)) playback_.PlaySong(path);
}

void Tlastfiles::lfColumnClick(int column) {
    // After a click on column 0, a click on column 1 sorts ascending and a second one there
    // descending. Both fields outlive a rebuild, but Aktualisieren does not apply them.
    sortAscending_ = column == sortColumn_ ? !sortAscending_ : true;
    sortColumn_ = column;
    QCollator collator(QLocale::system());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Rows taken out of lf belong to no tree until addTopLevelItems hands them back, so nothing
    // between may return early.
    QList<QTreeWidgetItem*> rows;
    while (lf->topLevelItemCount() > 0) rows << lf->takeTopLevelItem(0);
    // Descending order swaps the operands instead of negating the result: equal rows still compare
    // as not less, which std::stable_sort requires, and keep their order.
    std::stable_sort(rows.begin(), rows.end(), [&](const QTreeWidgetItem* left, const QTreeWidgetItem* right) {
        if (!sortAscending_) std::swap(left, right);
        return collator.compare(left->text(sortColumn_), right->text(sortColumn_)) < 0;
    });
    lf->addTopLevelItems(rows);
}
