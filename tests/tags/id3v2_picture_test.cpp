/*
 * Checks which picture ReadId3v2FrontPicture takes from an ID3v2 tag of version 2.2, 2.3 or 2.4.
 * Apic and Flagged build frames, the Id3v2 helper wraps them in a tag, and each table case is read
 * from a fresh stream into a fresh CoverPicture. A frame that is damaged, packed or only a link
 * must not stop the search, so several cases put a plain picture behind one. The last test uses a
 * sparse device to show that an oversized frame is stepped over without loading it.
 */
#include "support/id3_bytes.h"
#include "support/sparse_device.h"
#include "tags/id3v2_picture.h"

#include <gtest/gtest.h>

namespace {

// An APIC frame of version 3 or 4: encoding, MIME type, picture type, description, data.
QByteArray Apic(int version, int type, const QByteArray& data, const QByteArray& mimeType = "image/jpeg",
                const QByteArray& description = QByteArray("\0", 1), int encoding = 0) {
    // The zero that ends the MIME type is added here, but the description must bring its own: one
    // byte for Latin-1 and UTF-8, two for UTF-16.
    return Id3v2Frame(version, "APIC", Bytes().U8(encoding).Add(mimeType).U8(0).U8(type).Add(description).Add(data));
}
// A frame with the given format flags (the second flag byte).
QByteArray Flagged(QByteArray frame, int format) {
    // Versions 2.3 and 2.4 have ten-byte frame headers with the flags in bytes 8 and 9. Frames of
    // 2.2 have six-byte headers without flags, so this must not be used on them.
    frame[9] = static_cast<char>(format);
    return frame;
}

TEST(Id3v2Picture, ChoosesTheFrontCover) {
    // The bytes are FF FE 41 00 00 00. A search that ignored the two-byte units would stop at
    // offset 3 and start the picture one byte early; the picture's own leading zero byte keeps
    // that from passing unnoticed.
    const QByteArray utf16Description = Bytes().U8(0xFF).U8(0xFE).Utf16Le(u"A"_qs).Le16(0);
    struct Case { const char* name; QByteArray tag; QByteArray data; QString mimeType; };
    // The format flags differ by version: in 2.4, 0x01 puts four length bytes before the data,
    // 0x02 marks unsynchronisation and 0x04 encryption; in 2.3, 0x20 adds one group byte and 0x80
    // marks compression. Undoing unsynchronisation drops the zero after each FF, so FF 00 D8 FF 00
    // 00 becomes FF D8 FF 00.
    const Case cases[] = {
        {"the front cover after another picture", Id3v2(3, Bytes(Apic(3, 4, "back")).Add(Apic(3, 3, "front"))), "front", u"image/jpeg"_qs},
        {"else the first picture", Id3v2(3, Bytes(Apic(3, 4, "back")).Add(Apic(3, 0, "other"))), "back", u"image/jpeg"_qs},
        {"among text frames", Id3v2(4, Bytes(Id3v2Text(4, "TIT2", "x")).Add(Apic(4, 3, "front", "image/png"))), "front", u"image/png"_qs},
        {"version 2.2's PIC with an image format",
         Id3v2(2, Id3v2Frame(2, "PIC", Bytes().U8(0).Add("PNG").U8(3).U8(0).Add("front"))), "front", u"image/png"_qs},
        {"an unknown 2.2 image format has no MIME type",
         Id3v2(2, Id3v2Frame(2, "PIC", Bytes().U8(0).Add("GIF").U8(3).U8(0).Add("front"))), "front", {}},
        // The terminator is two zero bytes on a unit boundary, not the zero byte of "A" and the next.
        {"a UTF-16 description", Id3v2(3, Apic(3, 3, QByteArray("\0front", 6), "image/jpeg", utf16Description, 1)), QByteArray("\0front", 6), u"image/jpeg"_qs},
        {"a UTF-8 description", Id3v2(3, Apic(3, 3, "front", "image/jpeg", QByteArray("\xC3\x84\0", 3), 3)), "front", u"image/jpeg"_qs},
        {"2.4's data length before the data",
         Id3v2(4, Flagged(Id3v2Frame(4, "APIC", Bytes().Be32(0).U8(0).Add("image/png").U8(0).U8(3).U8(0).Add("front")), 0x01)),
         "front", u"image/png"_qs},
        {"2.4's unsynchronised frame",
         Id3v2(4, Flagged(Apic(4, 3, QByteArray("\xFF\x00\xD8\xFF\x00\x00", 6)), 0x02)), QByteArray("\xFF\xD8\xFF\x00", 4), u"image/jpeg"_qs},
        {"2.3's group byte", Id3v2(3, Flagged(Id3v2Frame(3, "APIC", Bytes().U8(7).U8(0).Add("image/png").U8(0).U8(3).U8(0).Add("front")), 0x20)),
         "front", u"image/png"_qs},
        {"a compressed picture is skipped", Id3v2(3, Bytes(Flagged(Apic(3, 3, "packed"), 0x80)).Add(Apic(3, 4, "plain"))), "plain", u"image/jpeg"_qs},
        {"an encrypted picture is skipped", Id3v2(4, Bytes(Flagged(Apic(4, 3, "secret"), 0x04)).Add(Apic(4, 4, "plain"))), "plain", u"image/jpeg"_qs},
        {"a link is no picture", Id3v2(3, Bytes(Apic(3, 3, "http://x", "-->")).Add(Apic(3, 4, "plain"))), "plain", u"image/jpeg"_qs},
        {"no picture frame", Id3v2(3, Id3v2Text(3, "TIT2", "x")), {}, {}},
        {"a picture without data", Id3v2(3, Apic(3, 3, "")), {}, {}},
        {"a description without its end", Id3v2(3, Id3v2Frame(3, "APIC", Bytes().U8(0).Add("image/png").U8(0).U8(3).Add("desc"))), {}, {}},
        {"a MIME type without its end", Id3v2(3, Id3v2Frame(3, "APIC", Bytes().U8(0).Add("image/png"))), {}, {}},
        {"a picture cut by the end of the file", Id3v2(3, Apic(3, 3, "front")).chopped(2), {}, {}},
        {"no tag", Apic(3, 3, "front"), {}, {}},
    };
    for (const Case& c : cases) {
        ByteStream stream(c.tag);
        CoverPicture picture;
        ASSERT_EQ(ReadId3v2FrontPicture(stream, picture), !c.data.isEmpty()) << c.name;
        EXPECT_EQ(picture.data, c.data) << c.name;
        // Where no picture is found the MIME type has to stay empty too, even if the frame had a
        // readable one.
        EXPECT_EQ(picture.mimeType, c.mimeType) << c.name;
    }
}

// A picture frame above the cap is left unread; the frame after it is taken.
TEST(Id3v2Picture, APictureAboveTheCapIsNotRead) {
    const QByteArray small = Apic(3, 4, "small");
    // This is the size of the whole frame body. The picture in it is 13 bytes smaller, as
    // encoding, MIME type, picture type and description count too.
    const qint64 hugeSize = MaxCoverPictureBytes + 1;
    // Ten bytes for the large frame's header, then its body, then the small frame. The tag's own
    // ten-byte header is not part of its size, so the device is 10 bytes longer.
    const qint64 tagBody = 10 + hugeSize + small.size();
    const QByteArray head = Bytes("ID3").U8(3).U8(0).U8(0).SyncSafe(static_cast<uint32_t>(tagBody)).Add("APIC")
                                .Be32(static_cast<uint32_t>(hugeSize)).Be16(0).U8(0).Add("image/png").U8(0).U8(3).U8(0);
    SparseDevice device(head, 10 + tagBody, small);
    CoverPicture picture;
    ASSERT_TRUE(ReadId3v2FrontPicture(device, picture));
    EXPECT_EQ(picture.data, "small");
    // Passing the large frame by reading it would go far beyond this bound.
    EXPECT_LT(device.BytesRead(), 4096);
}

}  // namespace
