#include "tags/mp4_atoms.h"

#include "tags/byte_order.h"

#include <algorithm>

namespace {

constexpr qint64 HeaderLength = 8;
constexpr qint64 LargeHeaderLength = 16;
// A container of a real file holds a few dozen atoms (the items of a tag
// list, the tracks of a movie); the cap bounds a crafted run of tiny atoms,
// each of which would cost a read.
constexpr int MaxAtoms = 4096;

}  // namespace

AtomWalk::AtomWalk(const TagSource& source, qint64 start, qint64 end)
    : source_(source), position_(start), end_(std::min(end, source.Size())) {}

AtomWalk::AtomWalk(const TagSource& source, const Mp4Atom& container, qint64 skip)
    : AtomWalk(source, container.dataStart + skip, container.end) {}

bool AtomWalk::Next(Mp4Atom& atom) {
    if (walked_ >= MaxAtoms || end_ - position_ < HeaderLength) return false;
    const QByteArray header = source_.ReadAt(position_, LargeHeaderLength);
    if (header.size() < HeaderLength) return false;
    const uint32_t size32 = ByteOrder::Big32(header.constData());
    qint64 headerLength = HeaderLength;
    // The declared end, kept apart from the walk's end so no size can overflow.
    qint64 sizeLeft = end_ - position_;
    qint64 size = sizeLeft;
    if (size32 == 1) {
        if (header.size() < LargeHeaderLength) return false;
        const uint64_t size64 = uint64_t{ByteOrder::Big32(header.constData() + 8)} << 32 | ByteOrder::Big32(header.constData() + 12);
        headerLength = LargeHeaderLength;
        size = static_cast<qint64>(std::min<uint64_t>(size64, uint64_t(sizeLeft) + 1));
    } else if (size32 != 0) {
        size = std::min<qint64>(size32, sizeLeft + 1);
    }
    if (size < headerLength || headerLength > sizeLeft) return false;
    ++walked_;
    atom.type = header.sliced(4, 4);
    atom.dataStart = position_ + headerLength;
    atom.cut = size > sizeLeft;
    atom.end = position_ + std::min(size, sizeLeft);
    position_ += size;
    return true;
}

std::optional<Mp4Atom> FindAtom(AtomWalk walk, const char* type) {
    Mp4Atom atom;
    while (walk.Next(atom)) {
        if (atom.type == type) return atom;
    }
    return std::nullopt;
}

std::optional<Mp4Atom> FindAtomPath(const TagSource& source, const Mp4Atom& container, std::initializer_list<const char*> path) {
    std::optional<Mp4Atom> atom = container;
    for (const char* type : path) {
        atom = FindAtom(AtomWalk(source, *atom), type);
        if (!atom) break;
    }
    return atom;
}
