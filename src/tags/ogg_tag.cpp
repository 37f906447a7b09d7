#include "tags/ogg_tag.h"

#include "tags/byte_order.h"
#include "tags/leading_id3v2.h"
#include "tags/ogg_stream.h"
#include "tags/tag_errors.h"
#include "tags/tag_source.h"
#include "tags/vorbis_comments.h"
#include "text/regular_file.h"

#include <algorithm>

namespace {

constexpr qint64 PageHeaderLength = 282;  // 27 bytes and the longest segment table
constexpr qint64 IdentificationLength = 30;
// The last page must begin within the last 50 windows of 241 bytes, and 10
// bytes before the end at the latest.
constexpr qint64 LastPageReach = 50 * 241 + 10;
constexpr qint64 LastPageHeaderBytes = 10;

// Bytes the file lacks read as zero, as the fixed-size records they fill.
QByteArray ReadPadded(const TagSource& source, qint64 position, qint64 count) {
    // The result has exactly `count` bytes even past the end of the file, so callers can index it
    // without a length check.
    QByteArray bytes = source.ReadAt(position, count);
    bytes.append(count - bytes.size(), '\0');
    return bytes;
}

// The lower half of the last page's granule position.
int32_t LastGranule(const TagSource& source) {
    const qint64 start = OggStream::LastPageStart(source, LastPageReach, LastPageHeaderBytes,
                                                  [](QByteArrayView) { return true; });
    return start < 0 ? 0 : static_cast<int32_t>(ByteOrder::Little32(ReadPadded(source, start + 6, 4).constData()));
}

}  // namespace

bool TOGGtag::ReadFromFile(const QString& path) {
    RegularFile file(path);
    if (!file.Open()) throw TagReadFailure(file.errorString());
    return ReadFromDevice(file);
}

bool TOGGtag::ReadFromDevice(QIODevice& device) {
    Reset();
    const TagSource source(device);
    const int32_t id3v2Size = LeadingID3v2Size(source);
    const QByteArray firstPage = ReadPadded(source, id3v2Size, PageHeaderLength);
    if (!firstPage.startsWith("OggS")) return false;
    const qint64 identificationStart = id3v2Size + 27 + static_cast<unsigned char>(firstPage[26]);
    const QByteArray identification = ReadPadded(source, identificationStart, IdentificationLength);
    if (!identification.startsWith("\x01vorbis")) return false;

    const qint64 secondPageStart = identificationStart + IdentificationLength;
    const QByteArray secondPage = ReadPadded(source, secondPageStart, PageHeaderLength);
    const qint64 commentStart = secondPageStart + 27 + static_cast<unsigned char>(secondPage[26]);
    // The comment header is read as one run of bytes to the end of the file,
    // page headers and all, as the player always has.
    VorbisCommentValues comments;
    if (source.ReadAt(commentStart, 7) == "\x03vorbis") {
        FileRangeBytes bytes(source, commentStart + 7, source.Size());
        comments = VorbisComments::Read(bytes, UINT32_MAX);
    }

    FileSize = source.Size();
    ID3v2Size = id3v2Size;
    Samples = LastGranule(source);
    Channels = static_cast<uint8_t>(identification[11]);
    SampleRate = static_cast<int32_t>(ByteOrder::Little32(identification.constData() + 12));
    const int32_t nominal = static_cast<int32_t>(ByteOrder::Little32(identification.constData() + 20));
    NominalKbps = static_cast<uint16_t>(std::clamp(nominal / 1000, 0, 0xFFFF));
    Title = comments.title;
    Artist = comments.artist;
    Album = comments.album;
    Date = comments.date;
    Genre = comments.genre;
    Comment = comments.comment;
    Vendor = comments.vendor;
    Track = comments.track;
    return true;
}

double TOGGtag::GetDuration() const {
    if (Samples > 0) return SampleRate > 0 ? static_cast<double>(Samples) / SampleRate : 0.0;
    if (NominalKbps != 0 && Channels != 0) {
        return static_cast<double>(FileSize - ID3v2Size) / NominalKbps / Channels / 125.0 * 2.0;
    }
    return 0.0;
}
