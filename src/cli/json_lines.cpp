/*
 * Builds JSON objects as UTF-8 bytes by appending to one buffer. Add puts a key and its value into
 * the body and returns the object, so calls can be chained; Line wraps the body in braces without
 * changing it.
 */
#include "cli/json_lines.h"
#include "text/code_point_utf8.h"

#include <algorithm>

namespace {

void AppendEscape(QByteArray& out, char16_t unit) {
    out += QByteArray("\\u") + QByteArray::number(unit, 16).rightJustified(4, '0');
}

bool NeedsEscapes(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        // Valid surrogate pairs count too, as only the slow path tells them from lone halves.
        return c.unicode() < 0x20 || c == u'"' || c == u'\\' || c.isSurrogate();
    });
}

// Keys are plain names the program chooses: they need no escape.
void AppendKey(QByteArray& body, const char* key) {
    // An empty body means this is the first key, which takes no comma.
    if (!body.isEmpty()) body += ',';
    body += '"';
    body += key;
    body += "\":";
}

}  // namespace

QByteArray JsonString(const QString& text) {
    // Most texts need no escape: Qt's own conversion is much faster.
    if (!NeedsEscapes(text)) return '"' + text.toUtf8() + '"';
    QByteArray out;
    out.reserve(text.size() + 2);
    out += '"';
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // A pair is joined into one code point: D83D DE00 gives U+1F600, and the extra step of `i`
        // skips the low half.
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            AppendCodePointUtf8(out, QChar::surrogateToUcs4(unit, text[i + 1].unicode()));
            ++i;
        } else if (QChar::isSurrogate(unit)) {
            // A lone half has no valid UTF-8 form, so it is escaped.
            AppendEscape(out, unit);
        } else if (unit == u'"' || unit == u'\\') {
            out += '\\';
            out += static_cast<char>(unit);
        } else if (unit < 0x20) {
            AppendEscape(out, unit);
        } else {
            AppendCodePointUtf8(out, unit);
        }
    }
    out += '"';
    return out;
}

JsonLine& JsonLine::Add(const char* key, const QString& value) {
    AppendKey(body_, key);
    body_ += JsonString(value);
    return *this;
}

JsonLine& JsonLine::Add(const char* key, qint64 value) {
    AppendKey(body_, key);
    body_ += QByteArray::number(value);
    return *this;
}

QByteArray JsonLine::Line() const { return '{' + body_ + "}\n"; }
