#include "ui/main/playing_row.h"

#include "library/row_of_file.h"
#include "library/song_store.h"
#include "playback/playback_control.h"
#include "ui/common/language_text.h"
#include "ui/common/menu_item.h"
#include "ui/main/song_list_view.h"
#include "ui/main/song_table_model.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>

PlayingRow::PlayingRow(SongStore& store, const PlaybackControl& playback, SongListView& lv, SongTableModel& model, QMenu& mp0, QMenu& akpopup,
                       QWidget& window)
    : QObject(&window), store_(store), playback_(playback), lv_(lv), model_(model) {
    akp_laufend = AddMenuItem(akpopup, "akp_laufend", QKeySequence(Qt::CTRL | Qt::Key_J));
    // The shortcut works wherever the window has the focus, not only in the popup.
    window.addAction(akp_laufend);
    connect(akp_laufend, &QAction::triggered, this, &PlayingRow::akp_laufendClick);
    mp_folgen = AddMenuItem(mp0, "mp_folgen");
    mp_folgen->setCheckable(true);
}

void PlayingRow::sprache(bool german) {
    akp_laufend->setText(LanguageText(german, "Zum laufenden Titel", "Go to Playing Song"));
    mp_folgen->setText(LanguageText(german, "Liste folgt der Wiedergabe", "List Follows Playback"));
}

int PlayingRow::Row() const { return playback_.AudioPlayer ? ShownRowOfFile(store_, playback_.CurrentSongPath) : -1; }

void PlayingRow::Mark(int row) { model_.SetPlayingPath(row < 0 ? QString() : store_.ShownList()[row][path]); }

void PlayingRow::SongStarting(const QString& resolvedPath) {
    // A start that failed was followed by the next song's; only the song
    // that plays counts.
    if (resolvedPath != playback_.CurrentSongPath || !playback_.AudioPlayer) return;
    // One look for the row (a pass over the list at worst) serves both.
    const int row = Row();
    Mark(row);
    if (mp_folgen->isChecked()) GoTo(row);
}

void PlayingRow::akp_laufendClick() { GoTo(Row()); }

void PlayingRow::GoTo(int row) {
    if (row < 0) return;
    const QModelIndex index = model_.index(row, 0);
    lv_.selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    lv_.scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void PlayingRow::PlayingShown(bool playing) {
    if (!playing && !playback_.AudioPlayer) model_.SetPlayingPath({});
}
