/*
 * Builds MP4 files atom by atom and checks the texts, track number, length and cover that
 * ReadMp4Values and ReadMp4FrontPicture find in them. The small helpers make the parts, ItemMovie
 * places items in a movie, and Mp4File makes a whole file of that. Item cases vary the item list,
 * length cases the movie header and tracks, and layout cases the atoms around and above them. Two
 * tests run on sparse devices of great size and limit the bytes read, since large atoms have to be
 * passed by seeking.
 */
#include "support/container_bytes.h"
#include "support/sparse_device.h"
#include "tags/mp4_tag.h"

#include <gtest/gtest.h>

namespace {

// The literals are split after \xA9 because a hex escape takes in every hex digit that follows:
// "\xA9ART" would be read as the escape \xA9A and then "RT".
const QByteArray Title = "\xA9" "nam";
const QByteArray Artist = "\xA9" "ART";
const QByteArray Genre = "\xA9" "gen";

// The value is four 16-bit numbers with the track in the second, so a value that ends after three
// bytes holds only half of it.
QByteArray TrackNumber(int track, int total = 0) { return Bytes().Be16(0).Be16(track).Be16(total).Be16(0); }
QByteArray Handler() { return FullAtom("hdlr", Bytes().Be32(0).Add("mdirappl").Fill(9)); }
// Holds nothing but the media header at mdia/mdhd, which is all the length fallback needs.
QByteArray Track(const QByteArray& mediaHeader) { return Atom("trak", Atom("mdia", mediaHeader)); }

// Keeps the reader's answer next to the values, so a movie without a title can be told from a file
// that is no MP4.
ReadResult Read(const QByteArray& file) { return ReadValuesWith(ReadMp4Values, file); }

TEST(Mp4Tag, Items) {
    struct Case { const char* name; QByteArray items; QString title, artist, genre; int track; };
    // The number in gnre is one above the ID3v1 genre: 18 means 17, Rock. Precedence goes by item
    // name and not by position, so the artist beats an album artist that stands before it, and a
    // genre text beats gnre. For two items of the same name the later counts, but within one item
    // the first value does. In the last case the item is 24 bytes long while its data atom claims
    // 116, so the value must not be read past the item.
    const Case cases[] = {
        {"texts and track", Bytes(TextItem(Title, "Song")).Add(TextItem(Artist, "Band")).Add(Item("trkn", 0, {TrackNumber(5, 9)})),
         u"Song"_qs, u"Band"_qs, {}, 5},
        {"the album artist stands in for a missing artist", TextItem("aART", "Album Band"), {}, u"Album Band"_qs, {}, 0},
        {"the artist before the album artist", Bytes(TextItem("aART", "Album Band")).Add(TextItem(Artist, "Band")),
         {}, u"Band"_qs, {}, 0},
        {"gnre is the ID3v1 genre number plus one", Item("gnre", 0, {Bytes().Be16(18)}), {}, {}, u"Rock"_qs, 0},
        {"gnre 0 and numbers past the table give none", Bytes(Item("gnre", 0, {Bytes().Be16(0)})), {}, {}, {}, 0},
        {"gnre past the table", Item("gnre", 0, {Bytes().Be16(200)}), {}, {}, {}, 0},
        {"a genre name before gnre", Bytes(Item("gnre", 0, {Bytes().Be16(18)})).Add(TextItem(Genre, "Jazz")), {}, {}, u"Jazz"_qs, 0},
        {"UTF-8 text", TextItem(Title, "\xC3\x84rger \xF0\x9F\x8E\xB5"), u"Ärger 🎵"_qs, {}, {}, 0},
        {"UTF-16 text", Item(Title, 2, {Bytes().Utf16Be(u"Wide"_qs)}), u"Wide"_qs, {}, {}, 0},
        {"a text item of a number type is no text", Item(Title, 21, {"Song"}), {}, {}, {}, 0},
        {"texts are trimmed", TextItem(Title, QByteArray("  Song\0", 7)), u"Song"_qs, {}, {}, 0},
        {"the first value of an item", Item(Title, 1, {"First", "Second"}), u"First"_qs, {}, {}, 0},
        {"the last item of a name", Bytes(TextItem(Title, "First")).Add(TextItem(Title, "Second")), u"Second"_qs, {}, {}, 0},
        {"track 0 is none", Item("trkn", 0, {TrackNumber(0, 9)}), {}, {}, {}, 0},
        {"a short track value is none", Item("trkn", 0, {Bytes().Be16(0).U8(5)}), {}, {}, {}, 0},
        {"padding between the items", Bytes(Atom("free", QByteArray(40, 0))).Add(TextItem(Title, "Song")).Add(Atom("free", {})),
         u"Song"_qs, {}, {}, 0},
        {"other children of an item are skipped", Atom(Title, Bytes(Atom("mean", "x")).Add(Atom("data", Bytes().Be32(1).Be32(0).Add("Song")))),
         u"Song"_qs, {}, {}, 0},
        {"a value cut by its item is none",
         Bytes().Be32(8 + 16).Add(Title).Be32(8 + 8 + 100).Add("data").Be32(1).Be32(0), {}, {}, {}, 0},
    };
    for (const Case& c : cases) {
        const ReadResult result = Read(Mp4File(ItemMovie(c.items)));
        ASSERT_TRUE(result.read) << c.name;
        EXPECT_EQ(result.values.title, c.title) << c.name;
        EXPECT_EQ(result.values.artist, c.artist) << c.name;
        EXPECT_EQ(result.values.genre, c.genre) << c.name;
        EXPECT_EQ(result.values.track, c.track) << c.name;
        // No movie header is passed to ItemMovie, so this is the length its default gives. It
        // holds in each case: a bad item must not cost the file its length.
        EXPECT_DOUBLE_EQ(result.values.seconds, 2.0) << c.name;
    }
}

TEST(Mp4Tag, AllTextItems) {
    // The date is expected back in full, not shortened to the year.
    const QByteArray items = Bytes(TextItem(Title, "T")).Add(TextItem(Artist, "A")).Add(TextItem("\xA9" "alb", "L"))
                                 .Add(TextItem("\xA9" "day", "2004-05-06")).Add(TextItem(Genre, "G"));
    const ReadResult result = Read(Mp4File(ItemMovie(items)));
    ASSERT_TRUE(result.read);
    EXPECT_EQ(result.values.title, u"T");
    EXPECT_EQ(result.values.artist, u"A");
    EXPECT_EQ(result.values.album, u"L");
    EXPECT_EQ(result.values.year, u"2004-05-06");
    EXPECT_EQ(result.values.genre, u"G");
}

TEST(Mp4Tag, Length) {
    struct Case { const char* name; QByteArray movieHeader; double seconds; };
    // Seconds are duration divided by time scale, from the movie header if it is usable and
    // otherwise from the first track that is. 5,000,000,000 / 1000 needs the 64-bit duration of
    // version 1, since it is above 2^32. All bits set in a 32-bit duration means unknown, so the
    // track's 24000 / 8000 = 3 counts. A track with time scale 0 is passed over for the next, 40 /
    // 10 = 4.
    const Case cases[] = {
        {"version 0", MediaHeader("mvhd", 44100, 441000), 10.0},
        {"version 1", MediaHeader("mvhd", 1000, 5'000'000'000ull, 1), 5'000'000.0},
        {"an unknown duration leaves the track's", Bytes(MediaHeader("mvhd", 1000, 0xFFFFFFFF)).Add(Track(MediaHeader("mdhd", 8000, 24000))), 3.0},
        {"no movie header: the track's", Track(MediaHeader("mdhd", 48000, 96000, 1)), 2.0},
        {"the first track with a length", Bytes(Track(MediaHeader("mdhd", 0, 100))).Add(Track(MediaHeader("mdhd", 10, 40))), 4.0},
        {"a time scale of 0", MediaHeader("mvhd", 0, 1000), 0.0},
        {"a cut movie header", Atom("mvhd", Bytes().Fill(10)), 0.0},
    };
    for (const Case& c : cases) {
        const ReadResult result = Read(Mp4File(ItemMovie(TextItem(Title, "Song"), c.movieHeader)));
        ASSERT_TRUE(result.read) << c.name;
        EXPECT_DOUBLE_EQ(result.values.seconds, c.seconds) << c.name;
        // A missing, zero or cut header affects the length only; the title must still come
        // through.
        EXPECT_EQ(result.values.title, u"Song") << c.name;
    }
}

TEST(Mp4Tag, AtomLayouts) {
    const QByteArray movie = ItemMovie(TextItem(Title, "Song"));
    const QByteArray fileType = Atom("ftyp", "M4A mp42");
    // Meta as QuickTime writes it: its handler right after its header.
    const QByteArray quickTimeMeta = Atom("moov", Bytes(MediaHeader("mvhd", 1, 2)).Add(
        Atom("udta", Atom("meta", Bytes(Handler()).Add(Atom("ilst", TextItem(Title, "Song")))))));
    // Wrapped from the inside out, 5000 levels at eight bytes each. A reader that called itself
    // for each level could run out of stack, so the case expects the file to be accepted but no
    // title, although the usual udta follows.
    QByteArray nested = Atom("udta", {});
    for (int i = 0; i < 5000; ++i) nested = Atom("udta", nested);
    struct Case { const char* name; QByteArray file; bool read; QString title; };
    // mid(8) drops an atom's size and type so its body can be wrapped anew; mid(4) drops only the
    // size, leaving "moov" to follow a size of 0. A 64-bit size counts its own 16 header bytes, so
    // 12 is impossible, as is a 32-bit size of 4. Following such sizes could step backwards or
    // stand still, so the walk ends there and the movie behind is not found. A movie atom that is
    // cut short still makes the file an MP4.
    const Case cases[] = {
        {"movie after the media data", Mp4File(movie), true, u"Song"_qs},
        {"movie first", Bytes(fileType).Add(movie).Add(Atom("mdat", "xxxx")), true, u"Song"_qs},
        {"no file type atom", movie, true, u"Song"_qs},
        {"a 64-bit media data size", Bytes(fileType).Add(LargeAtom("mdat", "xxxx")).Add(movie), true, u"Song"_qs},
        {"a 64-bit movie size", Bytes(fileType).Add(LargeAtom("moov", movie.mid(8))), true, u"Song"_qs},
        {"a size of 0 runs to the end", Bytes(fileType).Add(Bytes().Be32(0).Add(movie.mid(4))), true, u"Song"_qs},
        {"free atoms around", Bytes(Atom("free", {})).Add(fileType).Add(Atom("skip", "1234")).Add(movie).Add(Atom("free", "x")),
         true, u"Song"_qs},
        {"QuickTime's meta without version and flags", Bytes(fileType).Add(quickTimeMeta), true, u"Song"_qs},
        {"deep nesting is not followed", Bytes(fileType).Add(Atom("moov", Bytes(nested).Add(movie.mid(8)))), true, {}},
        {"no movie", Bytes(fileType).Add(Atom("mdat", "xxxx")), false, {}},
        {"a 64-bit size past the end hides the movie", Bytes(fileType).Add(LargeAtom("mdat", "xx", 1ull << 40)).Add(movie), false, {}},
        {"a 64-bit size below its header", Bytes(fileType).Add(LargeAtom("mdat", "xx", 12)).Add(movie), false, {}},
        {"a size below the header ends the walk", Bytes(fileType).Add(Bytes().Be32(4).Add("free")).Add(movie), false, {}},
        {"a movie cut by the end", Bytes(fileType).Add(Atom("moov", movie.mid(8)).left(50)), true, {}},
        {"an empty file", {}, false, {}},
        {"an MP3 file", Bytes("ID3").U8(3).Fill(6).Add(QByteArray(200, '\xFF')), false, {}},
    };
    for (const Case& c : cases) {
        const ReadResult result = Read(c.file);
        // Not an ASSERT, since refusal is the right answer for some cases and their empty title is
        // still to be checked.
        EXPECT_EQ(result.read, c.read) << c.name;
        EXPECT_EQ(result.values.title, c.title) << c.name;
    }
}

// Gigabytes of media data before the movie are stepped over, not read.
TEST(Mp4Tag, TheMediaDataIsNotRead) {
    const QByteArray movie = ItemMovie(TextItem(Title, "Song"));
    // 6 GiB is beyond 32 bits, so the mdat atom needs its 64-bit size: a 32-bit size of 1
    // announces it, and it is written below as a high and a low half, the high one being 1. The 16
    // subtracted there is the ftyp atom in front, eight bytes of header and eight of text. The
    // mdat size includes its own header, so the movie begins exactly where that atom ends.
    constexpr qint64 size = 6ll << 30;
    const QByteArray head = Bytes(Atom("ftyp", "M4A mp42")).Be32(1).Add("mdat").Be32(static_cast<uint32_t>((size - 16 - movie.size()) >> 32))
                                .Be32(static_cast<uint32_t>(size - 16 - movie.size()));
    SparseDevice device(head, size, movie);
    ReaderValues values;
    ASSERT_TRUE(ReadMp4Values(device, values));
    EXPECT_EQ(values.title, u"Song");
    EXPECT_LT(device.BytesRead(), 4096);
}

TEST(Mp4Tag, FrontPicture) {
    const QByteArray jpeg = "\xFF\xD8jpeg", png = "\x89PNGpng", bmp = "BMbmp";
    struct Case { const char* name; QByteArray items; QByteArray data; QString mimeType; };
    // The data types are 13 for JPEG, 14 for PNG and 27 for BMP. A BMP is passed over, so a JPEG
    // after it in the same item is taken, and a BMP alone counts as no cover.
    const Case cases[] = {
        {"the first of several", Item("covr", 14, {png, jpeg}), png, u"image/png"_qs},
        {"a JPEG", Item("covr", 13, {jpeg}), jpeg, u"image/jpeg"_qs},
        {"the first JPEG or PNG", Atom("covr", Bytes(Atom("data", Bytes().Be32(27).Be32(0).Add(bmp))).Add(
                                                   Atom("data", Bytes().Be32(13).Be32(0).Add(jpeg)))), jpeg, u"image/jpeg"_qs},
        {"no cover item", TextItem(Title, "Song"), {}, {}},
        {"a cover of another type", Item("covr", 27, {bmp}), {}, {}},
    };
    for (const Case& c : cases) {
        ByteStream stream(Mp4File(ItemMovie(c.items)));
        CoverPicture picture;
        // The answer and the data must agree: without a usable cover both the data and the MIME
        // type stay empty.
        ASSERT_EQ(ReadMp4FrontPicture(stream, picture), !c.data.isEmpty()) << c.name;
        EXPECT_EQ(picture.data, c.data) << c.name;
        EXPECT_EQ(picture.mimeType, c.mimeType) << c.name;
    }
}

TEST(Mp4Tag, APictureAboveTheCapIsNotRead) {
    const QByteArray movieStart = Bytes(MediaHeader("mvhd", 1, 2));
    const qint64 pictureSize = MaxCoverPictureBytes + 1;
    // Sizes are worked out from the inside, as each atom's size includes all it contains. The
    // three eights are the covr header, the data header, and the data type with its locale. In the
    // next line the 12 of meta is its header plus version and flags.
    const qint64 itemSize = 8 + 8 + 8 + pictureSize;
    const qint64 listSize = 8 + itemSize, metaSize = 12 + Handler().size() + listSize, udtaSize = 8 + metaSize;
    const qint64 movieSize = 8 + movieStart.size() + udtaSize;
    const QByteArray head = Bytes().Be32(movieSize).Add("moov").Add(movieStart).Be32(udtaSize).Add("udta").Be32(metaSize).Add("meta")
                                .Be32(0).Add(Handler()).Be32(listSize).Add("ilst").Be32(itemSize).Add("covr")
                                .Be32(itemSize - 8).Add("data").Be32(13).Be32(0);
    // The device is as long as the movie claims, so the picture is refused for its size and not
    // because the file ends early.
    SparseDevice device(head, movieSize);
    CoverPicture picture;
    EXPECT_FALSE(ReadMp4FrontPicture(device, picture));
    EXPECT_LT(device.BytesRead(), 4096);
}

}  // namespace
