#include "tags/mp4_tag.h"

#include "tags/byte_order.h"
#include "tags/genre_list.h"
#include "tags/mp4_atoms.h"
#include "tags/tag_source.h"
#include "tags/tag_text.h"

#include <QStringDecoder>

#include <optional>

namespace {

// Longer than any title or name; an item with a bogus size is not loaded whole.
constexpr qint64 MaxTextBytes = 1 << 16;
constexpr qint64 DataHeaderLength = 8;  // the value's type and locale
constexpr qint64 MediaHeaderLength = 32;  // version 1's times, time scale and duration

enum DataType : uint32_t { Implicit = 0, Utf8 = 1, Utf16 = 2, Jpeg = 13, Png = 14, Integer = 21 };

// A value of an item: the data atom's type and where its bytes lie.
struct ItemValue {
    uint32_t type = Implicit;
    qint64 start = 0;
    qint64 size = 0;
};

// The data atoms of an item, whole ones only: a value cut by the end of the
// file or of its item is no value.
class ItemValues {
public:
    ItemValues(const TagSource& source, const Mp4Atom& item) : source_(source), walk_(source, item) {}
    bool Next(ItemValue& value) {
        Mp4Atom atom;
        while (walk_.Next(atom)) {
            if (atom.type != "data" || atom.cut || atom.DataSize() < DataHeaderLength) continue;
            const QByteArray header = source_.ReadAt(atom.dataStart, DataHeaderLength);
            if (header.size() < DataHeaderLength) return false;
            value = {ByteOrder::Big32(header.constData()) & 0xFFFFFF, atom.dataStart + DataHeaderLength,
                     atom.DataSize() - DataHeaderLength};
            return true;
        }
        return false;
    }

private:
    const TagSource& source_;
    AtomWalk walk_;
};

std::optional<ItemValue> FirstValue(const TagSource& source, const Mp4Atom& item) {
    ItemValue value;
    if (ItemValues(source, item).Next(value)) return value;
    return std::nullopt;
}

QString ItemText(const TagSource& source, const Mp4Atom& item) {
    const std::optional<ItemValue> value = FirstValue(source, item);
    if (!value || (value->type != Utf8 && value->type != Utf16)) return {};
    const QByteArray bytes = source.ReadAt(value->start, std::min(value->size, MaxTextBytes));
    QStringDecoder decoder(value->type == Utf8 ? QStringDecoder::Utf8 : QStringDecoder::Utf16BE);
    return TagText::TrimLow(QString(decoder(bytes)));
}

// A binary number of `width` bytes at `offset` of the item's value; 0 when it has none.
int ItemNumber(const TagSource& source, const Mp4Atom& item, qint64 offset) {
    const std::optional<ItemValue> value = FirstValue(source, item);
    if (!value || (value->type != Implicit && value->type != Integer) || value->size < offset + 2) return 0;
    return ByteOrder::Big16(source.ReadAt(value->start + offset, 2).constData());
}

std::optional<Mp4Atom> FindMovie(const TagSource& source) { return FindAtom(AtomWalk(source, 0, source.Size()), "moov"); }

std::optional<Mp4Atom> FindItemList(const TagSource& source, const Mp4Atom& movie) {
    const std::optional<Mp4Atom> meta = FindAtomPath(source, movie, {"udta", "meta"});
    if (!meta) return std::nullopt;
    // A full box, with 4 bytes of version and flags before its children;
    // QuickTime writes it without them, its handler atom first.
    const qint64 flagBytes = source.ReadAt(meta->dataStart + 4, 4) == "hdlr" ? 0 : 4;
    return FindAtom(AtomWalk(source, *meta, flagBytes), "ilst");
}

// The duration over the time scale of a movie or media header, 0 when unknown.
double HeaderSeconds(const TagSource& source, const std::optional<Mp4Atom>& header) {
    if (!header || header->cut) return 0.0;
    const QByteArray bytes = source.ReadAt(header->dataStart, std::min(header->DataSize(), MediaHeaderLength));
    const bool version1 = !bytes.isEmpty() && bytes[0] == 1;
    if (bytes.size() < (version1 ? 32 : 20)) return 0.0;
    const char* p = bytes.constData();
    const uint32_t timeScale = ByteOrder::Big32(p + (version1 ? 20 : 12));
    const uint64_t duration = version1 ? uint64_t{ByteOrder::Big32(p + 24)} << 32 | ByteOrder::Big32(p + 28)
                                       : ByteOrder::Big32(p + 16);
    const uint64_t unknown = version1 ? UINT64_MAX : UINT32_MAX;
    return timeScale == 0 || duration == unknown ? 0.0 : static_cast<double>(duration) / timeScale;
}

double MovieSeconds(const TagSource& source, const Mp4Atom& movie) {
    const double seconds = HeaderSeconds(source, FindAtom(AtomWalk(source, movie), "mvhd"));
    if (seconds > 0) return seconds;
    AtomWalk children(source, movie);
    Mp4Atom track;
    while (children.Next(track)) {
        if (track.type != "trak") continue;
        const double trackSeconds = HeaderSeconds(source, FindAtomPath(source, track, {"mdia", "mdhd"}));
        if (trackSeconds > 0) return trackSeconds;
    }
    return 0.0;
}

constexpr char ItemTitle[] = "\xA9" "nam";
constexpr char ItemArtist[] = "\xA9" "ART";
constexpr char ItemAlbumArtist[] = "aART";
constexpr char ItemAlbum[] = "\xA9" "alb";
constexpr char ItemYear[] = "\xA9" "day";
constexpr char ItemTrack[] = "trkn";
constexpr char ItemGenreNumber[] = "gnre";
constexpr char ItemGenre[] = "\xA9" "gen";
constexpr char ItemCover[] = "covr";

void ReadItems(const TagSource& source, const Mp4Atom& itemList, ReaderValues& values) {
    QString albumArtist;
    int genreNumber = 0;
    AtomWalk items(source, itemList);
    Mp4Atom item;
    while (items.Next(item)) {
        if (item.type == ItemTitle) values.title = ItemText(source, item);
        else if (item.type == ItemArtist) values.artist = ItemText(source, item);
        else if (item.type == ItemAlbumArtist) albumArtist = ItemText(source, item);
        else if (item.type == ItemAlbum) values.album = ItemText(source, item);
        else if (item.type == ItemYear) values.year = ItemText(source, item);
        else if (item.type == ItemGenre) values.genre = ItemText(source, item);
        else if (item.type == ItemTrack) values.track = ItemNumber(source, item, 2);  // after 2 reserved bytes
        else if (item.type == ItemGenreNumber) genreNumber = ItemNumber(source, item, 0);
    }
    if (values.artist.isEmpty()) values.artist = albumArtist;
    // The ID3v1 genre number plus one; a written genre name comes first.
    if (values.genre.isEmpty() && genreNumber > 0) values.genre = GenreName(genreNumber - 1);
}

}  // namespace

bool ReadMp4Values(QIODevice& device, ReaderValues& values) {
    const TagSource source(device);
    const std::optional<Mp4Atom> movie = FindMovie(source);
    if (!movie) return false;
    if (const std::optional<Mp4Atom> itemList = FindItemList(source, *movie)) ReadItems(source, *itemList, values);
    values.seconds = MovieSeconds(source, *movie);
    return true;
}

bool ReadMp4FrontPicture(QIODevice& device, CoverPicture& picture) {
    const TagSource source(device);
    const std::optional<Mp4Atom> movie = FindMovie(source);
    const std::optional<Mp4Atom> itemList = movie ? FindItemList(source, *movie) : std::nullopt;
    const std::optional<Mp4Atom> cover = itemList ? FindAtom(AtomWalk(source, *itemList), ItemCover) : std::nullopt;
    if (!cover) return false;
    ItemValues values(source, *cover);
    ItemValue value;
    while (values.Next(value)) {
        if ((value.type != Jpeg && value.type != Png) || value.size > MaxCoverPictureBytes) continue;
        picture = {source.ReadAt(value.start, value.size), value.type == Jpeg ? QStringLiteral("image/jpeg") : QStringLiteral("image/png")};
        return true;
    }
    return false;
}
