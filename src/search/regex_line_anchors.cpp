#include "search/regex_line_anchors.h"

#include <algorithm>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

// What the anchors become. [\r\n\x0b\x0c\x85\x{2028}\x{2029}] are the
// line breaks, and (?!(?<=\r)\n) keeps each off the position inside a CR LF.
// LineStart: the start, or after a break that does not end the text.
// LineEnd: before a break, or the end.
// TextEnd ("$" without multi-line, and "\Z"): before a break that ends the
// text, or the end.
const QString LineStart =
    u"(?:(?<![^\\r\\n\\x0b\\x0c\\x85\\x{2028}\\x{2029}])(?!(?<=[\\r\\n\\x0b\\x0c\\x85\\x{2028}\\x{2029}])\\z)"
    u"(?!(?<=\\r)\\n))"_s;
const QString LineEnd = u"(?:(?![^\\r\\n\\x0b\\x0c\\x85\\x{2028}\\x{2029}])(?!(?<=\\r)\\n))"_s;
const QString TextEnd = u"(?:(?=(?:\\r\\n|[\\r\\n\\x0b\\x0c\\x85\\x{2028}\\x{2029}])?\\z)(?!(?<=\\r)\\n))"_s;

bool IsAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool IsLineBreak(QChar c) { return u"\r\n\x0b\x0c\x85\u2028\u2029"_s.contains(c); }
// White space of the extended syntax: the tables' (no VT), then NEL, the two
// direction marks and LS and PS.
bool IsExtendedSpace(QChar c) { return u" \t\r\n\x0c\x85\u200e\u200f\u2028\u2029"_s.contains(c); }

// The options that decide what "^", "$" and "#" are; each group has its own.
struct Modes {
    bool multiline = true;
    bool extended = false;
    bool extendedMore = false;  // "(?xx)": blanks and tabs in classes too
};

// One pass over the expression, copying it and replacing the anchors. It
// follows PCRE2's reading only as far as needed to tell an anchor from a "^"
// or "$" that is something else.
class AnchorWriter {
public:
    explicit AnchorWriter(const QString& expression) : text_(expression) { out_.reserve(expression.size()); }

    QString Written() {
        while (at_ < text_.size()) Step();
        return out_;
    }

private:
    QChar At(qsizetype position) const { return position < text_.size() ? text_[position] : QChar(); }
    QChar Peek(qsizetype ahead = 0) const { return At(at_ + ahead); }
    void Copy(qsizetype count = 1) {
        count = std::min(count, text_.size() - at_);
        out_ += QStringView(text_).mid(at_, count);
        at_ += count;
    }
    // Up to and including the next `end`, or the rest.
    void CopyThrough(QChar end) {
        const qsizetype found = text_.indexOf(end, at_);
        Copy(found < 0 ? text_.size() - at_ : found + 1 - at_);
    }

    void Step() {
        const QChar c = Peek();
        if (c == u'\\') {
            CopyEscape(true);
        } else if (c == u'[') {
            CopyClass();
        } else if (c == u'(') {
            CopyGroupStart();
        } else if (c == u')') {
            if (modes_.size() > 1) modes_.pop_back();
            Copy();
        } else if (c == u'#' && modes_.back().extended) {
            CopyLineComment();
        } else if (c == u'^') {
            WriteAnchor(1, modes_.back().multiline ? &LineStart : nullptr);
        } else if (c == u'$') {
            WriteAnchor(1, modes_.back().multiline ? &LineEnd : &TextEnd);
        } else {
            Copy();
        }
    }

    // The anchor of `length` characters as `replacement`; left as written
    // when there is none or a quantifier follows (which PCRE2 refuses after
    // an anchor, and would accept after the replacement).
    void WriteAnchor(qsizetype length, const QString* replacement) {
        if (replacement == nullptr || QuantifierAt(Significant(at_ + length))) {
            Copy(length);
            return;
        }
        out_ += *replacement;
        at_ += length;
    }

    // The first position from `position` on that is not a comment, an empty
    // quote or, in extended mode, white space.
    qsizetype Significant(qsizetype position) const {
        for (;;) {
            if (StartsAt(position, u"\\E")) {
                position += 2;
            } else if (StartsAt(position, u"\\Q\\E")) {
                position += 4;
            } else if (StartsAt(position, u"(?#")) {
                const qsizetype end = text_.indexOf(u')', position);
                if (end < 0) return text_.size();
                position = end + 1;
            } else if (modes_.back().extended && IsExtendedSpace(At(position))) {
                ++position;
            } else if (modes_.back().extended && At(position) == u'#') {
                while (position < text_.size() && !IsLineBreak(text_[position])) ++position;
                position += StartsAt(position, u"\r\n") ? 2 : 1;
            } else {
                return position;
            }
        }
    }

    bool StartsAt(qsizetype position, QStringView part) const {
        return position + part.size() <= text_.size() && QStringView(text_).sliced(position, part.size()) == part;
    }

    bool QuantifierAt(qsizetype position) const {
        const QChar c = At(position);
        return c == u'*' || c == u'+' || c == u'?' || (c == u'{' && At(position + 1).isDigit());
    }

    void CopyEscape(bool outsideClass) {
        const QChar next = Peek(1);
        if (next == u'Q') {
            // Literal up to "\E".
            const qsizetype end = text_.indexOf(u"\\E"_s, at_ + 2);
            Copy(end < 0 ? text_.size() - at_ : end + 2 - at_);
        } else if (next == u'c') {
            Copy(3);  // "\c^" is a control character
        } else if ((next == u'p' || next == u'P') && Peek(2) == u'{') {
            CopyThrough(u'}');  // "\p{^L}" negates the property
        } else if (next == u'Z' && outsideClass) {
            WriteAnchor(2, &TextEnd);
        } else {
            Copy(2);
        }
    }

    void CopyClass() {
        Copy();
        // A "]" first is a member; "^" and empty quotes may stand before it.
        bool negated = false;
        for (;;) {
            if (StartsAt(at_, u"\\E")) {
                Copy(2);
            } else if (StartsAt(at_, u"\\Q\\E")) {
                Copy(4);
            } else if (modes_.back().extendedMore && (Peek() == u' ' || Peek() == u'\t')) {
                Copy();
            } else if (!negated && Peek() == u'^') {
                negated = true;
                Copy();
            } else {
                break;
            }
        }
        if (Peek() == u']') Copy();
        while (at_ < text_.size()) {
            const QChar c = Peek();
            if (c == u']') {
                Copy();
                return;
            }
            if (c == u'\\') {
                CopyEscape(false);
            } else if (c == u'[') {
                Copy(PosixNameLength());
            } else {
                Copy();
            }
        }
    }

    // "[:name:]", "[.x.]" or "[=x=]" inside a class, recognised as PCRE2
    // does; otherwise the "[" alone.
    qsizetype PosixNameLength() const {
        const QChar terminator = Peek(1);
        if (terminator != u':' && terminator != u'.' && terminator != u'=') return 1;
        for (qsizetype i = at_ + 2; i + 1 < text_.size(); ++i) {
            const QChar c = text_[i];
            const QChar after = text_[i + 1];
            if (c == u'\\' && (after == u']' || after == u'\\')) {
                ++i;
            } else if ((c == u'[' && after == terminator) || c == u']') {
                return 1;
            } else if (c == terminator && after == u']') {
                return i + 2 - at_;
            }
        }
        return 1;
    }

    void CopyLineComment() {
        while (at_ < text_.size() && !IsLineBreak(Peek())) Copy();
    }

    void CopyGroupStart() {
        if (Peek(1) == u'*') {
            CopyVerb();
            return;
        }
        if (Peek(1) == u'?') {
            if (Peek(2) == u'#') {
                CopyThrough(u')');
                return;
            }
            if (Peek(2) == u'C') {
                CopyCallout();
                return;
            }
            if (CopyOptionSetting()) return;
        }
        modes_.push_back(modes_.back());
        Copy();
    }

    // "(*pla:" and the other lower-case names open a group around an
    // expression; verbs and start options, "(*MARK:name)" and "(*:name)"
    // among them, run to their ")".
    void CopyVerb() {
        const QChar first = Peek(2);
        if (first >= u'a' && first <= u'z') {
            modes_.push_back(modes_.back());
            qsizetype end = at_ + 2;
            while (IsAsciiLetter(At(end)) || At(end) == u'_') ++end;
            Copy(end - at_ + (At(end) == u':' ? 1 : 0));
            return;
        }
        CopyThrough(u')');
    }

    // "(?C" and a number, or a text between delimiters in which a doubled
    // closing delimiter stands for itself, then ")".
    void CopyCallout() {
        Copy(3);
        const QChar open = Peek();
        if (u"`'\"^%#${"_s.contains(open)) {
            const QChar close = open == u'{' ? u'}' : open;
            Copy();
            while (at_ < text_.size()) {
                if (Peek() != close) {
                    Copy();
                } else if (Peek(1) == close) {
                    Copy(2);
                } else {
                    Copy();
                    break;
                }
            }
        }
        CopyThrough(u')');
    }

    // "(?m-x)" sets options for the rest of the group, "(?m-x:" opens a group
    // with them; "(?^" first clears them. A single "x" clears "xx", "-x" both.
    // Anything else is no option setting.
    bool CopyOptionSetting() {
        qsizetype end = at_ + 2;
        while (IsAsciiLetter(At(end)) || At(end) == u'^' || At(end) == u'-') ++end;
        if (At(end) != u')' && At(end) != u':') return false;
        Modes modes = modes_.back();
        bool on = true;
        for (qsizetype i = at_ + 2; i < end; ++i) {
            const QChar c = text_[i];
            if (c == u'^') modes = {.multiline = false, .extended = false, .extendedMore = false};
            if (c == u'-') on = false;
            if (c == u'm') modes.multiline = on;
            if (c == u'x') {
                const bool twice = At(i + 1) == u'x';
                if (twice) ++i;
                modes.extended = on;
                modes.extendedMore = on && twice;
            }
        }
        if (At(end) == u':') {
            modes_.push_back(modes);
        } else {
            modes_.back() = modes;
        }
        Copy(end + 1 - at_);
        return true;
    }

    const QString& text_;
    QString out_;
    qsizetype at_ = 0;
    std::vector<Modes> modes_{Modes{}};
};

}  // namespace

QString WithLineAnchors(const QString& expression) { return AnchorWriter(expression).Written(); }
