/*
 * Collects stream values and texts from the header objects of an ASF file. ReadFromDevice checks
 * the leading GUID and steps from object to object by their stored sizes, while HeaderWalk picks
 * the values out of the four kinds it knows and puts them into a FileData. The public fields are
 * filled only after the walk has ended and the stream values have passed PassesValidityTest. A
 * header that ends early arrives as ShortRead and a device error as TagReadFailure; ReadFromDevice
 * turns both into false.
 */
#include "tags/wma_tag.h"

#include "tags/byte_order.h"
#include "tags/tag_errors.h"
#include "tags/tag_source.h"
#include "tags/tag_text.h"
#include "text/regular_file.h"

#include <algorithm>
#include <array>

namespace {

// GUIDs as stored: the first three groups little-endian.
using Guid = std::array<unsigned char, 16>;
constexpr Guid HeaderObject = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                               0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};  // 75B22630-668E-11CF-A6D9-00AA0062CE6C
constexpr Guid FileProperties = {0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11,
                                 0x8E, 0xE4, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};  // 8CABDCA1-A947-11CF-8EE4-00C00C205365
constexpr Guid StreamProperties = {0x91, 0x07, 0xDC, 0xB7, 0xB7, 0xA9, 0xCF, 0x11,
                                   0x8E, 0xE6, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};  // B7DC0791-A9B7-11CF-8EE6-00C00C205365
constexpr Guid ContentDescription = {0x33, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                     0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};  // 75B22633-668E-11CF-A6D9-00AA0062CE6C
constexpr Guid ExtendedContentDescription = {0x40, 0xA4, 0xD0, 0xD2, 0x07, 0xE3, 0xD2, 0x11,
                                             0x97, 0xF0, 0x00, 0xA0, 0xC9, 0x5E, 0xA8, 0x50};  // D2D0A440-E307-11D2-97F0-00A0C95EA850

constexpr qint64 ObjectHeaderLength = 24;  // GUID and 64-bit size
constexpr qint64 MaxStringUnits = 250;

bool IsGuid(const QByteArray& bytes, const Guid& guid) {
    // Only the first 16 bytes are compared, so a whole 24-byte object header can be passed. The
    // size test comes first because a shorter array must not be read that far.
    return bytes.size() >= 16 && std::equal(guid.begin(), guid.end(), reinterpret_cast<const unsigned char*>(bytes.constData()));
}

// The file ends inside the header.
struct ShortRead {};

// The order is shared: these values index FileData::texts, and the Names array in
// ExtendedDescriptionObject must list its names in the same order.
enum Text { title, artist, album, track, year, genre, comment, TextCount };

// What the walk has found so far. Each number left at zero fails PassesValidityTest, so a file
// without one of the two property objects, or one that is not ASF, ends with no valid tag.
struct FileData {
    uint32_t maxBitrate = 0;
    uint32_t channels = 0;
    uint32_t sampleRate = 0;
    uint32_t averageBytesPerSecond = 0;
    std::array<QString, TextCount> texts;
};

class HeaderWalk {
public:
    explicit HeaderWalk(const TagSource& source) : source_(source) {}

    QByteArray Bytes(qint64 position, qint64 count) const {
        QByteArray bytes = source_.ReadAt(position, count);
        // ReadAt returns fewer bytes at the end of the file; here a shortfall ends the whole walk,
        // so callers can use all the bytes they asked for. A count of 0 does not throw, even at
        // the end.
        if (bytes.size() < count) throw ShortRead();
        return bytes;
    }
    uint32_t Number16(qint64 position) const { return ByteOrder::Little16(Bytes(position, 2).constData()); }
    uint32_t Number32(qint64 position) const { return ByteOrder::Little32(Bytes(position, 4).constData()); }

    // The first 250 UTF-16 units of a string of `length` bytes; `position` moves past all of it.
    QString String(qint64& position, uint32_t length) const {
        // Only the part that is kept gets read: a length of 600 reads 500 bytes for 250 units, yet
        // position moves by 600. An odd length of 7 gives 3 units and a step of 7.
        const qint64 units = std::min<qint64>(length / 2, MaxStringUnits);
        const QByteArray bytes = Bytes(position, units * 2);
        QString text(units, Qt::Uninitialized);
        char16_t* out = reinterpret_cast<char16_t*>(text.data());
        for (qint64 i = 0; i < units; ++i) out[i] = ByteOrder::Little16(bytes.constData() + 2 * i);
        position += length;
        return text;
    }

    // Offsets count from the start of the object, its 24-byte header included. Other kinds of
    // object leave data as it is, and a later object of a known kind overwrites the values it
    // supplies.
    void Object(qint64 start, const QByteArray& guid, FileData& data) const {
        if (IsGuid(guid, FileProperties)) {
            data.maxBitrate = Number32(start + 100);
        } else if (IsGuid(guid, StreamProperties)) {
            data.channels = Number16(start + 80);
            data.sampleRate = Number32(start + 82);
            data.averageBytesPerSecond = Number32(start + 86);
        } else if (IsGuid(guid, ContentDescription)) {
            ContentDescriptionObject(start, data);
        } else if (IsGuid(guid, ExtendedContentDescription)) {
            ExtendedDescriptionObject(start, data);
        }
    }

private:
    void ContentDescriptionObject(qint64 start, FileData& data) const {
        constexpr std::array<int, 5> Targets = {title, artist, -1, comment, -1};  // copyright, rating dropped
        std::array<uint32_t, 5> lengths;
        for (int i = 0; i < 5; ++i) lengths[i] = Number16(start + 24 + 2 * i);
        // The five 16-bit lengths begin at 24, so the texts begin at 24 + 5 * 2 = 34, one behind
        // the other in the order of the lengths.
        qint64 position = start + 34;
        for (int i = 0; i < 5; ++i) {
            // An empty entry must not erase a text that an earlier object has set.
            if (lengths[i] == 0) continue;
            // Dropped entries are read too, because String moves position on to the next text.
            const QString text = String(position, lengths[i]);
            if (Targets[i] >= 0) data.texts[Targets[i]] = text;
        }
    }

    // Each entry is a name length, the name, a type, a value length and the value. Position must
    // pass over all of these even when the entry is not wanted, or the next entry would be read
    // from the wrong place.
    void ExtendedDescriptionObject(qint64 start, FileData& data) const {
        static const std::array<QString, TextCount> Names = {
            QStringLiteral("WM/TITLE"), QStringLiteral("WM/AUTHOR"), QStringLiteral("WM/ALBUMTITLE"),
            QStringLiteral("WM/TRACK"), QStringLiteral("WM/YEAR"),   QStringLiteral("WM/GENRE"),
            QStringLiteral("WM/DESCRIPTION")};
        const uint32_t count = Number16(start + 24);
        qint64 position = start + 26;
        for (uint32_t i = 0; i < count; ++i) {
            const uint32_t nameLength = Number16(position);
            position += 2;
            QString name = TagText::TrimLow(String(position, nameLength));
            for (QChar& c : name) {
                // Names are compared in upper case, so "WM/Title" is found. Folding ASCII letters
                // is enough because the known names hold no others.
                if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
            }
            const uint32_t type = Number16(position);
            const uint32_t valueLength = Number16(position + 2);
            position += 4;
            // Only type 0 is taken as text. A value of another type is stepped over unread, so a
            // track number stored that way leaves the text empty.
            if (type != 0) {
                position += valueLength;
                continue;
            }
            const QString value = String(position, valueLength);
            const auto known = std::find(Names.begin(), Names.end(), name);
            // The place in Names is also the index in texts. An empty value is stored as well and
            // replaces a text set before.
            if (known != Names.end()) data.texts[known - Names.begin()] = value;
        }
    }

    const TagSource& source_;
};

// The two upper limits agree, since 40000 bytes are 320000 bits per second, and both exclude the
// limit itself. A bit rate above zero is also what the division for Duration in ReadFromDevice
// relies on.
bool PassesValidityTest(const FileData& data) {
    return data.maxBitrate > 0 && data.maxBitrate < 320000 && (data.channels == 1 || data.channels == 2) &&
           data.sampleRate >= 8000 && data.sampleRate <= 96000 && data.averageBytesPerSecond > 0 &&
           data.averageBytesPerSecond < 40000;
}

}  // namespace

bool TWMATag::ReadFromFile(const QString& path) {
    // Needed although ReadFromDevice resets as well: when the file does not open, that call is not
    // reached and the values of the previous file would stay.
    Reset();
    RegularFile file(path);
    return file.Open() && ReadFromDevice(file);
}

bool TWMATag::ReadFromDevice(QIODevice& device) {
    Reset();
    const TagSource source(device);
    FileData data;
    try {
        const HeaderWalk walk(source);
        if (IsGuid(walk.Bytes(0, 16), HeaderObject)) {
            const uint32_t objects = walk.Number32(24);
            qint64 start = 30;
            for (uint32_t i = 0; i < objects; ++i) {
                const QByteArray objectHeader = walk.Bytes(start, ObjectHeaderLength);
                const uint32_t size = ByteOrder::Little32(objectHeader.constData() + 16);
                // An object smaller than its own header would be read again and again.
                if (size < ObjectHeaderLength) break;
                walk.Object(start, objectHeader, data);
                // The step depends on the stored size alone, not on what Object has read, so
                // unknown objects and unused bytes at an object's end are passed over.
                start += size;
            }
        }
    } catch (const ShortRead&) {
        return false;
    } catch (const TagReadFailure&) {
        return false;
    }
    if (!PassesValidityTest(data)) return true;
    Valid = true;
    FileSize = static_cast<uint32_t>(source.Size());
    Channels = static_cast<uint8_t>(data.channels);
    SampleRate = static_cast<int32_t>(data.sampleRate);
    // An estimate from the size of the whole file: 4,000,000 bytes at 128000 bits per second give
    // 250 seconds. The factor 8.0 makes this a floating-point product, which a 32-bit one could
    // overflow.
    Duration = FileSize * 8.0 / data.maxBitrate;
    // The division drops the fraction: 8005 bytes per second are 64040 bits and give 64.
    BitrateKbps = static_cast<int32_t>(uint64_t{data.averageBytesPerSecond} * 8 / 1000);
    Title = TagText::TrimLow(data.texts[title]);
    Artist = TagText::TrimLow(data.texts[artist]);
    Album = TagText::TrimLow(data.texts[album]);
    Year = TagText::TrimLow(data.texts[year]);
    Genre = TagText::TrimLow(data.texts[genre]);
    Comment = TagText::TrimLow(data.texts[comment]);
    int32_t number = 0;
    // Text that is not a plain number, such as "3/12", gives track 0.
    Track = TagText::ParseDecimal(TagText::TrimLow(data.texts[track]), &number) ? number : 0;
    return true;
}
