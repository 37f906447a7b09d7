#include "text/text_codecs.h"

#include "text/code_page.h"
#include "text/text_encoding.h"
#include "text/utf7.h"

#include <bit>
#include <cstring>

namespace {

using TextEncoding::Ansi;
using TextEncoding::Utf16BE;
using TextEncoding::Utf16LE;
using TextEncoding::Utf32BE;
using TextEncoding::Utf32LE;
using TextEncoding::Utf7Ansi;
using TextEncoding::Utf8;

void AppendUnit16(QByteArray& out, char16_t unit, bool bigEndian) {
    const char low = static_cast<char>(unit & 0xFF);
    const char high = static_cast<char>(unit >> 8);
    if (bigEndian) {
        out += high;
        out += low;
    } else {
        out += low;
        out += high;
    }
}

void AppendUnit32(QByteArray& out, quint32 value, bool bigEndian) {
    for (int byte = 0; byte < 4; ++byte) {
        const int shift = bigEndian ? 24 - 8 * byte : 8 * byte;
        out += static_cast<char>((value >> shift) & 0xFF);
    }
}

// Every UTF-16 unit on its own: a pair becomes two three-byte sequences.
void AppendUtf8(QByteArray& out, QStringView text) {
    // Sized exactly: room for three bytes a unit would keep twice to three
    // times the bytes of mostly ASCII text allocated.
    qsizetype bytes = 0;
    for (const QChar character : text) bytes += character.unicode() < 0x80 ? 1 : character.unicode() < 0x800 ? 2 : 3;
    const qsizetype start = out.size();
    out.resize(start + bytes);
    char* cursor = out.data() + start;
    for (const QChar character : text) {
        const char16_t unit = character.unicode();
        if (unit < 0x80) {
            *cursor++ = static_cast<char>(unit);
        } else if (unit < 0x800) {
            *cursor++ = static_cast<char>(0xC0 | (unit >> 6));
            *cursor++ = static_cast<char>(0x80 | (unit & 0x3F));
        } else {
            *cursor++ = static_cast<char>(0xE0 | (unit >> 12));
            *cursor++ = static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
            *cursor++ = static_cast<char>(0x80 | (unit & 0x3F));
        }
    }
}

// A lone low surrogate is left out, a lone high surrogate becomes '?'.
void AppendUtf32(QByteArray& out, QStringView text, bool bigEndian) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit >= 0xDC00 && unit <= 0xDFFF) continue;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            const bool pair = i + 1 < text.size() && text[i + 1].isLowSurrogate();
            AppendUnit32(out, pair ? QChar::surrogateToUcs4(unit, text[i + 1].unicode()) : u'?', bigEndian);
            continue;
        }
        AppendUnit32(out, unit, bigEndian);
    }
}

// How many bytes come before the first whose top bit `topBits` (the eight
// bytes' top bits, at least one set) has.
int AsciiBytesBefore(quint64 topBits) {
    if constexpr (std::endian::native == std::endian::little) return std::countr_zero(topBits) / 8;
    return std::countl_zero(topBits) / 8;
}

// The decoder of the program's own UTF-8: a lead byte with bit 5 set starts
// three bytes, any other byte with the top bit set two; each sequence is one
// UTF-16 unit (its bits cut to 16).
// Not TagText::DecodeUtf8: a broken sequence here empties the whole file, so it appends chunk by chunk and only fails.
TextCodecs::DecodeResult AppendUtf8Decoded(QString& text, QByteArrayView body) {
    const qsizetype start = text.size();
    text.resize(start + body.size());
    char16_t* out = reinterpret_cast<char16_t*>(text.data()) + start;
    const auto* bytes = reinterpret_cast<const unsigned char*>(body.data());
    const qsizetype size = body.size();
    qsizetype i = 0;
    while (i < size) {
        // Most of a playlist is ASCII: sixteen bytes are widened at a time
        // and kept up to the first that is not (the room is there: the text
        // never has more units than the bytes). Copies first, so the
        // compiler knows the stores cannot change the bytes.
        while (size - i >= 16) {
            unsigned char sixteen[16];
            quint64 halves[2];
            std::memcpy(sixteen, bytes + i, sizeof sixteen);
            std::memcpy(halves, bytes + i, sizeof halves);
            for (int k = 0; k < 16; ++k) out[k] = sixteen[k];
            const quint64 first = halves[0] & 0x8080808080808080u;
            const quint64 second = halves[1] & 0x8080808080808080u;
            const int ascii = first ? AsciiBytesBefore(first) : second ? 8 + AsciiBytesBefore(second) : 16;
            out += ascii;
            i += ascii;
            if (ascii < 16) break;
        }
        if (i == size) break;
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            *out++ = lead;
            ++i;
            continue;
        }
        const int length = TextCodecs::Utf8SequenceLength(lead);
        if (size - i < length) return TextCodecs::DecodeResult::BrokenUtf8;
        quint32 value = lead & 0x3F;
        for (int follow = 1; follow < length; ++follow) {
            const unsigned char next = bytes[i + follow];
            if ((next & 0xC0) != 0x80) return TextCodecs::DecodeResult::BrokenUtf8;
            value = (value << 6) | (next & 0x3F);
        }
        *out++ = static_cast<char16_t>(value & 0xFFFF);
        i += length;
    }
    text.resize(out - reinterpret_cast<const char16_t*>(text.constData()));
    return TextCodecs::DecodeResult::Ok;
}

// Whole units only: a last odd byte is ignored.
void AppendUtf16Decoded(QString& text, QByteArrayView body, bool bigEndian) {
    const qsizetype count = body.size() / 2;
    const qsizetype start = text.size();
    text.resize(start + count);
    char16_t* out = reinterpret_cast<char16_t*>(text.data()) + start;
    const auto* bytes = reinterpret_cast<const unsigned char*>(body.data());
    for (qsizetype i = 0; i < count; ++i) {
        const unsigned char first = bytes[2 * i];
        const unsigned char second = bytes[2 * i + 1];
        out[i] = bigEndian ? static_cast<char16_t>(first << 8 | second) : static_cast<char16_t>(second << 8 | first);
    }
}

// Whole groups of four only; values outside Unicode and surrogates become '?'.
void AppendUtf32Decoded(QString& text, QByteArrayView body, bool bigEndian) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(body.data());
    const qsizetype count = body.size() / 4;
    text.reserve(text.size() + count);
    for (qsizetype i = 0; i < count; ++i) {
        const unsigned char* group = bytes + 4 * i;
        const quint32 value = bigEndian ? quint32(group[0]) << 24 | quint32(group[1]) << 16 | quint32(group[2]) << 8 | group[3]
                                        : quint32(group[3]) << 24 | quint32(group[2]) << 16 | quint32(group[1]) << 8 | group[0];
        if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            text += u'?';
        } else if (value > 0xFFFF) {
            text += QChar(QChar::highSurrogate(value));
            text += QChar(QChar::lowSurrogate(value));
        } else {
            text += QChar(static_cast<char16_t>(value));
        }
    }
}

}  // namespace

namespace TextCodecs {

QByteArray Marker(int encoding) {
    switch (encoding) {
    case TextEncoding::Utf7: return QByteArrayLiteral("+/v8-");
    case Utf8: return QByteArrayLiteral("\xEF\xBB\xBF");
    case Utf16LE: return QByteArrayLiteral("\xFF\xFE");
    case Utf16BE: return QByteArrayLiteral("\xFE\xFF");
    case Utf32LE: return QByteArrayLiteral("\xFF\xFE\x00\x00");
    case Utf32BE: return QByteArrayLiteral("\x00\x00\xFE\xFF");
    default: return {};
    }
}

void AppendEncoded(QByteArray& out, QStringView text, int encoding) {
    switch (encoding) {
    case TextEncoding::Utf7:
    case Utf7Ansi: Utf7::AppendEncoded(out, text); return;
    case Utf8: AppendUtf8(out, text); return;
    case Utf16LE:
    case Utf16BE:
        out.reserve(out.size() + 2 * text.size());
        for (const QChar character : text) AppendUnit16(out, character.unicode(), encoding == Utf16BE);
        return;
    case Utf32LE:
    case Utf32BE: AppendUtf32(out, text, encoding == Utf32BE); return;
    default: out += CodePage::FromUnicode(text); return;
    }
}

DecodeResult AppendDecoded(QString& text, QByteArrayView body, int encoding) {
    switch (encoding) {
    case TextEncoding::Utf7: return Utf7::AppendDecoded(text, body) ? DecodeResult::Ok : DecodeResult::InvalidUtf7;
    case Utf8: return AppendUtf8Decoded(text, body);
    case Utf16LE:
    case Utf16BE: AppendUtf16Decoded(text, body, encoding == Utf16BE); return DecodeResult::Ok;
    case Utf32LE:
    case Utf32BE: AppendUtf32Decoded(text, body, encoding == Utf32BE); return DecodeResult::Ok;
    default: CodePage::AppendUnicode(text, body.data(), body.size()); return DecodeResult::Ok;
    }
}

}  // namespace TextCodecs
