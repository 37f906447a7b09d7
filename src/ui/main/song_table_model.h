#pragma once

#include <QAbstractTableModel>
#include <QStringList>

class SongStore;

// Owner-data model of the list view: it holds only a row count and fetches
// row i of the store's shown list when the view draws it.
class SongTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SongTableModel(const SongStore& store, QObject* parent = nullptr);

    void SetRowCount(int count);
    void SetCaptions(const QStringList& captions);
    // Rows with this stored path are drawn bold: the song playing.
    void SetPlayingPath(const QString& storedPath);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const SongStore& store_;
    int count_ = 0;
    QStringList captions_;
    QString playingPath_;
};
