#include "search/playlist_file_search.h"

#include "library/length_text.h"
#include "library/playlist_byte_total.h"
#include "library/playlist_file.h"
#include "search/plain_matcher.h"
#include "search/playlist_byte_lines.h"
#include "search/regex_matcher.h"
#include "text/text_codecs.h"
#include "text/text_encoding.h"

#include <functional>
#include <memory>

namespace {

// Every row, for the empty word.
struct AnyRow {
    bool Matches(const PlaylistFields&) const { return true; }
};

struct FoundPart {
    QString text;
    QByteArray utf8;
    size_t count = 0;
    int64_t seconds = 0;
};

void CountFound(FoundPart& found, const PlaylistFields& fields) {
    ++found.count;
    found.seconds += SecondsOfLengthText(fields[length]).value_or(0);
}

void AddFound(FoundPart& found, QStringView line, const PlaylistFields& fields) {
    found.text += line;
    found.text += QStringLiteral("\r\n");
    CountFound(found, fields);
}

template <class Matcher>
FoundPart FoundIn(QStringView text, PlaylistLineBreaks breaks, Matcher& matcher) {
    FoundPart found;
    ForEachPlaylistRow(text, breaks, [&](QStringView line, const PlaylistFields& fields) {
        if (matcher.Matches(fields)) AddFound(found, line, fields);
    });
    return found;
}

void MatchLine(QStringView line, PlainMatcher& matcher, FoundPart& found) {
    PlaylistFields fields;
    if (PlaylistLineFields(line, fields) && matcher.Matches(fields)) AddFound(found, line, fields);
}

// Only the lines that hold the term every match holds are cut into fields
// and matched: the term is looked for through the whole text at once.
FoundPart FoundIn(QStringView text, PlaylistLineBreaks breaks, PlainMatcher& matcher) {
    const TermFinder* needed = matcher.TermOfEveryMatch();
    FoundPart found;
    qsizetype next = needed ? needed->In(text) : 0;
    ForEachPlaylistLine(text, breaks, [&](QStringView line) {
        if (next < 0) return;
        const qsizetype start = line.data() - text.data();
        if (needed) {
            if (next < start) next = needed->In(text, start);
            // The first occurrence from the line's start is its only chance.
            if (next < 0 || next + needed->Size() > start + line.size()) return;
        }
        MatchLine(line, matcher, found);
    });
    return found;
}

}  // namespace

std::optional<FoundPlaylistLines> SearchPlaylistFile(const QString& fileName, PlaylistLineBreaks breaks,
                                                     const TSearchCriteria& criteria, const QString& word, FoundForm form,
                                                     QString* error, qsizetype partBytes, SearchReading reading) {
    // Prepared once, as MatchingRows prepares them; each part has a matcher
    // of its own, since a matcher keeps buffers.
    std::optional<PlainMatcher> plain;
    std::unique_ptr<SearchRegex> regex;
    if (!word.isEmpty() && !criteria.regex) plain.emplace(criteria, word);
    if (!word.isEmpty() && criteria.regex) regex = std::make_unique<SearchRegex>(criteria, word);
    const auto matchedIn = [&](QStringView text) {
        if (plain) {
            PlainMatcher matcher = *plain;
            return FoundIn(text, breaks, matcher);
        }
        if (regex) {
            RegexMatcher matcher(*regex, criteria.columns, criteria.inverse);
            return FoundIn(text, breaks, matcher);
        }
        AnyRow every;
        return FoundIn(text, breaks, every);
    };
    FoundPlaylistLines found;
    const auto finish = [&found, form](FoundPart part) -> std::function<void()> {
        if (form == FoundForm::Utf8) {
            TextCodecs::AppendEncoded(part.utf8, part.text, TextEncoding::Utf8);
            part.text = QString();
        }
        return [&found, form, part = std::move(part)]() mutable {
            found.count += part.count;
            found.seconds += part.seconds;
            if (part.count == 0) return;
            if (form == FoundForm::Utf8) found.utf8.push_back(std::move(part.utf8));
            else found.text.push_back(std::move(part.text));
        };
    };
    // Decoding to UTF-16 costs most of a search: where the bytes allow, the
    // lines that may hold the term every match holds are found on them, and
    // only those are decoded.
    const TermFinder* needed = plain ? plain->TermOfEveryMatch() : nullptr;
    std::optional<PlaylistByteLines> byteLines;
    if (reading == SearchReading::FromBytes && needed && PlaylistByteLines::Takes(needed->Term()))
        byteLines.emplace(needed->Term(), needed->CaseSensitive());
    PartBytesPass fromBytes;
    if (byteLines) {
        fromBytes.reads = CountsPlaylistBytes;
        // Matching the lines found takes as much as the copying of the bytes.
        fromBytes.maximumParts = MaximumDecodingParts;
        fromBytes.pass = [&](QByteArrayView bytes, int encoding) -> std::optional<std::function<void()>> {
            PlainMatcher matcher = *plain;
            FoundPart part;
            // Asked for as UTF-8, a line found is its own bytes where they are
            // what encoding its text gives, in file order with the others.
            const auto match = [&](QStringView line, QByteArrayView utf8) {
                if (form == FoundForm::Text) return MatchLine(line, matcher, part);
                PlaylistFields fields;
                if (!PlaylistLineFields(line, fields) || !matcher.Matches(fields)) return;
                if (utf8.isNull()) TextCodecs::AppendEncoded(part.utf8, line, TextEncoding::Utf8);
                else part.utf8 += utf8;
                part.utf8 += "\r\n";
                CountFound(part, fields);
            };
            if (!byteLines->ForEach(bytes, encoding, breaks, match)) return std::nullopt;
            return finish(std::move(part));
        };
    }
    // The found rows' text is kept, at most two bytes for each of the file.
    const bool read = PassPlaylist(
        fileName, breaks, 2, [&](QStringView text) { return finish(matchedIn(text)); }, error, partBytes, fromBytes);
    if (!read) return std::nullopt;
    return found;
}
