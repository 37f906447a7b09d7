// The playlist view's sort of rows with any texts, against the same order
// built from each row's sort text and row number compared as UTF-16 strings,
// in both directions.
#include "library/song_sort.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int field = data[0] % SongFieldCount;
    // The rest as UTF-16 units: NUL ends a field, the rows take eight fields each.
    std::vector<std::array<QString, SongFieldCount>> texts(1);
    int column = 0;
    for (size_t i = 1; i + 1 < size; i += 2) {
        const char16_t unit = char16_t(data[i] | data[i + 1] << 8);
        if (unit != 0) {
            texts.back()[column] += QChar(unit);
        } else if (++column == SongFieldCount) {
            column = 0;
            texts.emplace_back();
        }
    }
    TWideSongArray rows;
    for (size_t row = 0; row < texts.size(); ++row) {
        texts[row][path] += QString::number(row);
        rows.emplace_back(texts[row]);
    }

    const QString width = QString::number(rows.size());
    std::vector<QString> keys;
    for (size_t row = 0; row < rows.size(); ++row) {
        keys.push_back(SortText(rows[row], field) + QString::number(row + 1).rightJustified(width.size(), u'0'));
    }
    std::vector<size_t> expected(rows.size());
    std::iota(expected.begin(), expected.end(), 0);
    std::sort(expected.begin(), expected.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });

    for (const bool descending : {false, true}) {
        TWideSongArray sorted = rows;
        SortSongs(sorted, field, descending);
        if (descending) std::reverse(expected.begin(), expected.end());
        for (size_t j = 0; j < rows.size(); ++j) {
            if (sorted[j] != rows[expected[j]]) __builtin_trap();
        }
    }
    return 0;
}
