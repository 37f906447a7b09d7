#include "library/row_of_file.h"

#include "library/song_store.h"

int ShownRowOfFile(const SongStore& store, const QString& resolvedPath) {
    if (resolvedPath.isEmpty()) return -1;
    const SongRows shown = store.ShownList();
    const auto holds = [&](size_t row) { return store.DateiFinden(shown[row][path]) == resolvedPath; };
    if (store.CurrentIndex >= 0 && static_cast<size_t>(store.CurrentIndex) < shown.size() && holds(store.CurrentIndex)) return store.CurrentIndex;
    // Most rows store the path playback plays: compared first, without
    // asking the file system about the others.
    for (size_t row = 0; row < shown.size(); ++row) {
        if (shown[row].View(path) == resolvedPath) return static_cast<int>(row);
    }
    for (size_t row = 0; row < shown.size(); ++row) {
        if (!shown[row].View(path).startsWith(u'/') && holds(row)) return static_cast<int>(row);
    }
    return -1;
}
