#include "base/parallel_parts.h"
#include "library/playlist_file.h"
#include "library/playlist_total.h"
#include "library/song_store.h"
#include "search/playlist_file_search.h"
#include "search/song_search.h"
#include "support/forced_parts.h"
#include "support/qt_printers.h"
#include "support/temp_tree.h"
#include "text/text_codecs.h"
#include "text/text_encoding.h"

#include <gtest/gtest.h>

namespace {

// Searching and counting a playlist file part by part, keeping no rows,
// must give what loading it and then searching the loaded list gives: the
// same rows in the same order, the same play time, the same failures.

// What a command shows of a playlist file: the rows as playlist text, their
// number and play time, or the error.
struct Shown {
    QString text;
    size_t count = 0;
    int64_t seconds = 0;
    QString error;

    friend bool operator==(const Shown&, const Shown&) = default;
};

void PrintTo(const Shown& shown, std::ostream* out) {
    *out << shown.count << " rows, " << shown.seconds << " s, error \"" << shown.error.toStdString() << "\", text \""
         << shown.text.toStdString() << '"';
}

bool ReadWithBreaks(SongStore& store, const QString& file, PlaylistLineBreaks breaks, QString* error) {
    return breaks == PlaylistLineBreaks::MenuRule ? ReadPlaylist(store, file, error) : ReadDroppedPlaylist(store, file, error);
}

Shown LoadedThenSearched(const QString& file, PlaylistLineBreaks breaks, const TSearchCriteria& criteria, const QString& word) {
    SongStore store;
    Shown shown;
    if (!ReadWithBreaks(store, file, breaks, &shown.error)) return shown;
    SongSearch search(store);
    search.Criteria = criteria;
    search.SearchWord = word;
    search.SuchenClick();
    shown.text = PlaylistText(store.ShownList());
    shown.count = store.ShownList().size();
    shown.seconds = store.ShownListSeconds();
    return shown;
}

Shown SearchedAsRead(const QString& file, PlaylistLineBreaks breaks, const TSearchCriteria& criteria, const QString& word,
                     qsizetype partBytes, SearchReading reading) {
    Shown shown;
    const auto found = SearchPlaylistFile(file, breaks, criteria, word, FoundForm::Text, &shown.error, partBytes, reading);
    if (!found) return shown;
    for (const QString& piece : found->text) shown.text += piece;
    shown.count = found->count;
    shown.seconds = found->seconds;
    // The same rows as UTF-8, encoded piece by piece.
    QString utf8Error;
    const auto asUtf8 = SearchPlaylistFile(file, breaks, criteria, word, FoundForm::Utf8, &utf8Error, partBytes, reading);
    EXPECT_TRUE(asUtf8.has_value());
    QByteArray expected;
    TextCodecs::AppendEncoded(expected, shown.text, TextEncoding::Utf8);
    QByteArray bytes;
    for (const QByteArray& piece : asUtf8->utf8) bytes += piece;
    EXPECT_EQ(bytes, expected);
    return shown;
}

Shown LoadedTotal(const QString& file, PlaylistLineBreaks breaks) {
    SongStore store;
    Shown shown;
    if (!ReadWithBreaks(store, file, breaks, &shown.error)) return shown;
    shown.count = store.SongList.size();
    shown.seconds = store.SongListSeconds();
    return shown;
}

Shown CountedTotal(const QString& file, PlaylistLineBreaks breaks, qsizetype partBytes, TotalCounting counting) {
    Shown shown;
    const auto total = TotalOfPlaylist(file, breaks, &shown.error, partBytes, counting);
    if (!total) return shown;
    shown.count = total->rows;
    shown.seconds = total->seconds;
    return shown;
}

// Rows of every kind a file holds: repeated albums, letters beyond ASCII and
// beyond the first plane, lines of seven and nine fields, empty lines, every
// line ending, lengths of each form, and one line far longer than a part.
QString MixedPlaylistText() {
    QString text = QStringLiteral(
        "Love Band|Endless Love|3:05|Love Songs|1|1999|Pop|/music/a.mp3\r\n"
        "Love Band|Lovely|1:02:03|Love Songs|2|1999|Pop|/music/b.mp3\r\n"
        "Nacht|Die Nacht|4:00|Dunkel|1|2001|Rock|/music/c.mp3\n"
        "only|seven|fields|here|1|2|3\r\n"
        "\r\n"
        "one|too|many|fields|1|2|3|4|5\r\n"
        "Zoë|L\u00D6VE \u20AC|0:59|\U0001D11E Album|3|2002|Jazz|/music/d.mp3\r"
        "xL|ove|no length|x|4|2003|Jazz|/music/e.mp3\r\n"
        "Queen|Love of my life|3:39|Opera|5|1975|Rock|/music/f love.mp3\r\n"
        // The unit skipped after a CR makes a pair with the next line's first.
        "Pair|p|1:00|a|1|2|g|/p.mp3\r\U00010428Lone|t|1:00|a|1|2|g|/q.mp3\r\n");
    text += QStringLiteral("Long|") + QStringLiteral("love ").repeated(5'000) + QStringLiteral("|2:00|Long|1|2004|Pop|/l.mp3\r\n");
    text += QStringLiteral("Last|No Break|1:00|Love|1|2005|Pop|/music/z.mp3");
    return text;
}

struct FileCase {
    const char* what;
    QByteArray bytes;
    bool written = true;  // else no such file
};

std::vector<FileCase> FileCases() {
    using namespace TextEncoding;
    std::vector<FileCase> cases;
    const QString text = MixedPlaylistText();
    for (const int encoding : {Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE, Ansi, Utf7}) {
        QByteArray bytes = TextCodecs::Marker(encoding);
        TextCodecs::AppendEncoded(bytes, text, encoding);
        cases.push_back({"mixed rows", bytes});
    }
    cases.push_back({"empty", {}});
    cases.push_back({"marker only", TextCodecs::Marker(Utf8)});
    // Broken UTF-8 near the end: the whole text counts as empty.
    QByteArray broken = TextCodecs::Marker(Utf8);
    TextCodecs::AppendEncoded(broken, text, Utf8);
    cases.push_back({"broken UTF-8", broken + "\xC3"});
    // UTF-8 the decoder reads in its own way: sequences that stand for a
    // digit, a "|", a CR or an LF, leads the usual form does not know, and
    // a letter beyond U+0FFF; rows without any in between.
    QByteArray unusual = TextCodecs::Marker(Utf8);
    unusual += "A|T|3:0\xC0\xB5|C|1|2|G|/five.mp3\r\n"
               "A|T|1:00|C|1|2|G|/plain.mp3\r\n"
               "A\xC1\xBC" "B|T|1:00|C|1|2|G|/bar.mp3\r\n"
               "A|T|1:01|C|1|2|G|/cr.mp3\xC0\x8DX|T|2:00|C|1|2|G|/after.mp3\r\n"
               "A|T|1:02|C|1|2|G|/lf.mp3\xC0\x8A" "A|T|2:01|C|1|2|G|/after.mp3\r\n"
               "A|T|\xE0\x80\xB1:00|C|1|2|G|/one.mp3\r\n"
               "A|T|1:03|C|1|2|G|/f\xF0\x81\xBC.mp3\r\n"
               "A|T|1:04|C|1|2|G|/plain.mp3\r\n"
               "\x85\x80|\xA5\x80\x80|1:05|\xFF\xBF\xBF|1|2|G|/odd leads.mp3\r\n"
               "\xE0\xA4\xB9|\xE0\xA4\xB9|1:06|\xF8\x88\x80|1|2|G|/\xE0\xA4\xB9.mp3\r\n";
    cases.push_back({"UTF-8 the decoder reads in its own way", unusual});
    // The same without sequences for ASCII, so that the bytes can be read as
    // they are: leads the usual form does not know and a unit in three
    // bytes that needs two, between rows the encoder writes as they stand.
    cases.push_back({"UTF-8 the encoder writes otherwise", TextCodecs::Marker(Utf8) +
                                                               "Love|A|1:00|C|1|2|G|/a.mp3\r\n"
                                                               "Love|\xF8\x88\x80|1:01|C|1|2|G|/b.mp3\r\n"
                                                               "Love|\xC3\x9C|1:02|C|1|2|G|/c.mp3\r\n"
                                                               "Love|\xE0\x90\x80|1:03|C|1|2|G|/d.mp3\r\n"
                                                               "Love|\xE0\xA4\xB9|1:04|C|1|2|G|/e.mp3\r\n"});
    // Follow bytes missing before a "|", before a line break, and the fourth
    // byte of a four-byte sequence read as a lead: the whole text is empty.
    const QByteArray row = "A|T|1:00|C|1|2|G|/a.mp3\r\n";
    for (const char* broken : {"A|T|1:00|C\xC3|1|2|G|/a.mp3\r\n", "A|T|1:00|C|1|2|G|/a.mp3\xE2\x82\r\n",
                               "A|T|1:00|\xF0\x9F\x8E\xB5|1|2|G|/a.mp3\r\n"}) {
        cases.push_back({"follow bytes missing", TextCodecs::Marker(Utf8) + row + broken + row});
    }
    // What the menu's rule skips after a CR: a "|", a CR, a letter of two
    // bytes, the last byte.
    const QByteArray skipped = "A|T|1:00|C|1|2|G|/a.mp3\r|A|T|1:01|C|1|2|G|/b.mp3\r\n"
                               "A|T|1:02|C|1|2|G|/c.mp3\r\rA|T|1:03|C|1|2|G|/d.mp3\r\n"
                               "A|T|1:04|C|1|2|G|/e.mp3\r\xC3\x9C" "A|T|1:05|C|1|2|G|/f.mp3\r\n"
                               "A|T|1:06|C|1|2|G|/g.mp3\rX";
    cases.push_back({"units after a CR, UTF-8", TextCodecs::Marker(Utf8) + skipped});
    cases.push_back({"units after a CR, code page", skipped});
    // Every byte the code page maps beyond ASCII, in a field, in the length
    // and after a CR.
    QByteArray codePage;
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const char high = static_cast<char>(byte);
        codePage += QByteArray("A") + high + "|T|1:00|C|1|2|G|/" + high + ".mp3\r" + high + "x|y|1:0" + high + "|C|1|2|G|/z\r\n";
    }
    cases.push_back({"code page bytes 0x80 to 0xFF", codePage});
    // Letters beyond ASCII whose upper case is ASCII (U+0131, U+017F), and
    // others whose upper case is not, beside rows that hold ASCII only.
    const QString lookalikes = QStringLiteral(
        u"D\u0131e|Lo\u017Ft Songs|3:00|Album|1|2|Pop|/\u0131.mp3\r\n"
        u"Die|Lost Songs|3:01|Album|1|2|Pop|/i.mp3\r\n"
        u"D\u0130E|LO\u00DFT \uFB06|3:02|\u00C4lbum|1|2|Pop|/\u212A.mp3\r\n"
        u"Nothing|Here|3:03|Album|1|2|Pop|/n.mp3\r\n"
        // The term at the start of lines after a lone CR and a lone LF.
        u"Lost|A|1:00|B|1|2|Pop|/a.mp3\rLost|C|1:01|D|1|2|Pop|/c.mp3\nLost|E|1:02|F|1|2|Pop|/e.mp3\r\n");
    for (const int encoding : {Utf8, Ansi}) {
        QByteArray bytes = TextCodecs::Marker(encoding);
        TextCodecs::AppendEncoded(bytes, lookalikes, encoding);
        cases.push_back({"letters upper-cased to ASCII", bytes});
    }
    // UTF-7 that breaks its rules: refused.
    cases.push_back({"invalid UTF-7", TextCodecs::Marker(TextEncoding::Utf7) + "a|b|1:00|c|1|2|g|+\xFF\xFE-\r\n"});
    cases.push_back({"missing", {}, false});
    return cases;
}

QString Written(const TempTree& tree, size_t number, const FileCase& file) {
    const QString relative = QStringLiteral("list%1.qbl").arg(number);
    return file.written ? tree.Write(relative, file.bytes) : tree.Abs(relative);
}

struct SearchCase {
    const char* what;
    TSearchCriteria criteria;
    QString word;
};

std::vector<SearchCase> SearchCases() {
    const TSearchCriteria plain;
    TSearchCriteria caseSensitive;
    caseSensitive.caseSensitive = true;
    TSearchCriteria exact;
    exact.exact = true;
    TSearchCriteria inverse;
    inverse.inverse = true;
    TSearchCriteria any;
    any.relation = wrAny;
    any.columns = TSearchColumns::All();
    TSearchCriteria all;
    all.relation = wrAll;
    TSearchCriteria regex;
    regex.regex = true;
    TSearchCriteria regexExactInverse = regex;
    regexExactInverse.exact = true;
    regexExactInverse.inverse = true;
    TSearchCriteria noColumn;
    noColumn.columns = {};
    return {{"plain", plain, QStringLiteral("love")},
            {"beyond ASCII", plain, QStringLiteral(u"\u00F6ve \u20AC")},
            {"case counts", caseSensitive, QStringLiteral("Love")},
            {"mixed case", plain, QStringLiteral("lOvE")},
            {"at the ends of lines", plain, QStringLiteral("MP3")},
            {"through the unit a CR skips, all columns", any, QStringLiteral("xl")},
            {"at the starts of lines, all columns", any, QStringLiteral("lost")},
            {"a letter upper-cased from beyond ASCII", plain, QStringLiteral("die")},
            {"every word, mixed case", all, QStringLiteral("LoSt sOngs")},
            {"case counts, beyond ASCII in the file", caseSensitive, QStringLiteral("Lost")},
            {"exact", exact, QStringLiteral("love songs")},
            {"inverse", inverse, QStringLiteral("love")},
            {"any word, all columns", any, QStringLiteral("nacht mp3")},
            {"every word", all, QStringLiteral("love band")},
            {"a term across columns", plain, QStringLiteral("band\r\nlovely")},
            {"a lone low surrogate", plain, QString(QChar(0xDC28))},
            {"regex", regex, QStringLiteral("l[aeiou]ve|nacht")},
            {"regex anchored, inverse", regexExactInverse, QStringLiteral("love.*")},
            {"regex that does not compile", regex, QStringLiteral("(love")},
            {"no column", noColumn, QStringLiteral("love")},
            {"empty word: every row", plain, QString()}};
}

TEST(PlaylistFileSearch, FindsWhatLoadingThenSearchingFindsForEveryFileCutAndSearch) {
    TempTree tree;
    const std::vector<SearchCase> searches = SearchCases();
    size_t fileNumber = 0;
    for (const FileCase& file : FileCases()) {
        const QString name = Written(tree, fileNumber++, file);
        for (const PlaylistLineBreaks breaks : {PlaylistLineBreaks::MenuRule, PlaylistLineBreaks::DroppedRule}) {
            for (const SearchCase& search : searches) {
                const Shown loaded = LoadedThenSearched(name, breaks, search.criteria, search.word);
                for (const qsizetype partBytes : {qsizetype(1), qsizetype(37), PlaylistPartBytes}) {
                    for (const size_t parts : ForcedPartCounts) {
                        const ForcedParallelParts forced(parts);
                        // Lines looked for on the bytes where the encoding and the term allow, and on the decoded text.
                        for (const SearchReading reading : {SearchReading::FromBytes, SearchReading::FromText}) {
                            EXPECT_EQ(SearchedAsRead(name, breaks, search.criteria, search.word, partBytes, reading), loaded)
                                << file.what << " (" << fileNumber << "), " << search.what << ", part bytes " << partBytes
                                << ", parts " << parts << ", from bytes " << (reading == SearchReading::FromBytes)
                                << ", dropped rules " << (breaks == PlaylistLineBreaks::DroppedRule);
                        }
                    }
                }
            }
        }
    }
}

TEST(PlaylistFileTotal, CountsWhatLoadingAppendsForEveryFileAndCut) {
    TempTree tree;
    size_t fileNumber = 0;
    for (const FileCase& file : FileCases()) {
        const QString name = Written(tree, fileNumber++, file);
        for (const PlaylistLineBreaks breaks : {PlaylistLineBreaks::MenuRule, PlaylistLineBreaks::DroppedRule}) {
            const Shown loaded = LoadedTotal(name, breaks);
            for (const qsizetype partBytes : {qsizetype(1), qsizetype(37), PlaylistPartBytes}) {
                for (const size_t parts : ForcedPartCounts) {
                    const ForcedParallelParts forced(parts);
                    // Counted from the bytes where the encoding allows, and from the decoded text.
                    for (const TotalCounting counting : {TotalCounting::FromBytes, TotalCounting::FromText}) {
                        EXPECT_EQ(CountedTotal(name, breaks, partBytes, counting), loaded)
                            << file.what << " (" << fileNumber << "), part bytes " << partBytes << ", parts " << parts
                            << ", from bytes " << (counting == TotalCounting::FromBytes) << ", dropped rules "
                            << (breaks == PlaylistLineBreaks::DroppedRule);
                    }
                }
            }
        }
    }
}

}  // namespace
