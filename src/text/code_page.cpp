/*
 * Converts between Windows-1252 bytes and UTF-16 one unit at a time, so the output has as many
 * elements as the input. Both directions use the same table for 0x80..0x9F; elsewhere the byte and
 * its character have the same value.
 */
#include "text/code_page.h"

#include <array>

namespace {

// 0x80..0x9F of Windows-1252; the five undefined bytes map to the C1 controls
// of the same value, as Windows' own conversion does.
constexpr std::array<char16_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

namespace CodePage {

char16_t UnicodeOf(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return HighControlRange[byte - 0x80];
    return byte;
}

char ByteOf(char16_t unit) {
    // Units 0x80..0x9F must go through the table: U+0081 is found there and gives 0x81, while
    // U+0080 is not and gives '?'.
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return static_cast<char>(unit);
    for (int i = 0; i < 32; ++i) {
        if (HighControlRange[i] == unit) return static_cast<char>(0x80 + i);
    }
    return '?';
}

QString ToUnicode(const char* bytes, qsizetype count) {
    QString text;
    AppendUnicode(text, bytes, count);
    return text;
}

void AppendUnicode(QString& text, const char* bytes, qsizetype count) {
    const qsizetype start = text.size();
    text.resize(start + count);
    // The pointer is taken after the resize, which may move the text to another buffer.
    char16_t* out = reinterpret_cast<char16_t*>(text.data()) + start;
    for (qsizetype i = 0; i < count; ++i) out[i] = UnicodeOf(static_cast<unsigned char>(bytes[i]));
}

QByteArray FromUnicode(QStringView text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) bytes[i] = ByteOf(text[i].unicode());
    return bytes;
}

}  // namespace CodePage
