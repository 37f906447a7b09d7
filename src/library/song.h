#pragma once

#include <QString>

#include <array>
#include <vector>

// One song row: eight texts in the order of the list view's columns and of a
// playlist line.
using TWideSong = std::array<QString, 8>;
using TWideSongArray = std::vector<TWideSong>;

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
