#pragma once

#include "tags/tag_source.h"

#include <QByteArray>

#include <initializer_list>
#include <optional>

// The atoms (boxes) of an MP4 file: a 32-bit big-endian size and a 4-byte
// type; a size of 1 puts a 64-bit size after the type, a size of 0 runs the
// atom to the end of its container.
struct Mp4Atom {
    QByteArray type;
    qint64 dataStart = 0;
    qint64 end = 0;    // cut to the container's end
    bool cut = false;  // the declared size reaches past the container's end
    qint64 DataSize() const { return end - dataStart; }
};

// Walks the atoms between `start` and `end`, one header read per atom: an
// atom's contents, a media data atom of gigabytes included, are only ever
// stepped over. Stops at a header that does not fit, at a size smaller than
// its header, and after MaxAtoms atoms.
class AtomWalk {
public:
    AtomWalk(const TagSource& source, qint64 start, qint64 end);
    AtomWalk(const TagSource& source, const Mp4Atom& container, qint64 skip = 0);
    bool Next(Mp4Atom& atom);

private:
    const TagSource& source_;
    qint64 position_;
    qint64 end_;
    int walked_ = 0;
};

// The first atom of the type inside the range of the walk.
std::optional<Mp4Atom> FindAtom(AtomWalk walk, const char* type);
// The first atom along a path of types, each inside the one before.
std::optional<Mp4Atom> FindAtomPath(const TagSource& source, const Mp4Atom& container, std::initializer_list<const char*> path);
