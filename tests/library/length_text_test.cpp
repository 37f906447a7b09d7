/*
 * Pins down how a song's seconds become text, how such texts are read back to seconds, and how the
 * rows of a list are summed into one bracketed total. The reader is tested on decoded text and on
 * raw bytes with the same cases, since both must accept and refuse the same forms.
 */
#include "library/length_text.h"

#include <gtest/gtest.h>

namespace {

TWideSongArray SongsOfLengths(std::initializer_list<const char*> lengths) {
    TWideSongArray songs;
    for (const char* text : lengths) {
        TWideSong song;
        song.Set(length, QString::fromUtf8(text));
        songs.push_back(song);
    }
    return songs;
}

// The hour form begins one second before the full hour: 3598 gives "59:58", but 3599 already gives
// "0:59:59".
TEST(LengthText, SwitchesToHoursAt3599Seconds) {
    const std::pair<int, const char*> cases[] = {
        {0, "0:00"}, {5, "0:05"}, {185, "3:05"}, {3598, "59:58"},
        {3599, "0:59:59"}, {3600, "1:00:00"}, {3725, "1:02:05"}, {360000, "100:00:00"},
    };
    for (const auto& [seconds, expected] : cases) {
        EXPECT_EQ(LengthText(seconds), QString::fromUtf8(expected)) << seconds;
    }
}

TEST(TotalLengthText, SumsRowsIntoYearsMonthsDaysHoursMinutesSeconds) {
    // An empty list gives an empty text, while rows that add up to zero seconds give the bare
    // brackets.
    EXPECT_EQ(TotalLengthText({}), QString());
    EXPECT_EQ(TotalLengthText(SongsOfLengths({"1:02:05"})), u"(1h 2min 5sec)");
    EXPECT_EQ(TotalLengthText(SongsOfLengths({"59:58", "0:02"})), u"(1h )");
    EXPECT_EQ(TotalLengthText(SongsOfLengths({"0:00", "0:00"})), u"()");
    EXPECT_EQ(TotalLengthTextOfSeconds(7200), u"(2h )");
    // A month counts 30 days and a year 12 such months: 12 * 30 * 86400 = 31104000 seconds.
    EXPECT_EQ(TotalLengthTextOfSeconds(31104000), u"(1y )");
    EXPECT_EQ(TotalLengthTextOfSeconds(31104000LL + 2592000 + 86400 + 3600 + 60 + 1), u"(1y 1m 1d 1h 1min 1sec)");
    EXPECT_EQ(TotalLengthTextOfSeconds(100LL * 31104000), u"(100y )");
}

TEST(TotalLengthText, LengthTextsOfOtherFormsCountAsNoTime) {
    // Playlists may carry any text in the length field; such rows add nothing
    // and never stop the sum.
    const char* odd[] = {"", "abc", "3", "3:5", "3:055", ":05", "x:05", "-1:00", "1:2:03",
                         "1;00:00", "１:00", "12:34:56:78", "3:05 ",
                         "3:0\xB5", "\xB3:05", "1:\xC2\xB2\xC2\xB2"};
    for (const char* text : odd) {
        EXPECT_EQ(SecondsOfLengthText(QString::fromUtf8(text)), std::nullopt) << text;
        EXPECT_EQ(SecondsOfLengthBytes(QByteArrayView(text)), std::nullopt) << text;
        EXPECT_EQ(TotalLengthText(SongsOfLengths({text, "0:10"})), u"(10sec)") << text;
    }
}

TEST(TotalLengthText, ReadsEveryFormLengthTextWrites) {
    // Minutes may pass 59 when no hours are given: "123:45" is 123 * 60 + 45 = 7425.
    const std::pair<const char*, int64_t> cases[] = {
        {"0:00", 0}, {"3:05", 185}, {"59:58", 3598}, {"0:59:59", 3599},
        {"1:02:05", 3725}, {"596523:14:07", 2147483647LL}, {"123:45", 7425},
    };
    for (const auto& [text, seconds] : cases) {
        EXPECT_EQ(SecondsOfLengthText(QString::fromUtf8(text)), seconds) << text;
        EXPECT_EQ(SecondsOfLengthBytes(QByteArrayView(text)), seconds) << text;
    }
}

}  // namespace
