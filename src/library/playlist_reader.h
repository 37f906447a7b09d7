#pragma once

#include "library/playlist_lines.h"

#include "text/offset_reader.h"

#include <QByteArrayView>
#include <QStringView>

#include <functional>
#include <optional>

class JobProgress;
class SongStore;

// A playlist's bytes are shared out in parts of about this size, decoded and
// cut into rows by as many helper threads as ParallelParts gives for the
// file's size (twelve at most), each reading its own parts, and appended in
// file order. A file of fewer than two parts is read on the calling thread
// alone.
constexpr qsizetype PlaylistPartBytes = qsizetype(1) << 18;

enum class PlaylistReadResult { Ok, ReadFailed, InvalidUtf7, TooLarge };

// Appends the rows of the playlist `reader` holds (encoding detected from its
// first bytes) to store.SongList; the decoded text is never held whole. On a
// failure the list is left as it was; memory that runs out is TooLarge.
// `progress` counts the bytes of the rows appended (its total becomes the
// file's size); a cancel asked there fails the read as an error would.
PlaylistReadResult AppendPlaylistRows(SongStore& store, OffsetReader& reader, PlaylistLineBreaks breaks,
                                      JobProgress* progress = nullptr, qsizetype partBytes = PlaylistPartBytes);

// A pass over a playlist's text that keeps no rows: called with each part's
// text on the helper that decoded it, it returns what is left to do with the
// part, which the pass does on the calling thread in file order once every
// part was read. A text that counts as empty has no parts.
using PartPass = std::function<std::function<void()>(QStringView text)>;

// More decoding threads gain little past twelve (the memory bus is busy),
// and each holds its part's scratch and a malloc arena of its own.
constexpr size_t MaximumDecodingParts = 12;

// A pass over bytes has at most this many helpers: it is bound by the
// kernel's copying of the bytes, which takes more CPU the more threads copy
// at once. `total` of 1,000,000 rows (131 MB) on 15 cores: 36-37 ms of CPU
// with twelve helpers, 30-31 ms with four (`wc -l`: 13 ms), and still 0.8x
// the wall time of `wc -l` (bench/playlist_load.sh).
constexpr size_t MaximumBytePassParts = 4;

// A pass over the parts' bytes as read (after the marker), for the
// encodings it `reads`, tried before a part is decoded: what is left to do
// with the part, as a PartPass returns it, or nothing when the part must be
// decoded and go to the PartPass instead (broken UTF-8 included).
struct PartBytesPass {
    std::function<bool(int encoding)> reads;
    std::function<std::optional<std::function<void()>>(QByteArrayView bytes, int encoding)> pass;
    // A pass that does more with a part than its copying takes more.
    size_t maximumParts = MaximumBytePassParts;
};

// Runs `pass` over the parts of the playlist `reader` holds, as
// AppendPlaylistRows cuts and decodes them; the same results, no rows.
// With `bytesPass`, each part goes to it first.
PlaylistReadResult PassPlaylistParts(OffsetReader& reader, PlaylistLineBreaks breaks, const PartPass& pass,
                                     qsizetype partBytes = PlaylistPartBytes, const PartBytesPass& bytesPass = {});
