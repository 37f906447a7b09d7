#pragma once

#include "tags/cover_picture.h"
#include "tags/reader_values.h"
#include "tags/tag_source.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// The bytes of a comment block in order, wherever the container keeps them:
// a range of the file (FLAC) or a packet spread over Ogg pages.
class CommentBytes {
public:
    virtual ~CommentBytes() = default;
    // Up to `count` bytes from the current place, fewer at the end.
    virtual QByteArray Read(qint64 count) = 0;
    virtual void Skip(qint64 count) = 0;
    // At least as many bytes as are left; negative once past the end.
    virtual qint64 Left() const = 0;
};

// The bytes of the file from `position` up to `end`.
class FileRangeBytes : public CommentBytes {
public:
    FileRangeBytes(const TagSource& source, qint64 position, qint64 end)
        : source_(source), position_(position), end_(end) {}
    QByteArray Read(qint64 count) override;
    void Skip(qint64 count) override { position_ += count; }
    qint64 Left() const override { return end_ - position_; }

private:
    const TagSource& source_;
    qint64 position_;
    qint64 end_;
};

// What a Vorbis comment block (vendor string, count, `NAME=value` strings)
// says of a song, as Ogg Vorbis, Opus and FLAC all store it.
struct VorbisCommentValues {
    QString vendor;
    QString title;
    QString artist;   // ARTIST, or PERFORMER when ARTIST is empty
    QString album;
    QString date;
    QString genre;
    QString comment;  // COMMENT, or DESCRIPTION when COMMENT is empty
    uint16_t track = 0;  // TRACKNUMBER up to a '/', lowest 8 bits

    void ToReaderValues(double seconds, ReaderValues& values) const;
};

namespace VorbisComments {

// Writers store tens of comments; past a million a block is damaged, and
// following it through a packet of a gigabyte of empty strings would take
// seconds. The Ogg Vorbis reader keeps its old rule of reading on.
constexpr uint32_t MaxStrings = 1 << 20;

// Reads the block from the vendor string on, at most `maxStrings` after
// it; a damaged block gives the strings read before the damage.
VorbisCommentValues Read(CommentBytes& bytes, uint32_t maxStrings = MaxStrings);

// The front cover among the METADATA_BLOCK_PICTURE comments, else the first
// picture; false when there is none that decodes.
bool ReadFrontPicture(CommentBytes& bytes, CoverPicture& picture);

}  // namespace VorbisComments
