#pragma once

#include "library/song.h"
#include "library/song_rows.h"

#include <QString>

#include <cstdint>
#include <vector>

class JobProgress;

// Sorting the playlist view's list by one field. Every row gets a key: its
// sort text followed by its row number, so keys are unique, rows with equal
// texts keep their order and descending is the exact reverse of ascending.
// Keys compare by UTF-16 code units.

// The normalised text a row sorts by. The base text is artist and title for
// `artist`; album, track (padded to nine characters), artist and title for
// `album`; the field itself otherwise. It is reduced to Windows-1252 ("?" for
// what it lacks), a-z are upper-cased and "Ä", "Ö", "Ü", "ä", "ö", "ü", "ß",
// "Ç" spelled out; for length, track and year "/" and ":" are removed and
// what remains is padded to nine characters when it is a whole number.
QString SortText(const TWideSong& song, int field);

void SortSongs(TWideSongArray& songs, int field, bool descending);

// The same order as a permutation, built while `songs` is only read: the
// form for a worker thread while the window still draws `songs`. Row j of
// the sorted list is row order[j] of `songs`. `progress` counts the rows
// whose keys are built.
std::vector<uint32_t> SongOrder(SongRows songs, int field, bool descending, JobProgress* progress = nullptr);
// Puts the rows into `order` in place: every row is moved once and no
// second list is needed, so this is quick enough for the GUI thread.
void ApplySongOrder(TWideSongArray& songs, const std::vector<uint32_t>& order);
// The order that takes rows put into `order` back: place j of the result
// is where row j went.
std::vector<uint32_t> PlacesInOrder(const std::vector<uint32_t>& order);
