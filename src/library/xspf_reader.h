#pragma once

#include "library/foreign_playlist_entry.h"

#include <QByteArray>
#include <QString>

#include <optional>

// XSPF through QXmlStreamReader: each <track>'s first local <location>,
// <title>, <creator>, <album>, <duration> (milliseconds) and <trackNum>, in
// the XSPF namespace or in none; elements of other namespaces are skipped.
// A relative location is percent-decoded as the URI it is; tracks whose
// location is a web address are left out, and `remoteSkipped` counts them.
// A document that is not well-formed, expands entities past the reader's
// limit or nests deeper than a playlist ever does gives nullopt and `error`
// naming `fileName` and the reason.
std::optional<ForeignPlaylistEntries> ParseXspf(const QByteArray& bytes, const QString& playlistFolder,
                                                const QString& fileName, QString* error, int* remoteSkipped = nullptr);
