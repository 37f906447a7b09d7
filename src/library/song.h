#pragma once

#include "library/text_pool.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

enum SongField : int {
    artist = 0,
    title = 1,
    length = 2,
    album = 3,
    track = 4,
    year = 5,
    genre = 6,
    path = 7,
};

inline constexpr int SongFieldCount = 8;

// The fields many rows share (the rows of one album): each is an id into a
// pool of its own.
inline constexpr std::array<SongField, 6> RepeatedFields = {artist, length, album, track, year, genre};
// The index of a field in RepeatedFields; -1 for title and path.
inline constexpr std::array<int, SongFieldCount> RepeatedSlots = {0, -1, 1, 2, 3, 4, 5, -1};
constexpr int RepeatedSlotOf(int field) { return RepeatedSlots[field]; }

// The pools of RepeatedFields, by slot. They are the process's, not a
// store's: rows are values that move between the playlist, the search
// result, playback and worker stores, and each must read its ids anywhere.
// They only grow, by the distinct texts ever seen in these fields. Made
// before any code runs and never destroyed, so rows in static objects may
// be made and read at any time.
union RepeatedFieldPools {
    constexpr RepeatedFieldPools() : bySlot() {}
    ~RepeatedFieldPools() {}
    std::array<TextPool, RepeatedFields.size()> bySlot;
};
extern constinit RepeatedFieldPools TheRepeatedFieldPools;

inline TextPool& RepeatedFieldPool(int slot) { return TheRepeatedFieldPools.bySlot[slot]; }

// One song row: eight texts in the order of the list view's columns and of a
// playlist line. A million rows are kept, so a row is small (56 bytes):
// title and path, which hardly repeat, are one string (the title, a NUL,
// the path), often a part of a block the playlist reader filled; the other
// six are pool ids. Copying a row counts one reference.
class TWideSong {
public:
    using RepeatedIds = std::array<uint32_t, RepeatedFields.size()>;

    TWideSong() = default;
    TWideSong(const std::array<QString, SongFieldCount>& texts);
    // The first texts, in field order; the others are empty.
    TWideSong(std::initializer_list<QString> texts);
    // `titleAndPath`: the title, a NUL and the path, or null when both are empty.
    TWideSong(QString titleAndPath, qsizetype titleSize, const RepeatedIds& ids);

    // The field's text as a string of its own, sharing the row's or the
    // pool's data until it is changed; the const keeps `song[x] = text` from
    // compiling into an assignment to a temporary (Set changes a field).
    const QString operator[](int field) const;
    // The field's text without a copy, valid while the row is unchanged.
    QStringView View(int field) const {
        const int slot = RepeatedSlotOf(field);
        if (slot >= 0) return RepeatedFieldPool(slot).View(ids_[slot]);
        if (titleAndPath_.isNull()) return {};
        const QStringView both(titleAndPath_);
        return field == title ? both.first(titleSize_) : both.sliced(titleSize_ + 1);
    }
    void Set(int field, const QString& text);
    // A copy whose title and path are a string of its own, so it keeps no
    // text block of other rows alive.
    TWideSong OwnCopy() const;
    // The pool id of a repeated field, by its slot; equal ids are equal texts.
    uint32_t RepeatedId(int slot) const { return ids_[slot]; }

    friend bool operator==(const TWideSong& a, const TWideSong& b) {
        return a.ids_ == b.ids_ && a.View(title) == b.View(title) && a.View(path) == b.View(path);
    }

private:
    void SetOwnTexts(QStringView titleText, QStringView pathText);

    QString titleAndPath_;
    uint32_t titleSize_ = 0;
    RepeatedIds ids_{};
};

using TWideSongArray = std::vector<TWideSong>;
