#include "tags/ogg_tag.h"

#include "tags/byte_order.h"
#include "tags/tag_errors.h"
#include "tags/tag_source.h"
#include "tags/tag_text.h"
#include "text/code_page.h"
#include "text/regular_file.h"

#include <algorithm>
#include <array>

namespace {

constexpr qint64 PageHeaderLength = 282;  // 27 bytes and the longest segment table
constexpr qint64 IdentificationLength = 30;
constexpr qint64 CommentCut = 250;
constexpr int LastPageWindows = 50;
constexpr qint64 WindowStep = 241;

enum Comment { title, artist, album, tracknumber, date, genre, comment, performer, description, CommentCount };
constexpr std::array<const char*, CommentCount> CommentNames = {
    "TITLE", "ARTIST", "ALBUM", "TRACKNUMBER", "DATE", "GENRE", "COMMENT", "PERFORMER", "DESCRIPTION"};

struct VorbisComments {
    QString vendor;
    std::array<QString, CommentCount> values;
};

// Bytes the file lacks read as zero, as the fixed-size records they fill.
QByteArray ReadPadded(const TagSource& source, qint64 position, qint64 count) {
    QByteArray bytes = source.ReadAt(position, count);
    bytes.append(count - bytes.size(), '\0');
    return bytes;
}

int32_t ID3v2SizeOf(const TagSource& source) {
    const QByteArray header = source.ReadAt(0, 10);
    if (header.size() < 10 || !header.startsWith("ID3")) return 0;
    const bool footer = static_cast<unsigned char>(header[5]) & 0x10;
    const int64_t size = int64_t{ByteOrder::SyncSafe32(header.constData() + 6)} + (footer ? 20 : 10);
    return size > source.Size() ? 0 : static_cast<int32_t>(size);
}

void Interpret(const QByteArray& raw, VorbisComments& comments) {
    const qsizetype equals = raw.indexOf('=');
    if (equals < 0) {
        if (comments.vendor.isEmpty()) comments.vendor = CodePage::ToUnicode(raw);
        return;
    }
    const QByteArray name = raw.left(equals).toUpper();
    const auto known = std::find_if(CommentNames.begin(), CommentNames.end(),
                                    [&](const char* wanted) { return name == wanted; });
    if (known == CommentNames.end()) return;
    const QByteArray value = TagText::TrimLow(raw.mid(equals + 1));
    bool complete = false;
    comments.values[known - CommentNames.begin()] = TagText::DecodeUtf8(value.constData(), value.size(), &complete);
}

// One length-prefixed string, cut to its first 250 bytes; false at the end of the file.
bool ReadString(const TagSource& source, qint64& position, VorbisComments& comments) {
    const QByteArray length = source.ReadAt(position, 4);
    if (length.size() < 4) return false;
    const uint32_t bytes = ByteOrder::Little32(length.constData());
    position += 4;
    Interpret(TagText::TrimLow(ReadPadded(source, position, std::min<qint64>(bytes, CommentCut))), comments);
    position += bytes;
    return true;
}

VorbisComments ReadComments(const TagSource& source, qint64 position) {
    VorbisComments comments;
    if (!ReadString(source, position, comments)) return comments;
    const QByteArray count = source.ReadAt(position, 4);
    if (count.size() < 4) return comments;
    position += 4;
    // The packet runs on to the end of the file, and every string needs its
    // 4-byte length at least: a count that the rest cannot hold is damaged.
    // The comments before the damage are kept; reading then ends at the end
    // of the file or at the first empty string, since following zeros
    // through a large file would take minutes.
    const uint32_t announced = ByteOrder::Little32(count.constData());
    const bool damaged = qint64{announced} * 4 > source.Size() - position;
    for (uint32_t left = announced; left > 0; --left) {
        const qint64 start = position;
        if (!ReadString(source, position, comments)) break;
        if (damaged && position - start == 4) break;
    }
    return comments;
}

// The last page must begin within the last 50 windows of 241 bytes.
int32_t LastGranule(const TagSource& source) {
    const qint64 size = source.Size();
    for (int i = 1; i <= LastPageWindows; ++i) {
        const qint64 start = size - WindowStep * i - 10;
        if (start + WindowStep < 0) break;
        const qint64 readFrom = std::max<qint64>(start, 0);
        const QByteArray window = source.ReadAt(readFrom, start + WindowStep + 10 - readFrom);
        for (qint64 offset = WindowStep; offset >= 0 && start + offset >= 0; --offset) {
            const qint64 at = start + offset - readFrom;
            if (at + 10 <= window.size() && window.sliced(at, 4) == "OggS") {
                return static_cast<int32_t>(ByteOrder::Little32(window.constData() + at + 6));
            }
        }
    }
    return 0;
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
    const int32_t id3v2Size = ID3v2SizeOf(source);
    const QByteArray firstPage = ReadPadded(source, id3v2Size, PageHeaderLength);
    if (!firstPage.startsWith("OggS")) return false;
    const qint64 identificationStart = id3v2Size + 27 + static_cast<unsigned char>(firstPage[26]);
    const QByteArray identification = ReadPadded(source, identificationStart, IdentificationLength);
    if (!identification.startsWith("\x01vorbis")) return false;

    const qint64 secondPageStart = identificationStart + IdentificationLength;
    const QByteArray secondPage = ReadPadded(source, secondPageStart, PageHeaderLength);
    const qint64 commentStart = secondPageStart + 27 + static_cast<unsigned char>(secondPage[26]);
    VorbisComments comments;
    if (source.ReadAt(commentStart, 7) == "\x03vorbis") comments = ReadComments(source, commentStart + 7);

    FileSize = source.Size();
    ID3v2Size = id3v2Size;
    Samples = LastGranule(source);
    Channels = static_cast<uint8_t>(identification[11]);
    SampleRate = static_cast<int32_t>(ByteOrder::Little32(identification.constData() + 12));
    const int32_t nominal = static_cast<int32_t>(ByteOrder::Little32(identification.constData() + 20));
    NominalKbps = static_cast<uint16_t>(std::clamp(nominal / 1000, 0, 0xFFFF));
    const auto& values = comments.values;
    Title = values[title];
    Artist = values[artist].isEmpty() ? values[performer] : values[artist];
    Album = values[album];
    Date = values[date];
    Genre = values[genre];
    Comment = values[comment].isEmpty() ? values[description] : values[comment];
    Vendor = comments.vendor;
    const QString trackText = values[tracknumber];
    int32_t track = 0;
    Track = TagText::ParseDecimal(QStringView(trackText).left(trackText.indexOf(u'/')), &track) ? track & 0xFF : 0;
    return true;
}

double TOGGtag::GetDuration() const {
    if (Samples > 0) return SampleRate > 0 ? static_cast<double>(Samples) / SampleRate : 0.0;
    if (NominalKbps != 0 && Channels != 0) {
        return static_cast<double>(FileSize - ID3v2Size) / NominalKbps / Channels / 125.0 * 2.0;
    }
    return 0.0;
}
