#pragma once

#include "library/song.h"

#include <cstdint>
#include <initializer_list>

// A set of the eight song columns: where a search (or the export filter) looks.
class TSearchColumns {
public:
    constexpr TSearchColumns() = default;
    constexpr TSearchColumns(std::initializer_list<SongField> fields) {
        for (const SongField field : fields) Include(field);
    }

    constexpr bool Contains(SongField field) const { return (bits_ >> field) & 1u; }
    constexpr void Include(SongField field, bool included = true) {
        const auto bit = static_cast<uint8_t>(1u << field);
        bits_ = included ? static_cast<uint8_t>(bits_ | bit) : static_cast<uint8_t>(bits_ & ~bit);
    }
    constexpr bool IsEmpty() const { return bits_ == 0; }
    static constexpr TSearchColumns All() {
        return {artist, title, length, album, track, year, genre, path};
    }

    friend constexpr bool operator==(TSearchColumns, TSearchColumns) = default;

private:
    uint8_t bits_ = 0;
};

// How the words of the search text combine.
enum TWordRelation {
    wrWholeTerm,  // the whole text, blanks included, is one term
    wrAll,        // every blank-separated word must occur
    wrAny,        // one word occurring is enough
};

struct TSearchCriteria {
    TSearchColumns columns{artist, title, album};
    bool caseSensitive = false;
    bool exact = false;    // a term must equal a whole column value
    bool inverse = false;  // keep the songs that do not match
    TWordRelation relation = wrWholeTerm;  // ignored when regex is on
    bool regex = false;

    friend bool operator==(const TSearchCriteria&, const TSearchCriteria&) = default;
};
