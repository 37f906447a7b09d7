/*
 * Parses an ID3v2 tag into a list of frames and answers questions about six text values from that
 * list. ReadFromStream runs ReadHeader, which leaves the stream at the first frame, and
 * ReadFrames, which walks on from there until padding, the tag's end or an error. The getters work
 * on the stored frames without touching the stream: FindFrame picks one by the identifiers of the
 * tag's version, DecodeText turns its bytes into text. Frames outside the six values keep only
 * their header and position, so other readers can fetch the data themselves.
 */
#include "tags/id3v2_tag.h"

#include "tags/byte_order.h"
#include "tags/genre_list.h"
#include "tags/tag_errors.h"
#include "tags/tag_source.h"
#include "tags/tag_text.h"
#include "text/code_page.h"

#include <algorithm>
#include <array>

namespace {

constexpr qint64 HeaderLength = 10;
// A frame the getters read is kept whole as far as the tag reaches, as the
// tag declares that much. Past the tag's end its size is suspect: beyond the
// larger of the two bounds only the start is kept, so a bogus size cannot make
// a scan load a whole large file.
constexpr qint64 MaxKeptFrameData = 1 << 20;

using ValueIds = std::array<const char*, 6>;  // in the order of TID3v2Value
// The three tables are indexed by the numeric value of TID3v2Value, so a change to the enum's
// order must be made here as well. Versions 2.3 and 2.4 differ only in the year, TYER against
// TDRC.
constexpr ValueIds Version2Ids = {"TP1", "TT2", "TAL", "TYE", "TCO", "TRK"};
constexpr ValueIds Version3Ids = {"TPE1", "TIT2", "TALB", "TYER", "TCON", "TRCK"};
constexpr ValueIds Version4Ids = {"TPE1", "TIT2", "TALB", "TDRC", "TCON", "TRCK"};

const ValueIds* IdsOfVersion(int version) {
    switch (version) {
    case 2: return &Version2Ids;
    case 3: return &Version3Ids;
    case 4: return &Version4Ids;
    default: return nullptr;
    }
}

bool IsIdCharacter(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool IsReadValue(const ValueIds& ids, const QByteArray& id) {
    return std::any_of(ids.begin(), ids.end(), [&](const char* wanted) { return id == wanted; });
}

// The caller guarantees 2 * units readable bytes. Units come from a halved byte count, so an odd
// last byte is dropped.
QString Utf16Text(const char* bytes, qsizetype units, bool bigEndian) {
    QString text(units, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < units; ++i) {
        const char* unit = bytes + 2 * i;
        out[i] = bigEndian ? ByteOrder::Big16(unit) : ByteOrder::Little16(unit);
    }
    return text;
}

// The first byte names the encoding: 0 the code page, 1 UTF-16 with a byte order mark, 2
// big-endian UTF-16 without one, 3 UTF-8. Other values give an empty text.
QString DecodeText(const QByteArray& data) {
    if (data.size() <= 1) return {};
    const char* text = data.constData() + 1;
    const qsizetype count = data.size() - 1;
    switch (data[0]) {
    case 0:
        return CodePage::ToUnicode(text, count);
    case 1: {
        // One unit is taken off for the mark: FF FE 41 00 has a count of 4, leaving 4 / 2 - 1 = 1
        // unit, "A". A mark other than FE FF is read as little-endian.
        if (count / 2 - 1 <= 0) return {};
        const bool bigEndian = static_cast<unsigned char>(text[0]) == 0xFE && static_cast<unsigned char>(text[1]) == 0xFF;
        return Utf16Text(text + 2, count / 2 - 1, bigEndian);
    }
    case 2:
        return Utf16Text(text, count / 2, true);
    case 3: {
        bool complete = false;
        // UTF-8 that does not decode completely is dropped rather than shown in part.
        const QString decoded = TagText::DecodeUtf8(text, count, &complete);
        return complete ? decoded : QString();
    }
    default:
        return {};
    }
}

}  // namespace

// The flag members are not touched here; ReadHeader clears them.
void TID3v2Tag::Reset() {
    Frames.clear();
    Version = 3;
    Revision = 0;
    TagSize = 0;
    PaddingSize = 0;
    Exists = false;
    EndedAtPadding = true;
}

TagResult TID3v2Tag::ReadFromStream(QIODevice& stream) {
    Reset();
    const TagResult result = ReadHeader(stream);
    if (result != ResultOk || !Exists) return result;
    return ReadFrames(stream, stream.pos());
}

TagResult TID3v2Tag::ReadHeader(QIODevice& stream) {
    Exists = false;
    TagSize = 0;
    Unsynchronised = HasExtendedHeader = Experimental = HasFooter = false;
    PaddingSize = 0;
    Revision = 0;
    Version = 3;
    try {
        const TagSource source(stream);
        const QByteArray header = source.ReadAt(0, HeaderLength);
        if (header.size() < HeaderLength) return ResultReadError;
        if (!header.startsWith("ID3")) return ResultNoTag;
        const uint8_t version = static_cast<uint8_t>(header[3]);
        if (version < 2 || version > 4) return ResultBadVersion;
        // The stored size leaves out the ten header bytes, and also the ten of a footer, which are
        // added below.
        TagSize = static_cast<int32_t>(ByteOrder::SyncSafe32Joined(header.constData() + 6) + HeaderLength);
        // Set before the extended header is read, so a failure there returns an error with Exists
        // already true.
        Exists = true;
        const auto flags = static_cast<uint8_t>(header[5]);
        Unsynchronised = flags & 0x80;
        if (version >= 3) {
            HasExtendedHeader = flags & 0x40;
            Experimental = flags & 0x20;
        }
        if (version == 4) {
            HasFooter = flags & 0x10;
            if (HasFooter) TagSize += 10;
        }
        Version = version;
        Revision = static_cast<uint8_t>(header[4]);
        qint64 firstFrame = HeaderLength;
        // Needs Version, assigned just above. A stored size of 6 puts the first frame at 10 + 6 =
        // 16 in 2.4 and at 10 + 4 + 6 = 20 in 2.3.
        if (HasExtendedHeader) {
            const QByteArray extended = source.ReadAt(HeaderLength, 6);
            if (extended.size() < 6) return ResultReadError;
            // 2.4 counts the whole extended header, 2.3 the bytes after its size.
            firstFrame = Version == 4 ? HeaderLength + ByteOrder::SyncSafe32(extended.constData())
                                      : HeaderLength + 4 + qint64{ByteOrder::Big32(extended.constData())};
        }
        // An extended header size pointing past the file is cut to its end, where ReadFrames finds
        // no frames and returns ResultOk.
        stream.seek(std::min(firstFrame, source.Size()));
        return ResultOk;
    } catch (const TagReadFailure& failure) {
        TagErrors::Report(failure.Message());
        return ResultException;
    }
}

TagResult TID3v2Tag::ReadFrames(QIODevice& stream, qint64 start) {
    const bool version2 = Version == 2;
    const qint64 frameHeaderLength = version2 ? 6 : 10;
    const int idLength = version2 ? 3 : 4;
    const ValueIds* readIds = IdsOfVersion(Version);
    Frames.clear();
    EndedAtPadding = false;  // until padding is met
    try {
        const TagSource source(stream);
        qint64 position = start;
        while (position < TagSize - PaddingSize && position < source.Size()) {
            const QByteArray header = source.ReadAt(position, frameHeaderLength);
            if (header.size() < frameHeaderLength) return ResultReadError;
            // Padding is zero bytes, which are no identifier characters, so the first such
            // position ends the list. With a TagSize of 1000 and the last frame ending at 400,
            // PaddingSize becomes 600.
            if (!std::all_of(header.begin(), header.begin() + idLength, IsIdCharacter)) {
                PaddingSize = static_cast<int32_t>(TagSize - position);
                EndedAtPadding = true;
                return ResultOk;
            }
            const char* sizeBytes = header.constData() + idLength;
            const uint32_t size = version2 ? ByteOrder::Big24(sizeBytes)
                                  : Version == 4 ? ByteOrder::SyncSafe32(sizeBytes)
                                                 : ByteOrder::Big32(sizeBytes);
            const qint64 dataStart = position + frameHeaderLength;
            // Measured against the file, not the tag, so a frame may run past the tag's declared
            // end. The INT32_MAX test keeps the cast to Size valid. Frames read before the error
            // stay in the list.
            if (size > INT32_MAX || size > source.Size() - dataStart) return ResultReadError;
            TID3v2Frame frame;
            frame.ID = header.left(idLength);
            frame.Size = static_cast<int32_t>(size);
            frame.Header = header;
            frame.DataStart = dataStart;
            if (readIds && IsReadValue(*readIds, frame.ID)) {
                // With 2,000 bytes left in the tag, a frame claiming 50 MB keeps 1,048,576 bytes;
                // with 5 MB left, a 3 MB frame is kept whole.
                const qint64 kept = std::max(TagSize - dataStart, MaxKeptFrameData);
                frame.Data = source.ReadAt(dataStart, std::min<qint64>(size, kept));
            }
            Frames.push_back(std::move(frame));
            // Advances by the declared size even when less was kept. An empty frame still moves on
            // by its header, so the loop ends.
            position = dataStart + size;
        }
        return ResultOk;
    } catch (const TagReadFailure& failure) {
        TagErrors::Report(failure.Message());
        return ResultException;
    }
}

int TID3v2Tag::FindFrame(TID3v2Value value) const {
    const ValueIds* ids = IdsOfVersion(Version);
    if (!ids) return -1;
    const char* wanted = (*ids)[static_cast<int>(value)];
    for (int i = static_cast<int>(Frames.size()) - 1; i >= 0; --i) {
        if (Frames[i].ID == wanted) return i;
    }
    return -1;
}

QString TID3v2Tag::GetFrameText(TID3v2Value value) const {
    const int index = FindFrame(value);
    return index < 0 ? QString() : TagText::TrimLow(DecodeText(Frames[index].Data));
}

QString TID3v2Tag::ResolveGenre(const QString& text) {
    // Positions counted from 1, 0 for a character that does not occur.
    const qsizetype open = text.indexOf(u'(') + 1;
    const qsizetype close = text.indexOf(u')') + 1;
    int32_t number = 0;
    // Counting from 1 makes open the index just after the parenthesis: "(17)Rock" has open 1 and
    // close 4, so mid(1, 2) is "17". Only the first pair is looked at, and a number beyond the
    // list, as in "(200)", leaves the text unchanged.
    if (open < close && TagText::ParseDecimal(QStringView(text).mid(open, close - open - 1), &number) &&
        number >= 0 && number < GenreCount) {
        return GenreList[number];
    }
    return text;
}
