#pragma once

#include <QString>

// A song without artist whose title reads "Artist - Title" (the file name
// fallback): the audio extensions are removed from the title, the artist is
// the part before the first " - ", and every "artist - " leaves the title.
void ApplyNameFallback(QString& artist, QString& title);
