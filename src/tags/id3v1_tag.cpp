/*
 * Decodes the last 128 bytes of a stream at fixed offsets into public fields, which the getters
 * return trimmed or as text. Each read starts with Reset, so a failed or missing tag leaves no
 * values of an earlier file.
 */
#include "tags/id3v1_tag.h"

#include "tags/genre_list.h"
#include "tags/tag_errors.h"
#include "tags/tag_source.h"
#include "tags/tag_text.h"
#include "text/code_page.h"

namespace {

constexpr qint64 TagLength = 128;

QString TextAt(const QByteArray& tag, int offset, int length) {
    return CodePage::ToUnicode(tag.constData() + offset, length);
}

}  // namespace

void TID3v1Tag::Reset() {
    // Thirty NUL characters imitate an unused field; the getters trim them away.
    static const QString Empty(30, QChar(0));
    Title = Artist = Album = Comment = Year = Empty;
    Track = 0;
    GenreIndex = 0;
    Exists = false;
    IsV11 = false;
}

TagResult TID3v1Tag::ReadFromStream(QIODevice& stream) {
    Reset();
    try {
        const TagSource source(stream);
        if (source.Size() < TagLength) return ResultReadError;
        const QByteArray tag = source.ReadAt(source.Size() - TagLength, TagLength);
        if (tag.size() < TagLength) return ResultReadError;
        if (!tag.startsWith("TAG")) return ResultNoTag;
        Exists = true;
        // ID3v1.1 takes the comment's last two bytes: a zero at 125, then the track at 126. A zero
        // track means the older layout with a 30-byte comment.
        IsV11 = tag[125] == 0 && tag[126] != 0;
        Title = TextAt(tag, 3, 30);
        Artist = TextAt(tag, 33, 30);
        Album = TextAt(tag, 63, 30);
        // Drops trailing blanks and control bytes before decoding: "99" and two blanks give length
        // 2.
        int yearLength = 4;
        while (yearLength > 0 && static_cast<unsigned char>(tag[93 + yearLength - 1]) <= 0x20) --yearLength;
        Year = TextAt(tag, 93, yearLength);
        Track = IsV11 ? static_cast<uint8_t>(tag[126]) : 0;
        Comment = TextAt(tag, 97, IsV11 ? 28 : 30);
        GenreIndex = static_cast<uint8_t>(tag[127]);
        return ResultOk;
    } catch (const TagReadFailure& failure) {
        TagErrors::Report(failure.Message());
        return ResultException;
    }
}

QString TID3v1Tag::GetTitle() const { return TagText::TrimLow(Title); }
QString TID3v1Tag::GetArtist() const { return TagText::TrimLow(Artist); }
QString TID3v1Tag::GetAlbum() const { return TagText::TrimLow(Album); }
QString TID3v1Tag::GetYear() const { return TagText::TrimLow(Year); }
QString TID3v1Tag::GetGenre() const { return GenreName(GenreIndex); }
QString TID3v1Tag::GetTrack() const { return QString::number(Track); }
