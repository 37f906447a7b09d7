#include "tags/id3v2_picture.h"

#include "tags/id3v2_tag.h"
#include "tags/tag_source.h"

#include <optional>

namespace {

constexpr int FrontCover = 3;
// The encoding byte, the MIME type and the picture type lie in the first
// bytes: the choice between pictures reads no more of each.
constexpr qint64 HeadLength = 128;

struct PictureHead {
    int encoding = 0;
    QString mimeType;
    int type = 0;
    qsizetype descriptionStart = 0;
};

// The frame's data without the bytes its format flags add, and with the
// unsynchronisation undone; empty for a compressed or encrypted frame.
QByteArray FrameContent(const TagSource& source, const TID3v2Tag& tag, const TID3v2Frame& frame, qint64 count) {
    qint64 added = 0;
    bool unsynchronised = tag.Unsynchronised;
    if (tag.Version >= 3) {
        const auto format = static_cast<unsigned char>(frame.Header[9]);
        if (tag.Version == 3) {
            if (format & 0xC0) return {};
            added = format & 0x20 ? 1 : 0;  // the group byte
        } else {
            if (format & 0x0C) return {};
            added = (format & 0x40 ? 1 : 0) + (format & 0x01 ? 4 : 0);  // group byte, data length
            unsynchronised = unsynchronised || format & 0x02;
        }
    }
    QByteArray bytes = source.ReadAt(frame.DataStart + added, std::min(count, frame.Size - added));
    if (unsynchronised) bytes.replace(QByteArray("\xFF\x00", 2), QByteArray("\xFF"));
    return bytes;
}

std::optional<PictureHead> ParseHead(const QByteArray& content, bool version2) {
    PictureHead head;
    if (content.isEmpty()) return std::nullopt;
    head.encoding = content[0];
    if (version2) {
        // A three-letter image format in place of the MIME type.
        if (content.size() < 5) return std::nullopt;
        const QByteArray format = content.mid(1, 3);
        head.mimeType = format == "JPG" ? QStringLiteral("image/jpeg") : format == "PNG" ? QStringLiteral("image/png") : QString();
        head.type = static_cast<unsigned char>(content[4]);
        head.descriptionStart = 5;
    } else {
        const qsizetype mimeEnd = content.indexOf('\0', 1);
        if (mimeEnd < 0 || mimeEnd + 1 >= content.size()) return std::nullopt;
        head.mimeType = QString::fromLatin1(content.sliced(1, mimeEnd - 1));
        head.type = static_cast<unsigned char>(content[mimeEnd + 1]);
        head.descriptionStart = mimeEnd + 2;
    }
    if (head.mimeType == u"-->") return std::nullopt;  // a link to a picture elsewhere
    return head;
}

// After the description's terminator: two zero bytes on a unit boundary in UTF-16, one otherwise.
qsizetype PictureStart(const QByteArray& content, const PictureHead& head) {
    const bool utf16 = head.encoding == 1 || head.encoding == 2;
    for (qsizetype at = head.descriptionStart; at < content.size(); at += utf16 ? 2 : 1) {
        if (!utf16 && content[at] == '\0') return at + 1;
        if (utf16 && at + 1 < content.size() && content[at] == '\0' && content[at + 1] == '\0') return at + 2;
    }
    return -1;
}

}  // namespace

bool ReadId3v2FrontPicture(QIODevice& device, CoverPicture& picture) {
    TID3v2Tag tag;
    tag.ReadFromStream(device);
    if (!tag.Exists) return false;
    const bool version2 = tag.Version == 2;
    const QByteArray pictureId = version2 ? "PIC" : "APIC";
    const TagSource source(device);
    const TID3v2Frame* chosen = nullptr;
    for (const TID3v2Frame& frame : tag.Frames) {
        if (frame.ID != pictureId || frame.Size > MaxCoverPictureBytes) continue;
        const std::optional<PictureHead> head = ParseHead(FrameContent(source, tag, frame, HeadLength), version2);
        if (!head) continue;
        if (head->type == FrontCover) {
            chosen = &frame;
            break;
        }
        if (!chosen) chosen = &frame;
    }
    if (!chosen) return false;
    const QByteArray content = FrameContent(source, tag, *chosen, chosen->Size);
    const std::optional<PictureHead> head = ParseHead(content, version2);
    if (!head) return false;
    const qsizetype start = PictureStart(content, *head);
    if (start < 0 || start >= content.size()) return false;
    picture = {content.sliced(start), head->mimeType};
    return true;
}
