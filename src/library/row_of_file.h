#pragma once

#include <QString>

class SongStore;

// The row of the shown list that holds a file as playback resolves it
// (DateiFinden): CurrentIndex when that row does, since it is the row
// playback took, else the first row that does; -1 when none does.
int ShownRowOfFile(const SongStore& store, const QString& resolvedPath);
