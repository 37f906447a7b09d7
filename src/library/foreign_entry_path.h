#pragma once

#include <QByteArrayView>
#include <QString>

// The path a playlist entry names, from its raw bytes: a file: URI (its
// percent-encoded bytes kept as the name's bytes), an absolute path, a
// Windows path ("\" as "/", a drive letter kept) or a path relative to the
// playlist's folder, ".." resolved. `codePage` (a format without a declared
// encoding): bytes that are not UTF-8 are Windows-1252 text, unless a file of
// exactly those bytes exists. Empty for an entry that names no local file
// (another URI scheme).
QString ForeignEntryPath(QByteArrayView entry, const QString& playlistFolder, bool codePage);

// Whether an entry is a URI of another scheme than file: (a stream, a web
// address), which names no local file.
bool IsRemoteEntry(QByteArrayView entry);

// The "Artist - Title" text of an M3U or PLS entry. A row with an artist and
// no title is written "Artist - ", whose blank the line's trimming took.
QString ForeignDisplayText(QByteArrayView bytes, bool codePage);

// Text of a playlist field: UTF-8, or with `codePage` Windows-1252 where it
// is not valid UTF-8 (a field of one encoding each, whatever the others hold).
QString ForeignEntryText(QByteArrayView bytes, bool codePage);

// The first line of a playlist without its UTF-8 byte-order mark and the
// blanks after it; with the mark the text is UTF-8 throughout, so
// `codePage` becomes false.
QByteArrayView SkipByteOrderMark(QByteArrayView firstLine, bool& codePage);
