#pragma once

#include <QString>

// The display text of the song file in the mode "Interpret - Titel":
// artist " - " title from the file's tags, read anew, with the file-name
// fallback and "??" for what stays empty.
QString ArtistTitleText(const QString& path);
