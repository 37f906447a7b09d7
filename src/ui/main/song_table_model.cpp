/*
 * Serves the song table to the view without copying songs: column 0 is the row number, the others
 * are song fields read from the store at each request. The row count is held separately, so
 * SetRowCount has to follow a change of the shown list before the view learns of it.
 */
#include "ui/main/song_table_model.h"

#include "library/song_store.h"

#include <QFont>

namespace {
constexpr int ColumnCount = 1 + SongFieldCount;

// Field numbers are shifted by one here, as column 0 holds the row number.
bool IsRightAligned(int column) { return column == 1 + length || column == 1 + track; }
}  // namespace

SongTableModel::SongTableModel(const SongStore& store, QObject* parent)
    : QAbstractTableModel(parent), store_(store) {}

// The reset makes attached views drop their selection and ask for everything again.
void SongTableModel::SetRowCount(int count) {
    beginResetModel();
    count_ = count;
    endResetModel();
}

void SongTableModel::SetCaptions(const QStringList& captions) {
    captions_ = captions;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

int SongTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count_;
}

int SongTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SongTableModel::data(const QModelIndex& index, int role) const {
    const SongRows shown = store_.ShownList();
    // Both bounds are needed, since the store's list can be shorter than the count last set: with
    // a count of 100 and 80 songs, row 85 yields an empty value instead of a read past the end.
    if (!index.isValid() || index.row() >= count_ || index.row() >= static_cast<int>(shown.size())) return {};
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::AlignVCenter | (IsRightAligned(index.column()) ? Qt::AlignRight : Qt::AlignLeft));
    }
    if (role == Qt::FontRole) {
        // Compared by path at drawing time, so a song listed twice is bold in both rows. An empty
        // path means that no row is bold.
        if (playingPath_.isEmpty() || shown[index.row()].View(path) != playingPath_) return {};
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    if (role != Qt::DisplayRole) return {};
    if (index.column() == 0) return QString::number(index.row() + 1);
    return shown[index.row()][index.column() - 1];
}

void SongTableModel::SetPlayingPath(const QString& storedPath) {
    if (storedPath == playingPath_) return;
    playingPath_ = storedPath;
    // The old and the new row are not known, so the whole table is reported, but for the font
    // only. Without rows there is no valid last index to name.
    if (count_ > 0) Q_EMIT dataChanged(index(0, 0), index(count_ - 1, columnCount() - 1), {Qt::FontRole});
}

QVariant SongTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Sections without a caption stay empty, so a short or still unset caption list is harmless.
    if (orientation != Qt::Horizontal || section < 0 || section >= captions_.size()) return {};
    if (role == Qt::DisplayRole) return captions_[section];
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::AlignVCenter | (IsRightAligned(section) ? Qt::AlignRight : Qt::AlignLeft));
    }
    return {};
}
