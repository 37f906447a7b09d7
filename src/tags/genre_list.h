#pragma once

#include <QString>

#include <array>

// The ID3v1 genre names 0 to 125, as the program spells them; 12 is empty.
inline constexpr int GenreCount = 126;
extern const std::array<QString, GenreCount> GenreList;

// The name of a genre number, empty outside 0..125.
QString GenreName(int index);
