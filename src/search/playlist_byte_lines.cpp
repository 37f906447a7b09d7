#include "search/playlist_byte_lines.h"

#include "library/playlist_byte_total.h"
#include "text/code_page.h"
#include "text/simple_upper_case.h"
#include "text/text_codecs.h"
#include "text/text_encoding.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace {

// The characters of the plane beyond ASCII, not surrogates, whose upper case
// is ASCII (such as U+0131 and U+017F), with that upper case.
struct Lookalike {
    char16_t unit;
    char16_t upper;
};

const std::vector<Lookalike>& UnitsUpperCasedToAscii() {
    static const std::vector<Lookalike> units = [] {
        std::vector<Lookalike> found;
        for (char32_t unit = 0x80; unit < 0x10000; ++unit) {
            if (QChar::isSurrogate(unit)) continue;
            const char16_t upper = SimpleUpperCase::UnitTable[unit];
            if (upper < 0x80) found.push_back({char16_t(unit), upper});
        }
        return found;
    }();
    return units;
}

char UpperAscii(char byte) { return byte >= 'a' && byte <= 'z' ? char(byte - 'a' + 'A') : byte; }

bool IsBreak(char byte, bool dropped) { return byte == '\r' || (dropped && byte == '\n'); }

}  // namespace

bool PlaylistByteLines::Takes(QStringView term) {
    return !term.isEmpty() && std::all_of(term.begin(), term.end(), [](QChar unit) { return unit.unicode() < 0x80; });
}

PlaylistByteLines::PlaylistByteLines(QStringView term, bool caseSensitive)
    : term_(term.toLatin1()), caseSensitive_(caseSensitive) {
    const auto inTerm = [&](char16_t unit) { return unit < 0x80 && term_.contains(char(unit)); };
    if (!caseSensitive_) {
        for (const Lookalike& lookalike : UnitsUpperCasedToAscii()) {
            if (!inTerm(lookalike.upper)) continue;
            QByteArray bytes;
            TextCodecs::AppendEncoded(bytes, QStringView(&lookalike.unit, 1), TextEncoding::Utf8);
            utf8Lookalikes_.push_back(bytes);
        }
    }
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const char16_t unit = CodePage::UnicodeOf(static_cast<unsigned char>(byte));
        if (inTerm(caseSensitive_ ? unit : SimpleUpperCase::UnitTable[unit])) codePageLookalikes_.push_back(QByteArray(1, char(byte)));
    }
}

bool PlaylistByteLines::ForEach(QByteArrayView bytes, int encoding, PlaylistLineBreaks breaks,
                                const std::function<void(QStringView line)>& line) const {
    if (!CountsPlaylistBytes(encoding) || !TotalOfPlaylistBytes(bytes, encoding, breaks)) return false;
    const std::vector<QByteArray>& lookalikes = encoding == TextEncoding::Utf8 ? utf8Lookalikes_ : codePageLookalikes_;
    for (const QByteArray& lookalike : lookalikes) {
        if (bytes.contains(lookalike)) return false;
    }
    // Without case, the term is looked for in an upper-cased copy: every
    // other byte compares as itself.
    thread_local QByteArray upper;
    std::string_view text(bytes.data(), size_t(bytes.size()));
    if (!caseSensitive_) {
        upper.resize(bytes.size());
        std::transform(bytes.begin(), bytes.end(), upper.begin(), UpperAscii);
        text = std::string_view(upper.constData(), size_t(upper.size()));
    }
    const bool dropped = breaks == PlaylistLineBreaks::DroppedRule;
    const std::boyer_moore_horspool_searcher searcher(term_.begin(), term_.end());
    QString decoded;
    for (auto from = text.begin();;) {
        const auto hit = std::search(from, text.end(), searcher);
        if (hit == text.end()) break;
        const auto isBreak = [dropped](char byte) { return IsBreak(byte, dropped); };
        const auto end = std::find_if(hit, text.end(), isBreak);
        const auto breakBefore = std::find_if(std::make_reverse_iterator(hit), text.rend(), isBreak);
        // By the menu's rule the unit after a CR belongs to no line: the
        // bytes are decoded from it, and it is dropped.
        const qsizetype start = breakBefore.base() - text.begin();
        const bool skipsUnit = !dropped && start > 0;
        decoded.resize(0);
        TextCodecs::AppendDecoded(decoded, bytes.sliced(start, (end - text.begin()) - start), encoding);
        line(QStringView(decoded).sliced(skipsUnit ? 1 : 0));
        if (end == text.end()) break;
        from = end + 1;
    }
    return true;
}
