#pragma once

#include "library/song.h"

#include <QString>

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

// The same order as a new list whose rows share their texts with `songs`,
// which is only read: the form for a worker thread while the window still
// draws `songs`. `progress` counts each row twice, when its key is built
// and when it is copied.
TWideSongArray SortedSongs(const TWideSongArray& songs, int field, bool descending, JobProgress* progress = nullptr);
