/*
 * Checks two sorts against plain reference sorts, on lists long enough to be split over threads.
 * The first test compares OrderByByteKeys with a stable sort by unsigned bytes, the second
 * compares SortSongs with a sort of sort text plus row number. Both repeat the call under each of
 * ForcedPartCounts, since the result must not depend on how the rows are divided.
 */
#include "base/parallel_parts.h"
#include "library/byte_key_order.h"
#include "library/song_sort.h"
#include "support/forced_parts.h"

#include <QRandomGenerator>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

// Enough rows that the keys are built and merged on several threads unforced.
constexpr size_t ManyRows = 230'000;

TEST(OrderByByteKeys, AgreesWithAStableSortOnEveryPartCount) {
    struct Case { size_t rows; int distinctKeys; bool firstOfEqual; };
    const Case cases[] = {
        {0, 1, false}, {1, 1, true}, {5, 3, false}, {ManyRows, 40, false}, {ManyRows, 40, true}, {ManyRows, 1'000'000, true},
    };
    for (const Case& c : cases) {
        // The fixed seed gives the same keys on each run, so a mismatch can be reproduced.
        QRandomGenerator random(7);
        std::vector<std::string> keys(c.rows);
        for (std::string& key : keys) {
            // Keys of several lengths sharing long prefixes, with bytes above 0x7F.
            const int value = static_cast<int>(random.bounded(c.distinctKeys));
            // Value 25 gives three 0xE9 bytes (25 % 11) and then "prefix25". Equal values give
            // equal keys and different values different ones, so distinctKeys bounds how many keys
            // there are.
            key = std::string(value % 11, '\xE9') + "prefix" + std::to_string(value);
        }
        std::vector<uint32_t> expected(c.rows);
        std::iota(expected.begin(), expected.end(), 0);
        // Plain char may be signed, which would put 0xE9 before the letter p. The casts make the
        // reference compare as unsigned bytes.
        const auto byteLess = [&](uint32_t a, uint32_t b) {
            return std::lexicographical_compare(keys[a].begin(), keys[a].end(), keys[b].begin(), keys[b].end(),
                                                [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
        };
        std::stable_sort(expected.begin(), expected.end(), byteLess);
        // After the stable sort the first row of an equal run has the lowest row number, and
        // std::unique keeps that one. With 40 distinct keys at most 40 rows remain.
        if (c.firstOfEqual) {
            expected.erase(std::unique(expected.begin(), expected.end(), [&](uint32_t a, uint32_t b) { return keys[a] == keys[b]; }),
                           expected.end());
        }
        const auto order = [&] {
            return OrderByByteKeys(c.rows, [&](size_t row, std::string& key) { key += keys[row]; }, c.firstOfEqual);
        };
        EXPECT_EQ(order(), expected) << c.rows << " rows, " << c.distinctKeys << " keys, parts as the machine gives";
        for (const size_t parts : ForcedPartCounts) {
            // Stays in scope for the call below, so that the forced count applies to it.
            const ForcedParallelParts forced(parts);
            EXPECT_EQ(order(), expected) << c.rows << " rows, " << c.distinctKeys << " keys, " << parts << " parts";
        }
    }
}

TEST(SortSongs, ALongListSortsAsItsSortTextsAndRowNumbersDo) {
    QRandomGenerator random(11);
    const QStringList words = {"Abba", u"Ärzte"_qs, "aerzte", u"éclair"_qs, "Zaz", "3:05", "12", "$1F", u"Ωmega"_qs, ""};
    TWideSongArray rows(ManyRows);
    for (size_t row = 0; row < rows.size(); ++row) {
        for (int field = 0; field < SongFieldCount; ++field) rows[row].Set(field, words[random.bounded(static_cast<int>(words.size()))]);
        // The path holds the original row number, so a sorted row can be traced to where it came
        // from.
        rows[row].Set(path, QString::number(row));
    }
    for (const SongField field : {artist, album, track}) {
        std::vector<QString> keys;
        for (size_t row = 0; row < rows.size(); ++row) {
            // The padding makes text order agree with number order: row 0 ends in 000001 and row 9
            // in 000010, while a bare 10 would sort before 2. Six digits are enough for 230,000
            // rows. Since the endings differ, no two keys are equal and std::sort need not be
            // stable.
            keys.push_back(SortText(rows[row], field) + QString::number(row + 1).rightJustified(6, u'0'));
        }
        std::vector<size_t> expected(rows.size());
        std::iota(expected.begin(), expected.end(), 0);
        std::sort(expected.begin(), expected.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });

        for (const size_t parts : ForcedPartCounts) {
            const ForcedParallelParts forced(parts);
            TWideSongArray sorted = rows;
            SortSongs(sorted, field, false);
            size_t mismatches = 0;
            // Counting gives one failure line for each field and part count instead of one for
            // each misplaced row.
            for (size_t j = 0; j < rows.size(); ++j) mismatches += sorted[j][path] != rows[expected[j]][path];
            EXPECT_EQ(mismatches, 0u) << "field " << field << ", " << parts << " parts";
        }
    }
}

}  // namespace
