#include "library/stale_rows.h"

#include "base/parallel_parts.h"
#include "library/song_store.h"
#include "library/store_job.h"
#include "text/file_status.h"

#include <QDir>
#include <QSet>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Marked rows as ranges of consecutive rows.
RowRanges RangesOfMarked(const std::vector<uint8_t>& marked) {
    RowRanges ranges;
    for (size_t row = 0; row < marked.size(); ++row) {
        if (!marked[row]) continue;
        if (!ranges.empty() && ranges.back().last == static_cast<int>(row) - 1) {
            ranges.back().last = static_cast<int>(row);
        } else {
            ranges.push_back({static_cast<int>(row), static_cast<int>(row)});
        }
    }
    return ranges;
}

// Most stored paths are clean already; cleaning only those that are not
// keeps a million rows from being copied.
QString CleanedPath(const QString& path) {
    const bool clean = !path.contains(u"//") && !path.contains(u"/./") && !path.contains(u"/../") && !path.endsWith(u"/.") && !path.endsWith(u"/..") &&
                       !path.startsWith(u"./") && !path.startsWith(u"../");
    return clean ? path : QDir::cleanPath(path);
}

}  // namespace

RowRanges MissingRows(SongRows rows, const SongStore& store, JobProgress* progress) {
    // Checks of a network share wait on the network, so a cancel is looked
    // at every few rows, not once a part.
    constexpr size_t RowsBetweenLooks = 256;
    std::vector<uint8_t> missing(rows.size(), 0);
    if (progress) progress->SetTotal(static_cast<int64_t>(rows.size()));
    // A file's status takes microseconds, so 2,048 rows far outweigh the
    // 10-40 us another part costs (base/parallel_parts.h).
    const size_t parts = ParallelParts(rows.size(), 2048);
    ParallelFor(parts, rows.size(), [&](size_t, size_t begin, size_t end) {
        for (size_t chunk = begin; chunk < end; chunk += RowsBetweenLooks) {
            if (progress && progress->CancelRequested()) return;
            const size_t chunkEnd = std::min(end, chunk + RowsBetweenLooks);
            for (size_t row = chunk; row < chunkEnd; ++row) missing[row] = !FileStatus::IsFile(store.DateiFinden(rows[row][path]));
            if (progress) progress->Advance(static_cast<int64_t>(chunkEnd - chunk));
        }
    });
    return RangesOfMarked(missing);
}

RowRanges DuplicateRows(SongRows rows, const SongStore& store) {
    std::vector<uint8_t> repeated(rows.size(), 0);
    QSet<QString> seen;
    seen.reserve(static_cast<qsizetype>(rows.size()));
    for (size_t row = 0; row < rows.size(); ++row) {
        const QString file = CleanedPath(store.DateiFinden(rows[row][path]));
        const qsizetype before = seen.size();
        seen.insert(file);
        repeated[row] = seen.size() == before;
    }
    return RangesOfMarked(repeated);
}
