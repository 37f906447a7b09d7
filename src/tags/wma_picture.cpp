/*
 * Finds an embedded cover in the header objects of an ASF file. The search walks the objects by
 * their declared sizes and looks for picture attributes in two kinds of attribute list, one of
 * them nested inside the header extension. It notes only where a candidate value lies, so picture
 * bytes are loaded once, for the value finally chosen. A front cover ends the search at once;
 * otherwise the first picture met is used. The chosen value is then split into MIME type and image
 * data.
 */
#include "tags/wma_picture.h"

#include "tags/byte_order.h"
#include "tags/tag_source.h"

#include <QString>

#include <algorithm>
#include <array>
#include <optional>

namespace {

using Guid = std::array<unsigned char, 16>;
// Bytes in file order: the first three fields of a GUID are stored little-endian, so 75B22630
// begins 30 26 B2 75, while the last eight bytes keep their written order.
constexpr Guid HeaderObject = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                               0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};  // 75B22630-668E-11CF-A6D9-00AA0062CE6C
constexpr Guid ExtendedContentDescription = {0x40, 0xA4, 0xD0, 0xD2, 0x07, 0xE3, 0xD2, 0x11,
                                             0x97, 0xF0, 0x00, 0xA0, 0xC9, 0x5E, 0xA8, 0x50};  // D2D0A440-E307-11D2-97F0-00A0C95EA850
constexpr Guid HeaderExtension = {0xB5, 0x03, 0xBF, 0x5F, 0x2E, 0xA9, 0xCF, 0x11,
                                  0x8E, 0xE3, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};  // 5FBF03B5-A92E-11CF-8EE3-00C00C205365
constexpr Guid MetadataLibrary = {0x94, 0x1C, 0x23, 0x44, 0x98, 0x94, 0xD1, 0x49,
                                  0xA1, 0x41, 0x1D, 0x13, 0x4E, 0x45, 0x70, 0x54};  // 44231C94-9498-49D1-A141-1D134E457054

constexpr qint64 ObjectHeaderLength = 24;  // GUID and 64-bit size
constexpr uint16_t ByteArrayType = 1;
constexpr uint8_t FrontCover = 3;
// The header holds the tags, not the audio; a header said to be larger is
// walked no further than this.
constexpr qint64 MaxHeaderBytes = qint64{64} << 20;
// Object and attribute counts are 16/32-bit; no real header comes near this.
constexpr uint32_t MaxEntries = 4096;

// ASF texts are UTF-16 little-endian; a closing zero unit is dropped.
QString Utf16LE(const QByteArray& bytes) {
    QString text;
    // An odd last byte is ignored, since a unit needs two.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) text += QChar(ByteOrder::Little16(bytes.constData() + i));
    if (text.endsWith(QChar(0))) text.chop(1);
    return text;
}

bool IsGuid(const QByteArray& bytes, const Guid& guid) {
    // The size test comes first because the comparison reads 16 bytes; anything after them, such
    // as the object size, is ignored.
    return bytes.size() >= 16 && std::equal(guid.begin(), guid.end(), reinterpret_cast<const unsigned char*>(bytes.constData()));
}

// One attribute value, where it lies.
struct Value {
    qint64 start = 0;
    qint64 length = 0;
};

// Holds a reference to the source, which must outlive the search. Once front_ is set, the loops at
// all levels stop.
class PictureSearch {
public:
    explicit PictureSearch(const TagSource& source) : source_(source) {}

    void Objects(qint64 start, qint64 end, uint32_t count) {
        for (uint32_t i = 0; i < std::min(count, MaxEntries) && start + ObjectHeaderLength <= end && !front_; ++i) {
            const QByteArray header = source_.ReadAt(start, ObjectHeaderLength);
            if (header.size() < ObjectHeaderLength) return;
            const uint64_t size = ByteOrder::Little64(header.constData() + 16);
            // A size below 24 would not move past the object's own header. Comparing unsigned,
            // before the cast, also rejects sizes that would turn negative as qint64.
            if (size < ObjectHeaderLength || size > uint64_t(end - start)) return;
            const qint64 objectEnd = start + static_cast<qint64>(size);
            if (IsGuid(header, ExtendedContentDescription)) {
                ExtendedContent(start + ObjectHeaderLength, objectEnd);
            } else if (IsGuid(header, HeaderExtension)) {
                // Reserved GUID and number, then the size of the objects inside.
                const QByteArray extension = source_.ReadAt(start + ObjectHeaderLength, 22);
                // The inner objects come without a count here, so MaxEntries stands in and
                // objectEnd ends the walk.
                if (extension.size() == 22) Objects(start + ObjectHeaderLength + 22, objectEnd, MaxEntries);
            } else if (IsGuid(header, MetadataLibrary)) {
                Library(start + ObjectHeaderLength, objectEnd);
            }
            // The next object starts at the declared end, however far the attribute list was read:
            // a damaged list loses only its own remaining entries.
            start = objectEnd;
        }
    }

    std::optional<Value> Chosen() const { return front_ ? front_ : first_; }

private:
    // Name length, name, type, value length (16 bits), value.
    void ExtendedContent(qint64 position, qint64 end) {
        const uint32_t count = Number(position, 2, end);
        position += 2;
        for (uint32_t i = 0; i < std::min(count, MaxEntries) && !front_; ++i) {
            const uint32_t nameLength = Number(position, 2, end);
            const qint64 name = position + 2;
            const uint32_t type = Number(name + nameLength, 2, end);
            const uint32_t valueLength = Number(name + nameLength + 2, 2, end);
            const qint64 value = name + nameLength + 4;
            // Also ends a truncated list. With one byte left, the lengths read as 0 and the value
            // would start five bytes past the end.
            if (value + valueLength > end) return;
            Attribute(name, nameLength, type, {value, valueLength});
            position = value + valueLength;
        }
    }

    // Language, stream, name length, type (16 bits each), value length (32 bits), name, value.
    void Library(qint64 position, qint64 end) {
        const uint32_t count = Number(position, 2, end);
        position += 2;
        for (uint32_t i = 0; i < std::min(count, MaxEntries) && !front_; ++i) {
            const uint32_t nameLength = Number(position + 4, 2, end);
            const uint32_t type = Number(position + 6, 2, end);
            // The 32-bit length allows values beyond the 65535 bytes that the other list's 16-bit
            // length can state.
            const qint64 valueLength = Number(position + 8, 4, end);
            const qint64 name = position + 12;
            const qint64 value = name + nameLength;
            if (value + valueLength > end) return;
            Attribute(name, nameLength, type, {value, valueLength});
            position = value + valueLength;
        }
    }

    void Attribute(qint64 name, uint32_t nameLength, uint32_t type, Value value) {
        // "WM/Picture" in UTF-16, with or without its zero unit.
        if (type != ByteArrayType || (nameLength != 20 && nameLength != 22) || value.length > MaxCoverPictureBytes) return;
        const QByteArray nameBytes = source_.ReadAt(name, nameLength);
        if (nameBytes.size() != qsizetype(nameLength) || Utf16LE(nameBytes) != u"WM/Picture") return;
        // The value's first byte is the picture type, enough to rank it without loading the
        // picture.
        const QByteArray type8 = source_.ReadAt(value.start, 1);
        if (type8.isEmpty()) return;
        if (!first_) first_ = value;
        if (static_cast<uint8_t>(type8[0]) == FrontCover) front_ = value;
    }

    // 0 where the number would reach past `end`: nothing follows then.
    uint32_t Number(qint64 position, int bytes, qint64 end) const {
        if (position + bytes > end) return 0;
        const QByteArray data = source_.ReadAt(position, bytes);
        if (data.size() < bytes) return 0;
        return bytes == 2 ? ByteOrder::Little16(data.constData()) : ByteOrder::Little32(data.constData());
    }

    const TagSource& source_;
    std::optional<Value> first_, front_;
};

// Where a UTF-16 text ends with its zero unit; -1 without one.
qsizetype AfterText(const QByteArray& value, qsizetype from) {
    // Steps by whole units, so zero bytes of two neighbouring units do not count as an end: 41 00
    // 00 01 holds two characters and no zero unit.
    for (qsizetype i = from; i + 1 < value.size(); i += 2) {
        if (value[i] == 0 && value[i + 1] == 0) return i + 2;
    }
    return -1;
}

// Picture type, data length (32 bits), MIME type and description (UTF-16,
// each ended by a zero unit), the picture's bytes.
bool ParsePictureValue(const QByteArray& value, CoverPicture& picture) {
    // One type byte and four length bytes precede the MIME type. For "image/png" (18 bytes and a
    // zero unit) mimeEnd is 25; with an empty description the data starts at 27.
    if (value.size() < 5) return false;
    const qint64 dataLength = ByteOrder::Little32(value.constData() + 1);
    const qsizetype mimeEnd = AfterText(value, 5);
    const qsizetype descriptionEnd = mimeEnd < 0 ? -1 : AfterText(value, mimeEnd);
    // The picture is assigned only after these checks, so a failed parse leaves the caller's
    // object unchanged. Bytes beyond dataLength are ignored.
    if (descriptionEnd < 0 || dataLength == 0 || dataLength > value.size() - descriptionEnd) return false;
    picture.mimeType = Utf16LE(value.sliced(5, mimeEnd - 5));
    picture.data = value.sliced(descriptionEnd, dataLength);
    return true;
}

}  // namespace

bool ReadWmaFrontPicture(QIODevice& device, CoverPicture& picture) {
    const TagSource source(device);
    const QByteArray header = source.ReadAt(0, 30);
    if (header.size() < 30 || !IsGuid(header, HeaderObject)) return false;
    // The declared size is capped while still unsigned, so a huge one cannot become negative; the
    // file's real size then limits it further.
    const qint64 end = std::min<qint64>({static_cast<qint64>(std::min<uint64_t>(ByteOrder::Little64(header.constData() + 16), MaxHeaderBytes)),
                                         source.Size()});
    PictureSearch search(source);
    // The object count lies at offset 24, and the first object follows the 30-byte header.
    search.Objects(30, end, ByteOrder::Little32(header.constData() + 24));
    const std::optional<Value> chosen = search.Chosen();
    return chosen && ParsePictureValue(source.ReadAt(chosen->start, chosen->length), picture);
}
