/*
 * Feeds ID3v2 tags assembled in memory to TID3v2Tag and checks the texts, sizes, flags and result
 * codes that come back for versions 2.2, 2.3 and 2.4. Helper functions build frames and wrap them
 * in a tag, Read runs the parser over the bytes, and each test compares the outcome with what
 * those bytes imply. Later tests use cut tags and sizes that contradict the data, where frames
 * that can still be read must stay available. Several tests place a second frame behind the one
 * under test, since it is found only if the first was measured correctly.
 */
#include "support/id3_bytes.h"
#include "tags/id3v2_tag.h"

#include <gtest/gtest.h>

namespace {

// Parses in the constructor, so one expression yields both the tag and the result. The stream is
// gone once the constructor returns, so getters called later must work from what the tag has
// already loaded.
struct Read {
    TID3v2Tag tag;
    TagResult result;
    explicit Read(const QByteArray& file) {
        ByteStream stream(file);
        result = tag.ReadFromStream(stream);
    }
};

TEST(Id3v2Tag, ReadsTheSixValuesOfEachVersion) {
    struct Ids { int version; const char* artist; const char* title; const char* album; const char* year;
                 const char* genre; const char* track; };
    const Ids versions[] = {
        {2, "TP1", "TT2", "TAL", "TYE", "TCO", "TRK"},
        {3, "TPE1", "TIT2", "TALB", "TYER", "TCON", "TRCK"},
        {4, "TPE1", "TIT2", "TALB", "TDRC", "TCON", "TRCK"},
    };
    for (const Ids& v : versions) {
        // Six frames use the identifiers of the version at hand. The 100 filler bytes after them
        // must be recognised as padding and not taken for a seventh frame.
        const QByteArray body = Bytes(Id3v2Text(v.version, v.artist, "Artist"))
                                    .Add(Id3v2Text(v.version, v.title, "Title"))
                                    .Add(Id3v2Text(v.version, v.album, "Album"))
                                    .Add(Id3v2Text(v.version, v.year, "1999"))
                                    .Add(Id3v2Text(v.version, v.genre, "(17)"))
                                    .Add(Id3v2Text(v.version, v.track, "5/12"))
                                    .Fill(100);
        const Read read(Id3v2(v.version, body));
        EXPECT_EQ(read.result, ResultOk) << v.version;
        EXPECT_TRUE(read.tag.Exists);
        EXPECT_EQ(read.tag.Version, v.version);
        EXPECT_EQ(read.tag.GetArtist(), u"Artist") << v.version;
        EXPECT_EQ(read.tag.GetTitle(), u"Title") << v.version;
        EXPECT_EQ(read.tag.GetAlbum(), u"Album") << v.version;
        EXPECT_EQ(read.tag.GetYear(), u"1999") << v.version;
        EXPECT_EQ(read.tag.GetGenre(), u"Rock") << v.version;
        EXPECT_EQ(read.tag.GetTrack(), u"5/12") << v.version;
        // TagSize covers the ten header bytes, the frames and the padding, so it is also the
        // offset just behind the tag.
        EXPECT_EQ(read.tag.TagSize, 10 + body.size());
        EXPECT_EQ(read.tag.PaddingSize, 100) << v.version;
        EXPECT_TRUE(read.tag.EndedAtPadding);
    }
}

TEST(Id3v2Tag, OtherVersionsIdsAreNotRead) {
    // A 2.4 year frame in a 2.3 tag, a 2.3 one in a 2.4 tag.
    EXPECT_EQ(Read(Id3v2(3, Id3v2Text(3, "TDRC", "2001"))).tag.GetYear(), QString());
    // QString() equals any empty string, so this comparison does not tell a missing frame from one
    // with an empty text.
    EXPECT_EQ(Read(Id3v2(4, Id3v2Text(4, "TYER", "2001"))).tag.GetYear(), QString());
}

TEST(Id3v2Tag, TextEncodings) {
    struct Case { const char* name; QByteArray data; QString text; };
    // The first data byte selects the encoding. In 8-bit text, 0x80 must become the euro sign,
    // which Latin-1 would not give. One malformed UTF-8 sequence empties the whole title instead
    // of shortening it. Trimming also removes control characters and NULs at the ends, while a NUL
    // between two values stays: "A\0B\0" becomes three characters. The explicit lengths 8 and 4
    // are needed because QByteArray would otherwise stop at the first NUL.
    const Case cases[] = {
        {"8-bit is Windows-1252", Bytes().U8(0).Add("Caf\xE9 \x80"), u"Café €"_qs},
        {"UTF-16 mark FE FF", Bytes().U8(1).U8(0xFE).U8(0xFF).Utf16Be(u"ABC"_qs), u"ABC"_qs},
        {"UTF-16 mark FF FE", Bytes().U8(1).U8(0xFF).U8(0xFE).Utf16Le(u"ABC"_qs), u"ABC"_qs},
        {"UTF-16 odd last byte ignored", Bytes().U8(1).U8(0xFF).U8(0xFE).Utf16Le(u"AB"_qs).U8('C'), u"AB"_qs},
        {"UTF-16 with only the mark", Bytes().U8(1).U8(0xFF).U8(0xFE), QString()},
        {"UTF-16BE without mark", Bytes().U8(2).Utf16Be(u"Äb"_qs), u"Äb"_qs},
        {"UTF-8", Bytes().U8(3).Add("\xC3\x84rger \xE2\x82\xAC"), u"Ärger €"_qs},
        {"UTF-8 cut two-byte sequence", Bytes().U8(3).Add("Title \xC3"), QString()},
        {"UTF-8 wrong continuation", Bytes().U8(3).Add("A\xE2\x28\xA1 B"), QString()},
        {"unknown encoding", Bytes().U8(4).Add("Text"), QString()},
        {"encoding byte only", Bytes().U8(0), QString()},
        {"empty frame", QByteArray(), QString()},
        {"trimmed at both ends", Bytes().U8(0).Add(QByteArray("\x01 Text \0", 8)), u"Text"_qs},
        {"values of a 2.4 frame keep their NUL", Bytes().U8(3).Add(QByteArray("A\0B\0", 4)), QString::fromUtf16(u"A\0B", 3)},
    };
    for (const Case& c : cases) {
        // Id3v2Frame takes the data as it is, whereas Id3v2Text adds an encoding byte of its own.
        // Version 4 is used because encodings 2 and 3 exist only there.
        const Read read(Id3v2(4, Id3v2Frame(4, "TIT2", c.data)));
        EXPECT_EQ(read.tag.GetTitle(), c.text) << c.name;
    }
}

TEST(Id3v2Tag, ResolveGenre) {
    struct Case { const char* text; const char* genre; };
    // A number counts when a closing parenthesis follows it, even without an opening one, so "17)"
    // resolves but "17" stays as it is. Index 12 gives an empty text, while numbers outside the
    // list, such as 255 and -1, leave the input unchanged.
    const Case cases[] = {
        {"(17)", "Rock"}, {"(17)Rock", "Rock"}, {"(0)", "Blues"}, {"(12)", ""}, {"(125)", "Dance Hall"},
        {"(255)", "(255)"}, {"(-1)", "(-1)"}, {"Rock", "Rock"}, {"17", "17"}, {"(RX)", "(RX)"},
        {")17(", ")17("}, {"17)", "Rock"}, {"()", "()"}, {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TID3v2Tag::ResolveGenre(QString::fromUtf8(c.text)), QString::fromUtf8(c.genre)) << c.text;
    }
}

TEST(Id3v2Tag, TheLastFrameOfAnIdWins) {
    const Read read(Id3v2(3, Bytes(Id3v2Text(3, "TIT2", "First")).Add(Id3v2Text(3, "TIT2", "Second"))));
    EXPECT_EQ(read.tag.GetTitle(), u"Second");
    // Both frames stay in the list; the later one wins only when the title is looked up.
    EXPECT_EQ(read.tag.Frames.size(), 2u);
}

TEST(Id3v2Tag, AnIdOutsideA_ZAnd0_9StartsThePadding) {
    const QByteArray first = Id3v2Text(3, "TPE1", "Artist");
    // The lower-case identifier ends the frame loop, so even the well-formed album frame behind it
    // is lost. Artist takes 17 bytes and the other two frames 16 each, so the padding is 59 - 10 -
    // 17 = 32 bytes.
    const Read read(Id3v2(3, Bytes(first).Add(Id3v2Text(3, "tit2", "Lower")).Add(Id3v2Text(3, "TALB", "After"))));
    EXPECT_EQ(read.result, ResultOk);
    EXPECT_EQ(read.tag.GetArtist(), u"Artist");
    EXPECT_EQ(read.tag.GetTitle(), QString());
    EXPECT_EQ(read.tag.GetAlbum(), QString());
    EXPECT_EQ(read.tag.Frames.size(), 1u);
    EXPECT_TRUE(read.tag.EndedAtPadding);
    EXPECT_EQ(read.tag.PaddingSize, read.tag.TagSize - 10 - first.size());
}

TEST(Id3v2Tag, FramesUpToTheTagsEndLeaveNoPadding) {
    const Read read(Id3v2(3, Id3v2Text(3, "TIT2", "Title")));
    EXPECT_EQ(read.result, ResultOk);
    // The loop ended because the tag was used up, not because it met an invalid identifier; this
    // flag tells the two endings apart.
    EXPECT_FALSE(read.tag.EndedAtPadding);
    EXPECT_EQ(read.tag.PaddingSize, 0);
}

TEST(Id3v2Tag, ExtendedHeaderIsSkippedByItsVersionsRule) {
    struct Case { const char* name; int version; QByteArray extended; };
    // With the 2.3 rule a size of 6 means 4 + 6 = 10 bytes to skip; with the 2.4 rule it means 6.
    // Mixing the rules up would start the frame search four bytes off and lose the title.
    const Case cases[] = {
        // 2.3: the size counts the bytes after the four size bytes.
        {"2.3, six bytes after the size", 3, Bytes().Be32(6).Be16(0).Be32(0)},
        {"2.3, with CRC", 3, Bytes().Be32(10).Be16(0x8000).Be32(0).Be32(0x12345678)},
        // 2.4: the size counts the whole extended header.
        {"2.4, six bytes", 4, Bytes().SyncSafe(6).U8(1).U8(0)},
        {"2.4, with CRC", 4, Bytes().SyncSafe(12).U8(1).U8(0x20).U8(5).Fill(5, 0x7F)},
    };
    for (const Case& c : cases) {
        const Read read(Id3v2(c.version, Bytes(c.extended).Add(Id3v2Text(c.version, "TIT2", "After")), 0x40));
        EXPECT_TRUE(read.tag.HasExtendedHeader) << c.name;
        EXPECT_EQ(read.tag.GetTitle(), u"After") << c.name;
    }
    // In 2.2 the same flag bit means nothing.
    const Read version2(Id3v2(2, Id3v2Text(2, "TT2", "Title"), 0x40));
    EXPECT_FALSE(version2.tag.HasExtendedHeader);
    EXPECT_EQ(version2.tag.GetTitle(), u"Title");
}

TEST(Id3v2Tag, FooterOnlyIn24) {
    const QByteArray body = Id3v2Text(4, "TIT2", "Title");
    const Read with(Id3v2(4, body, 0x10));
    EXPECT_TRUE(with.tag.HasFooter);
    EXPECT_EQ(with.tag.TagSize, 10 + body.size() + 10);
    const Read in23(Id3v2(3, Id3v2Text(3, "TIT2", "Title"), 0x10));
    EXPECT_FALSE(in23.tag.HasFooter);
    // The body measured here is the 2.4 frame, which works because 2.3 and 2.4 frames both have
    // ten-byte headers and the text is the same.
    EXPECT_EQ(in23.tag.TagSize, 10 + body.size());
}

TEST(Id3v2Tag, FrameSizesPerVersion) {
    // 200 bytes of text: in 2.4 the size is seven bits per byte.
    const QByteArray text(199, 'x');
    // The encoding byte makes 199 characters 200 bytes. Version 2.4 stores that as 0x01 0x48,
    // which would be 328 if read as a plain number. The artist frame behind the title proves that
    // the reader stepped over exactly 200 bytes.
    for (const int version : {2, 3, 4}) {
        const QByteArray id = version == 2 ? "TT2" : "TIT2";
        const Read read(Id3v2(version, Bytes(Id3v2Text(version, id, text)).Add(Id3v2Text(version, version == 2 ? "TP1" : "TPE1", "A"))));
        EXPECT_EQ(read.tag.GetTitle().size(), 199) << version;
        EXPECT_EQ(read.tag.GetArtist(), u"A") << version;
    }
}

TEST(Id3v2Tag, UnsupportedOrMissingTags) {
    struct Case { const char* name; QByteArray file; TagResult result; bool exists; };
    // A short file gives a read error even though its first three bytes are a correct signature,
    // while a full header without the signature means there is no tag. The explicit length 5 keeps
    // the NUL in the literal.
    const Case cases[] = {
        {"version 5", Id3v2(5, Id3v2Text(4, "TIT2", "Title")), ResultBadVersion, false},
        {"version 1", Id3v2(1, {}), ResultBadVersion, false},
        {"no signature", Bytes("id3").Fill(20), ResultNoTag, false},
        {"shorter than a header", QByteArray("ID3\x03\x00", 5), ResultReadError, false},
    };
    for (const Case& c : cases) {
        const Read read(c.file);
        EXPECT_EQ(read.result, c.result) << c.name;
        EXPECT_EQ(read.tag.Exists, c.exists) << c.name;
        EXPECT_TRUE(read.tag.Frames.empty()) << c.name;
        EXPECT_EQ(read.tag.GetTitle(), QString()) << c.name;
    }
}

TEST(Id3v2Tag, CutTagsKeepTheirCompleteFrames) {
    const QByteArray whole = Id3v2(3, Bytes(Id3v2Text(3, "TIT2", "Title")).Add(Id3v2Text(3, "TPE1", "Artist")));
    struct Case { const char* name; QByteArray file; TagResult result; };
    // The artist frame is 17 bytes long: ten of header, one for the encoding and six of text.
    // Dropping 12 bytes leaves half its header, dropping 2 leaves five of seven data bytes. The
    // size 0x80000000 would turn negative in a signed 32-bit integer, so it must not pass as a
    // small one.
    const Case cases[] = {
        {"file ends inside a frame header", whole.left(whole.size() - 12), ResultReadError},
        {"file ends inside frame data", whole.left(whole.size() - 2), ResultReadError},
        {"frame larger than the file", Bytes(whole.left(10 + Id3v2Text(3, "TIT2", "Title").size())).Add("TPE1").Be32(0x80000000).Be16(0).Add("Artist"), ResultReadError},
        {"whole file", whole, ResultOk},
    };
    for (const Case& c : cases) {
        const Read read(c.file);
        EXPECT_EQ(read.result, c.result) << c.name;
        EXPECT_EQ(read.tag.GetTitle(), u"Title") << c.name;
        // An error hides only the damaged frame: the title read before it is still returned, and
        // the artist is empty rather than partial.
        EXPECT_EQ(read.tag.GetArtist(), c.result == ResultOk ? u"Artist"_qs : QString()) << c.name;
        EXPECT_FALSE(read.tag.EndedAtPadding) << c.name;
    }
}

TEST(Id3v2Tag, AFrameMayReachPastTheTagsEnd) {
    // The header's size says 10 bytes of body; the frame is read whole.
    const QByteArray frame = Id3v2Text(3, "TIT2", "Longer than the tag");
    // The header is written by hand because the announced size has to be wrong. The ten announced
    // bytes hold just the frame's header, so its 20 data bytes all lie behind the tag's end.
    const Read read(Bytes("ID3").U8(3).U8(0).U8(0).SyncSafe(10).Add(frame).Fill(50));
    EXPECT_EQ(read.result, ResultOk);
    EXPECT_EQ(read.tag.GetTitle(), u"Longer than the tag");
}

TEST(Id3v2Tag, TextFramesOverAMebibyteAreReadWhole) {
    // 1.2 MiB of text, so whatever a cut at 1 MiB would lose shows: the end,
    // or (UTF-8 cut inside a sequence) the whole title.
    constexpr qsizetype Length = 1'258'291;
    const QString latin = QString(Length, u'x') + u"END"_qs;
    // The letter takes two bytes in UTF-8 and in UTF-16, so half as many characters fill the same
    // space. After the encoding byte, a cut at 1 MiB would leave an odd number of text bytes and
    // split a UTF-8 letter.
    const QString wide = QString(Length / 2, u'\u00E9') + u"END"_qs;
    struct Case { const char* name; int version; const char* title; const char* artist; QByteArray data; QString text; };
    const Case cases[] = {
        {"2.2", 2, "TT2", "TP1", Bytes().U8(0).Add(latin.toLatin1()), latin},
        {"2.3", 3, "TIT2", "TPE1", Bytes().U8(0).Add(latin.toLatin1()), latin},
        {"2.4", 4, "TIT2", "TPE1", Bytes().U8(0).Add(latin.toLatin1()), latin},
        {"2.3 UTF-16 with mark", 3, "TIT2", "TPE1", Bytes().U8(1).U8(0xFF).U8(0xFE).Utf16Le(wide), wide},
        {"2.4 UTF-16BE", 4, "TIT2", "TPE1", Bytes().U8(2).Utf16Be(wide), wide},
        {"2.4 UTF-8", 4, "TIT2", "TPE1", Bytes().U8(3).Add(wide.toUtf8()), wide},
    };
    for (const Case& c : cases) {
        const Read read(Id3v2(c.version, Bytes(Id3v2Frame(c.version, c.title, c.data)).Add(Id3v2Text(c.version, c.artist, "After"))));
        EXPECT_EQ(read.result, ResultOk) << c.name;
        const QString title = read.tag.GetTitle();
        // Comparing lengths first shows how much text was lost; the next check only says that the
        // texts differ.
        EXPECT_EQ(title.size(), c.text.size()) << c.name;
        EXPECT_TRUE(title == c.text) << c.name;
        EXPECT_EQ(read.tag.GetArtist(), u"After") << c.name;
    }
}

TEST(Id3v2Tag, AFrameFarPastTheTagsEndKeepsItsFirstMebibyte) {
    // The header's size says 10 bytes of body: a frame size running 2 MiB past
    // that is suspect, so only what a title could need is loaded.
    const QByteArray huge = Id3v2Text(3, "TIT2", QByteArray(2 << 20, 'x'));
    const Read read(Bytes("ID3").U8(3).U8(0).U8(0).SyncSafe(10).Add(huge));
    EXPECT_EQ(read.result, ResultOk);
    // The encoding byte is part of the loaded mebibyte, which leaves 1,048,575 characters.
    EXPECT_EQ(read.tag.GetTitle().size(), (1 << 20) - 1);
    // Size keeps the value from the frame header, encoding byte included, although only half of
    // that data was loaded.
    EXPECT_EQ(read.tag.Frames[0].Size, (2 << 20) + 1);
}

TEST(Id3v2Tag, TheTagSizeJoinsItsBytesByOr) {
    // With the top bits set, the seven-bit parts overlap: OR and sum differ
    // (0x7F80 | 0xFF = 0x7FFF, 0x7F80 + 0xFF = 0x807F).
    const Read read(Bytes("ID3").U8(3).U8(0).U8(0).U8(0).U8(0).U8(0xFF).U8(0xFF).Add(Id3v2Text(3, "TIT2", "Title")));
    // The file is far shorter than the 32,767 bytes announced, so TagSize must come from the
    // header alone, and the title frame must still be read.
    EXPECT_EQ(read.tag.TagSize, 0x7FFF + 10);
    EXPECT_EQ(read.tag.GetTitle(), u"Title");
}

}  // namespace
