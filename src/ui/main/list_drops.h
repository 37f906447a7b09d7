#pragma once

#include <QObject>

class QAbstractItemView;
class QWidget;
class SongStore;
class StoreJobRunner;

// Files, folders and playlists dropped on the list (text/uri-list) are
// added in the order delivered, as a store job (AddedPaths::Dropped); then
// the list is refreshed and scrolled to its last row, and playlists that
// could not be read are reported. Only a copy is offered. While store work
// runs, the list takes no drop.
class ListDrops : public QObject {
    Q_OBJECT
public:
    ListDrops(SongStore& store, QAbstractItemView& lv, StoreJobRunner& jobs, QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SongStore& store_;
    QAbstractItemView& lv_;
    StoreJobRunner& jobs_;
    QWidget& window_;
};
