/*
 * Checks how TID3v1Tag reads the last 128 bytes of a stream, using tags built in memory. The tests
 * cover when a tag is accepted, when its comment gives up two bytes to a track number, how the
 * genre byte is looked up, and which values are trimmed. A second read into the same object must
 * leave nothing of the first.
 */
#include "support/id3_bytes.h"
#include "tags/genre_list.h"
#include "tags/id3v1_tag.h"

#include <gtest/gtest.h>

namespace {

TagResult Read(TID3v1Tag& tag, const QByteArray& file) {
    ByteStream stream(file);
    return tag.ReadFromStream(stream);
}

TEST(Id3v1Tag, TrackNumberOnlyWithTheV11Layout) {
    struct Case { const char* name; QByteArray comment; const char* track; bool v11; };
    // The comment starts at byte 97 of the tag, so its last two bytes are 125 and 126. Only a zero
    // followed by a non-zero byte makes a track number; otherwise both belong to the comment,
    // which is then 30 long instead of 28.
    const Case cases[] = {
        {"byte 125 zero, 126 set", Id3v11Comment("note", 7), "7", true},
        {"both zero", Id3v11Comment("note", 0), "0", false},
        {"byte 125 set", Bytes().Field("note", 28).U8('x').U8(7), "0", false},
        {"track 255", Id3v11Comment("", 255), "255", true},
    };
    for (const Case& c : cases) {
        TID3v1Tag tag;
        ASSERT_EQ(Read(tag, Bytes().Fill(500).Add(Id3v1("T", {}, {}, {}, c.comment))), ResultOk) << c.name;
        EXPECT_EQ(tag.GetTrack(), QString::fromUtf8(c.track)) << c.name;
        EXPECT_EQ(tag.IsV11, c.v11) << c.name;
        EXPECT_EQ(tag.Comment.size(), c.v11 ? 28 : 30) << c.name;
    }
}

TEST(Id3v1Tag, GenreByteNamesAnEntryOfTheList) {
    struct Case { int genre; const char* name; };
    // The list ends at 125, so 126 and 255 lie beyond it. Entry 12 is inside it but empty, and
    // gives the same result.
    const Case cases[] = {{0, "Blues"}, {17, "Rock"}, {12, ""}, {125, "Dance Hall"}, {126, ""}, {255, ""}};
    for (const Case& c : cases) {
        TID3v1Tag tag;
        ASSERT_EQ(Read(tag, Id3v1("T", {}, {}, {}, {}, c.genre)), ResultOk);
        EXPECT_EQ(tag.GetGenre(), QString::fromUtf8(c.name)) << c.genre;
    }
}

TEST(Id3v1Tag, GenreListKeepsItsSpellings) {
    // Stops the test here if the list is shorter, since the lines below index into it.
    ASSERT_EQ(GenreList.size(), 126u);
    EXPECT_TRUE(GenreList[12].isEmpty());
    EXPECT_EQ(GenreList[67], u"Psychadelic");
    EXPECT_EQ(GenreList[85], u"Bebob");
    EXPECT_EQ(GenreList[92], u"Progessive Rock");
    EXPECT_EQ(GenreList[100], u"Humour");
    EXPECT_EQ(GenreList[123], u"A capella");
    EXPECT_EQ(GenreName(-1), QString());
}

TEST(Id3v1Tag, TextsAreTrimmedByTheGettersOnly) {
    TID3v1Tag tag;
    // The artist needs its explicit length, because a plain literal would end at the NUL.
    ASSERT_EQ(Read(tag, Id3v1(QByteArray(30, ' '), QByteArray("AB\0CD", 5), "\x80uro \x9f", "98  ")), ResultOk);
    EXPECT_EQ(tag.GetTitle(), QString());
    EXPECT_EQ(tag.Title.size(), 30);
    EXPECT_EQ(tag.GetArtist(), QString::fromUtf16(u"AB\0CD", 5));  // a NUL followed by text stays
    EXPECT_EQ(tag.GetAlbum(), u"\u20ACuro \u0178");              // Windows-1252
    EXPECT_EQ(tag.GetYear(), u"98");
    // Unlike the title, the year has already lost its spaces in the field itself.
    EXPECT_EQ(tag.Year, u"98");
}

TEST(Id3v1Tag, SignatureAndLength) {
    struct Case { const char* name; QByteArray file; TagResult result; bool exists; };
    // The signature must sit exactly 128 bytes before the end: one byte appended makes the window
    // start at "AG". Fewer than 128 bytes is a read error, not a missing tag.
    const Case cases[] = {
        {"exactly 128 bytes", Id3v1("T"), ResultOk, true},
        {"lower-case signature", Bytes("tag").Add(Id3v1("T").mid(3)), ResultNoTag, false},
        {"tag not at the end", Bytes(Id3v1("T")).Fill(1), ResultNoTag, false},
        {"shorter than a tag", Id3v1("T").left(127), ResultReadError, false},
        {"empty file", QByteArray(), ResultReadError, false},
    };
    for (const Case& c : cases) {
        TID3v1Tag tag;
        EXPECT_EQ(Read(tag, c.file), c.result) << c.name;
        EXPECT_EQ(tag.Exists, c.exists) << c.name;
    }
}

TEST(Id3v1Tag, ReadingAgainStartsFromReset) {
    TID3v1Tag tag;
    ASSERT_EQ(Read(tag, Id3v1("First", {}, {}, {}, Id3v11Comment("", 4), 17)), ResultOk);
    // A failed read must also clear the title, track 4 and genre 17 read before. Genre 0 is then
    // only the default, so Exists has to tell it from "Blues".
    EXPECT_EQ(Read(tag, QByteArray(200, 'x')), ResultNoTag);
    EXPECT_EQ(tag.GetTitle(), QString());
    EXPECT_EQ(tag.GetTrack(), u"0");
    EXPECT_EQ(tag.GenreIndex, 0);
}

}  // namespace
