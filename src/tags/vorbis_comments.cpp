#include "tags/vorbis_comments.h"

#include "tags/byte_order.h"
#include "tags/picture_block.h"
#include "tags/tag_text.h"
#include "text/code_page.h"

#include <algorithm>
#include <array>
#include <optional>

QByteArray FileRangeBytes::Read(qint64 count) {
    const QByteArray bytes = source_.ReadAt(position_, std::min(count, end_ - position_));
    position_ += bytes.size();
    return bytes;
}

namespace {

// Longer comments are cut: no value the program shows needs more.
constexpr qint64 CommentCut = 250;
constexpr QByteArrayView PictureName = "METADATA_BLOCK_PICTURE=";
// Eight base64 characters give the six bytes that hold the picture type.
constexpr qint64 PictureTypeBase64 = 8;

enum Comment { title, artist, album, tracknumber, date, genre, comment, performer, description, CommentCount };
constexpr std::array<const char*, CommentCount> CommentNames = {
    "TITLE", "ARTIST", "ALBUM", "TRACKNUMBER", "DATE", "GENRE", "COMMENT", "PERFORMER", "DESCRIPTION"};

struct RawComments {
    QString vendor;
    std::array<QString, CommentCount> values;
};

void Interpret(const QByteArray& raw, RawComments& comments) {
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

// The length of the next string; false at the end of the bytes.
bool ReadLength(CommentBytes& bytes, uint32_t& length) {
    const QByteArray field = bytes.Read(4);
    if (field.size() < 4) return false;
    length = ByteOrder::Little32(field.constData());
    return true;
}

// One string, cut to its first 250 bytes; the next one starts after all of it.
bool ReadString(CommentBytes& bytes, RawComments& comments) {
    uint32_t length = 0;
    if (!ReadLength(bytes, length)) return false;
    const QByteArray kept = bytes.Read(std::min<qint64>(length, CommentCut));
    bytes.Skip(length - kept.size());
    Interpret(TagText::TrimLow(kept), comments);
    return true;
}

// The number of strings after the vendor; 0 when the bytes end first.
uint32_t ReadCount(CommentBytes& bytes) {
    const QByteArray count = bytes.Read(4);
    return count.size() < 4 ? 0 : ByteOrder::Little32(count.constData());
}

// The strings after the count, read while AnotherString says so. Every
// string needs its 4-byte length at least: a count that the rest cannot hold
// is damaged. The strings before the damage are kept; reading then ends at
// the end of the bytes or at the first empty string, since following zeros
// through a large file would take minutes.
struct StringRun {
    StringRun(CommentBytes& bytes, uint32_t maxStrings)
        : count(ReadCount(bytes)), left(count), maxStrings(maxStrings), damaged(qint64{count} * 4 > bytes.Left()),
          leftBefore(bytes.Left()) {}

    // Whether to read another string; after the first, `bytes` are past the one before.
    bool AnotherString(const CommentBytes& bytes) {
        const bool emptyBefore = left < count && leftBefore - bytes.Left() == 4;
        leftBefore = bytes.Left();
        return left > 0 && count - left < maxStrings && !(damaged && emptyBefore);
    }

    const uint32_t count;
    uint32_t left;
    const uint32_t maxStrings;
    const bool damaged;
    qint64 leftBefore;
};

// The picture type of a METADATA_BLOCK_PICTURE comment from its first
// bytes; nullopt for any other comment.
std::optional<uint32_t> PictureTypeOf(const QByteArray& head) {
    if (head.size() <= PictureName.size() || head.first(PictureName.size()).toUpper() != PictureName) return std::nullopt;
    const auto typeBytes = QByteArray::fromBase64Encoding(head.sliced(PictureName.size()),
                                                          QByteArray::AbortOnBase64DecodingErrors);
    return typeBytes ? PictureBlock::TypeOf(*typeBytes) : UINT32_MAX;
}

bool DecodePicture(const QByteArray& base64, CoverPicture& picture) {
    const auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    return decoded && PictureBlock::Parse(*decoded, picture);
}

}  // namespace

void VorbisCommentValues::ToReaderValues(double seconds, ReaderValues& values) const {
    values = {title, artist, album, date, genre, seconds, track};
}

namespace VorbisComments {

VorbisCommentValues Read(CommentBytes& bytes, uint32_t maxStrings) {
    RawComments comments;
    if (ReadString(bytes, comments)) {
        for (StringRun run(bytes, maxStrings); run.AnotherString(bytes); --run.left) {
            if (!ReadString(bytes, comments)) break;
        }
    }
    const auto& values = comments.values;
    VorbisCommentValues read;
    read.vendor = comments.vendor;
    read.title = values[title];
    read.artist = values[artist].isEmpty() ? values[performer] : values[artist];
    read.album = values[album];
    read.date = values[date];
    read.genre = values[genre];
    read.comment = values[comment].isEmpty() ? values[description] : values[comment];
    const QString& trackText = values[tracknumber];
    int32_t track = 0;
    read.track = TagText::ParseDecimal(QStringView(trackText).left(trackText.indexOf(u'/')), &track) ? track & 0xFF : 0;
    return read;
}

bool ReadFrontPicture(CommentBytes& bytes, CoverPicture& picture) {
    uint32_t length = 0;
    if (!ReadLength(bytes, length)) return false;
    bytes.Skip(length);
    bool found = false;
    for (StringRun run(bytes, MaxStrings); run.AnotherString(bytes); --run.left) {
        if (!ReadLength(bytes, length)) break;
        const QByteArray head = bytes.Read(std::min<qint64>(length, PictureName.size() + PictureTypeBase64));
        const std::optional<uint32_t> type = PictureTypeOf(head);
        const bool front = type == PictureBlock::FrontCover;
        // The first picture is kept while a front cover may follow; a later
        // one only when it is the front cover.
        if (!type || length > PictureBlock::MaxBase64Bytes || (found && !front)) {
            bytes.Skip(length - head.size());
            continue;
        }
        const QByteArray rest = bytes.Read(length - head.size());
        CoverPicture decoded;
        if (rest.size() == length - head.size() && DecodePicture(head.sliced(PictureName.size()) + rest, decoded)) {
            picture = decoded;
            found = true;
            if (front) return true;
        }
    }
    return found;
}

}  // namespace VorbisComments
