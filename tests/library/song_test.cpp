#include "library/song.h"
#include "support/qt_printers.h"
#include "support/song_printer.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Texts = std::array<QString, SongFieldCount>;

Texts TextsOf(const TWideSong& song) {
    Texts texts;
    for (int field = 0; field < SongFieldCount; ++field) texts[field] = song[field];
    return texts;
}

// Rows whose title and path are empty, one of them, or hold a NUL, which is
// also what parts the two inside the row.
const Texts RowCases[] = {
    {"Abba", "Waterloo", "2:42", "Gold", "1", "1974", "Pop", "/m/abba/w.mp3"},
    {"", "", "", "", "", "", "", ""},
    {"a", "", "1:00", "", "", "", "", "only/a/path.mp3"},
    {"a", "only a title", "", "", "", "", "", ""},
    {QStringView(u"x\0y", 3).toString(), QStringView(u"t\0", 2).toString(), "", "", "", "", "", QStringView(u"\0p", 2).toString()},
};

TEST(Song, EachFieldReadsBackAsItWasMadeAndAsSetAlone) {
    for (const Texts& texts : RowCases) {
        const TWideSong song(texts);
        EXPECT_EQ(TextsOf(song), texts);
        for (int field = 0; field < SongFieldCount; ++field) EXPECT_EQ(song.View(field), texts[field]) << field;

        // Setting one field, including to its own text, leaves the others.
        for (int field = 0; field < SongFieldCount; ++field) {
            TWideSong changed = song;
            changed.Set(field, changed[field]);
            EXPECT_EQ(changed, song) << field;
            changed.Set(field, QStringLiteral("new"));
            Texts expected = texts;
            expected[field] = QStringLiteral("new");
            EXPECT_EQ(TextsOf(changed), expected) << field;
            EXPECT_EQ(TextsOf(song), texts) << field;  // the copy it came from stays
            changed.Set(field, QString());
            expected[field] = QString();
            EXPECT_EQ(TextsOf(changed), expected) << field;
        }
    }
}

TEST(Song, RowsAreEqualExactlyWhenAllTheirTextsAre) {
    for (const Texts& first : RowCases) {
        for (const Texts& second : RowCases) EXPECT_EQ(TWideSong(first) == TWideSong(second), first == second);
    }
    const TWideSong song(RowCases[0]);
    for (int field = 0; field < SongFieldCount; ++field) {
        TWideSong other = song;
        other.Set(field, song[field] + u'!');
        EXPECT_FALSE(other == song) << field;
    }
}

TEST(Song, HandedOutTitlesAndPathsAreOwnStringsOverTheRowsText) {
    const TWideSong song(RowCases[0]);
    QString titleText = song[title];
    QString pathText = song[path];
    EXPECT_EQ(titleText.constData(), song.View(title).data());  // no copy
    // Qt reads a NUL behind the data of a string it owns.
    EXPECT_EQ(QStringView(titleText.constData()), u"Waterloo");
    EXPECT_EQ(QStringView(pathText.constData()), u"/m/abba/w.mp3");
    // A change detaches; the row and the other text keep theirs.
    titleText.append(u" and more");
    pathText[0] = u'X';
    EXPECT_EQ(titleText, u"Waterloo and more");
    EXPECT_EQ(pathText, u"Xm/abba/w.mp3");
    EXPECT_EQ(TextsOf(song), RowCases[0]);
}

TEST(Song, ATitleOutlivingItsRowMayGrowInPlaceWithoutHarm) {
    QString titleText;
    {
        const TWideSong song(RowCases[0]);
        titleText = song[title];
    }
    titleText.append(u" (live)");
    EXPECT_EQ(titleText, u"Waterloo (live)");
    EXPECT_EQ(QStringView(titleText.constData()), u"Waterloo (live)");
}

TEST(Song, RowsShareTheOneCopyOfARepeatedText) {
    const TWideSong first(RowCases[0]);
    const TWideSong second({"Abba", "SOS", "3:20", "Gold", "2", "1975", "Pop", "/m/abba/s.mp3"});
    for (const SongField field : {artist, album, genre}) EXPECT_EQ(first.View(field).data(), second.View(field).data()) << field;
    EXPECT_NE(first.View(year).data(), second.View(year).data());
}

}  // namespace
