#pragma once

#include "library/add_paths_job.h"

#include <QStringList>

class QAbstractItemView;
class QWidget;
class SongStore;
class StoreJobRunner;

// The end of an open or a drop: the list and the status count refreshed
// (RefreshList) and the list scrolled to its last row.
void RefreshToLastRow(SongStore& store, QAbstractItemView& lv);

// Adds `paths` as a store job (AddPathsJob), then RefreshToLastRow; the
// playlists that could not be read are reported over `window` after that.
void RunAddPaths(StoreJobRunner& jobs, SongStore& store, QAbstractItemView& lv, QWidget& window, const QStringList& paths,
                 AddedPaths kind);
