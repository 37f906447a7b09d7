#pragma once

#include <QString>
#include <QStringList>

// The extensions of a comma-separated list such as "mp3,wav,ogg,wma": each
// piece trimmed of blanks and control characters and given a leading dot
// when it has none anywhere; a piece that is then shorter than 2
// characters, does not begin with a dot, or holds one of < > \ / | : ? " *
// or a blank after it is dropped. Order and letter case stay.
QStringList ListedTypes(const QString& list);
