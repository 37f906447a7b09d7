// The search over any search text (plain or regular expression) and any row
// texts: two bytes choose the criteria, the rest is UTF-16LE, the search text
// and then the texts of two rows, each ended by U+FFFF. Whatever the pattern,
// the search finishes, and the inverse search finds exactly the other rows.
#include "search/matching_rows.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    TSearchCriteria criteria;
    for (int field = 0; field < SongFieldCount; ++field) {
        criteria.columns.Include(static_cast<SongField>(field), data[0] & (1 << field));
    }
    criteria.caseSensitive = data[1] & 1;
    criteria.exact = data[1] & 2;
    criteria.regex = data[1] & 4;
    criteria.relation = static_cast<TWordRelation>((data[1] >> 3) % 3);

    QString units((size - 2) / 2, Qt::Uninitialized);
    std::memcpy(units.data(), data + 2, static_cast<size_t>(units.size()) * 2);
    const QStringList parts = units.split(QChar(0xFFFF));
    TWideSongArray songs(2);
    for (qsizetype part = 1; part < parts.size() && part <= 2 * SongFieldCount; ++part) {
        songs[(part - 1) / SongFieldCount].Set(int((part - 1) % SongFieldCount), parts[part]);
    }

    const std::vector<int> found = MatchingRows(songs, criteria, parts[0], 1);
    criteria.inverse = true;
    const std::vector<int> others = MatchingRows(songs, criteria, parts[0], 2);
    if (found.size() + others.size() != songs.size()) __builtin_trap();
    for (const int row : found) {
        for (const int other : others) {
            if (row == other) __builtin_trap();
        }
    }
    return 0;
}
