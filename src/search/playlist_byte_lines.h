#pragma once

#include "library/playlist_lines.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

#include <functional>
#include <vector>

// The lines of a part of a playlist's bytes (after the marker) that may hold
// a term of ASCII characters, found on the bytes and decoded one by one, for
// UTF-8 and the code page: the lines without the term are never widened.
// The term is compared as the search compares it, upper-cased by the
// program's table unless case counts.
class PlaylistByteLines {
public:
    // Whether a term can be looked for in the bytes: one of ASCII only.
    static bool Takes(QStringView term);

    // `term` as TermFinder takes it.
    PlaylistByteLines(QStringView term, bool caseSensitive);

    // Calls `line` with the decoded text of every line of the part that may
    // hold the term, in order, as ForEachPlaylistLine cuts the decoded part,
    // and the line's bytes where they are the UTF-8 the program writes for
    // that text (else null);
    // false, calling nothing, when the part must be decoded whole: another
    // encoding, bytes the byte count of `total` cannot read (broken UTF-8, a
    // sequence standing for ASCII, a CR before a CR or a "|"), or a
    // character beyond ASCII whose compared form is one of the term's.
    bool ForEach(QByteArrayView bytes, int encoding, PlaylistLineBreaks breaks,
                 const std::function<void(QStringView line, QByteArrayView utf8)>& line) const;

private:
    // The first place at or after `from` where the term stands.
    qsizetype Find(QByteArrayView bytes, qsizetype from) const;

    QByteArray term_;
    // Each byte of the term is compared under its mask.
    QByteArray masks_;
    bool caseSensitive_;
    // The byte forms of the characters beyond ASCII that compare as one of
    // the term's characters.
    std::vector<QByteArray> utf8Lookalikes_;
    std::vector<QByteArray> codePageLookalikes_;
};
