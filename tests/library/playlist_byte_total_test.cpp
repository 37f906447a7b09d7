/*
 * Compares the rows and seconds counted straight from a playlist's bytes with those counted from
 * its decoded text. Each case is run under both line break rules, at 65 paddings and with both
 * lane widths. It also states whether the byte count may answer at all, so a count that gives up
 * too often fails just like a wrong one.
 */
#include "library/length_text.h"
#include "library/playlist_byte_total.h"
#include "text/text_codecs.h"
#include "text/text_encoding.h"

#include <gtest/gtest.h>

namespace {

// Counting a part from its bytes must give what counting its decoded text
// gives, or leave the part to the decoded text; and it must not leave the
// usual playlists to it. Every case runs behind 0 to 64 bytes of padding, so
// each mark and sequence falls on every place of the 64-byte blocks, and
// both with the widest lanes the machine has and sixteen bytes at a time.

struct ByteCase {
    const char* what;
    QByteArray bytes;
    int encoding;
    // False where the byte count has to return nothing.
    bool countedByMenuRule;     // from the bytes, by the menu's rule
    bool countedByDroppedRule;  // and by the dropped rule
};

std::vector<ByteCase> ByteCases() {
    using namespace TextEncoding;
    // The menu's rule finds two rows, 185 + 3723 seconds: it skips the C after the lone CR and, as
    // an LF alone ends no line, runs the last two rows together into 15 fields. The dropped rule
    // finds four rows and 3967 seconds, the "x:00" adding none.
    const QByteArray rows = "A|T|3:05|C|1|2|G|/a.mp3\r\n"
                            "seven|fields|1:00|C|1|2|G\r\n"
                            "\r\n"
                            "nine|fields|1:00|C|1|2|G|/p|x\r\n"
                            "B|T|1:02:03|C|1|2|G|/b.mp3\rC|T|0:59|C|1|2|G|/c.mp3\nD|T|x:00|C|1|2|G|/d.mp3";
    // The title takes 200 bytes, so a single field spans several 64-byte blocks; the hundred nines
    // are an hour count that fits no built-in integer.
    QByteArray longLine = "Long|" + QByteArray("love ").repeated(40) + "|12:34|Long|1|2004|Pop|/l.mp3\r\n";
    longLine += "a|b|" + QByteArray("9").repeated(100) + ":00:00|c|1|2|g|/many hours\r\n";
    // Puts each byte from 0x80 to 0xFF directly beside a "|", a digit and a CR, where a mistaken
    // match would change the count.
    QByteArray codePage;
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const char high = static_cast<char>(byte);
        codePage += QByteArray(1, high) + "|T|1:0" + high + "|C|1|2|G|/" + high + "\r" + high + "a|" + high + "|1:00|c|1|2|g|p\r\n";
    }
    // The menu's rule skips the "|" after the CR, which leaves eight fields and a second row. The
    // dropped rule keeps it, gets nine fields and skips that line.
    const QByteArray barAfterCr = "A|T|1:00|C|1|2|G|/a.mp3\r|A|T|1:01|C|1|2|G|/b.mp3\r\n";
    const QByteArray crAfterCr = "A|T|1:02|C|1|2|G|/c.mp3\r\rA|T|1:03|C|1|2|G|/d.mp3\r\n";
    // The cases false under both rules in UTF-8 hold sequences that may decode to a mark or digit
    // none of their bytes shows, or that are cut short or begin wrongly. Some literals are split
    // after a hex escape because a following letter such as B would otherwise be read as part of
    // the escape.
    return {
        {"ASCII rows of every kind", rows, Utf8, true, true},
        {"the same in the code page", rows, Ansi, true, true},
        {"lines longer than a block", longLine, Utf8, true, true},
        {"letters of two and three bytes beside marks",
         "\xC3\x9C|\xE2\x82\xAC|1:00|\xC3\xA9\xC3\xA9|\xE2\x80\x94|2|G|/\xC3\x9C\r\xC3\x9C" "A|T|2:00|C|1|2|G|/\xE2\x82\xAC\r\n",
         Utf8, true, true},
        {"a letter beyond U+0FFF and leads above F4", "\xE0\xA4\xB9|\xF8\x88\x80|1:00|\xFF\xBF\xBF|1|2|G|/p\r\n", Utf8, true, true},
        {"every code page byte beyond ASCII", codePage, Ansi, true, true},
        {"a \"|\" after a CR", barAfterCr, Utf8, false, true},
        {"a CR after a CR", crAfterCr, Utf8, false, true},
        {"the same in the code page", barAfterCr + crAfterCr, Ansi, false, true},
        {"a sequence standing for a digit", "A|T|3:0\xC0\xB5|C|1|2|G|/a\r\n", Utf8, false, false},
        {"a sequence standing for a \"|\"", "A\xC1\xBC" "B|T|1:00|C|1|2|G|/a\r\n", Utf8, false, false},
        {"three bytes standing for a CR", "A|T|1:00|C|1|2|G|/a\xE0\x80\x8D" "B|T|1:00|C|1|2|G|/a\r\n", Utf8, false, false},
        {"a lead of F0 standing for an LF", "A|T|1:00|C|1|2|G|/a\xF0\x80\x8A" "B|T|1:00|C|1|2|G|/a\r\n", Utf8, false, false},
        {"a follow byte as lead", "\x85\x80|T|1:00|C|1|2|G|/a\r\n", Utf8, false, false},
        {"a lead before a \"|\"", "A\xC3|T|1:00|C|1|2|G|/a\r\n", Utf8, false, false},
        {"a three-byte lead before a CR", "A|T|1:00|C|1|2|G|/a\xE2\x82\r\n", Utf8, false, false},
        {"a lead at the end", "A|T|1:00|C|1|2|G|/a\r\n\xC3", Utf8, false, false},
        {"another encoding", rows, Utf16LE, false, false},
    };
}

// What the decoded text counts; nothing for broken UTF-8.
std::optional<PlaylistTotal> DecodedTotal(QByteArrayView bytes, int encoding, PlaylistLineBreaks breaks) {
    QString text;
    if (TextCodecs::AppendDecoded(text, bytes, encoding) != TextCodecs::DecodeResult::Ok) return std::nullopt;
    PlaylistTotal total;
    ForEachPlaylistRow(text, breaks, [&](QStringView, const PlaylistFields& fields) {
        ++total.rows;
        // A row whose length is no time still counts as a row and adds zero seconds.
        total.seconds += SecondsOfLengthText(fields[length]).value_or(0);
    });
    return total;
}

TEST(PlaylistByteTotal, CountsWhatTheDecodedTextCountsOrLeavesThePartToIt) {
    for (const ByteCase& byteCase : ByteCases()) {
        for (const PlaylistLineBreaks breaks : {PlaylistLineBreaks::MenuRule, PlaylistLineBreaks::DroppedRule}) {
            const bool dropped = breaks == PlaylistLineBreaks::DroppedRule;
            for (int padding = 0; padding <= 64; ++padding) {
                // In UTF-8 and the code page the padding only lengthens the first field, so the
                // expected total stays the same while every mark moves through the block.
                const QByteArray bytes = QByteArray(padding, 'x') + byteCase.bytes;
                const std::optional<PlaylistTotal> decoded = DecodedTotal(bytes, byteCase.encoding, breaks);
                for (const bool sixteenAtATime : {false, true}) {
                    const auto where = [&] {
                        return testing::Message() << byteCase.what << ", padding " << padding << ", dropped rule " << dropped
                                                  << ", sixteen bytes at a time " << sixteenAtATime;
                    };
                    const std::optional<PlaylistTotal> counted = TotalOfPlaylistBytes(bytes, byteCase.encoding, breaks, sixteenAtATime);
                    EXPECT_EQ(counted.has_value(), dropped ? byteCase.countedByDroppedRule : byteCase.countedByMenuRule) << where();
                    if (!counted) continue;
                    // Bytes that were counted must also decode; without this stop the lines below
                    // would read an empty optional.
                    ASSERT_TRUE(decoded.has_value()) << where();
                    EXPECT_EQ(counted->rows, decoded->rows) << where();
                    EXPECT_EQ(counted->seconds, decoded->seconds) << where();
                }
            }
        }
    }
}

}  // namespace
