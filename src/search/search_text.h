#pragma once

#include "library/playlist_lines.h"
#include "library/song.h"
#include "search/search_criteria.h"

#include <QString>
#include <QStringView>

#include <array>
#include <span>
#include <string>
#include <vector>

// The text a search looks in: CR LF, then each chosen column's value followed
// by CR LF, in column order. Every column stands on a line of its own, so a
// single-line term never spans two columns, and CR LF + term + CR LF matches
// exactly one whole column value.
QString SearchText(const TWideSong& song, TSearchColumns columns);

// The same text, of the row whose chosen columns hold `texts` (ColumnTexts),
// into a buffer that a search reuses for every row.
void AssignSearchText(std::u16string& buffer, std::span<const QStringView> texts);

// The chosen columns in column order, and a row's texts in them as a matcher
// reads them for every row. Neighbouring rows mostly share their repeated
// fields (the rows of one album), so a repeated field's text is looked up
// in its pool only when its id differs from the row read before.
class ColumnTexts {
public:
    explicit ColumnTexts(TSearchColumns columns);

    // Whether the i-th chosen column is a repeated field, and then the id of
    // its text in the row last read by Of.
    bool IsRepeated(size_t i) const { return columns_[i].slot >= 0; }
    uint32_t Id(size_t i) const { return ids_[i]; }

    // Valid until the next call and while the row is unchanged.
    std::span<const QStringView> Of(const TWideSong& song) {
        for (size_t i = 0; i < columns_.size(); ++i) {
            const Column& column = columns_[i];
            if (column.slot < 0) {
                texts_[i] = song.View(column.field);
                continue;
            }
            const uint32_t id = song.RepeatedId(column.slot);
            if (id == ids_[i]) continue;
            ids_[i] = id;
            texts_[i] = RepeatedFieldPool(column.slot).View(id);
        }
        return std::span(texts_.data(), columns_.size());
    }

    // The chosen columns' texts of a playlist line's fields, valid while
    // they are; Id then tells nothing. A matcher reads rows or lines, not both.
    std::span<const QStringView> Of(const PlaylistFields& fields) {
        for (size_t i = 0; i < columns_.size(); ++i) texts_[i] = fields[columns_[i].field];
        return std::span(texts_.data(), columns_.size());
    }

    // Starts fetching a later row's texts into the cache, those of its
    // repeated fields only when they differ from the row fetched before.
    void Prefetch(const TWideSong& song) {
        for (size_t i = 0; i < columns_.size(); ++i) {
            const Column& column = columns_[i];
            if (column.slot < 0) {
                __builtin_prefetch(song.View(column.field).data());
                continue;
            }
            const uint32_t id = song.RepeatedId(column.slot);
            if (id == prefetchedIds_[i]) continue;
            prefetchedIds_[i] = id;
            __builtin_prefetch(RepeatedFieldPool(column.slot).View(id).data());
        }
    }

private:
    struct Column {
        SongField field;
        int slot;  // RepeatedSlotOf(field)
    };

    std::vector<Column> columns_;
    std::array<QStringView, SongFieldCount> texts_{};
    // The ids whose texts are in texts_; 0, the empty text, at first.
    std::array<uint32_t, SongFieldCount> ids_{};
    std::array<uint32_t, SongFieldCount> prefetchedIds_{};
};
