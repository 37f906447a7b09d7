/*
 * Converts file names between bytes and QString so that the bytes survive the round trip. Decode
 * turns each well-formed sequence into its character and escapes a byte that starts none; Encode
 * undoes both. The strict test in SequenceLength carries this: if the overlong C0 AF were accepted
 * as "/", Encode would give back the single byte 2F.
 */
#include "text/file_name_bytes.h"

#include "text/code_point_utf8.h"

namespace {

constexpr char16_t EscapeBase = 0xDC00;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Length of the well-formed UTF-8 sequence at `bytes` (of `size` > 0 bytes),
// or 0: no overlong form, no surrogate, nothing above U+10FFFF.
int SequenceLength(const unsigned char* bytes, qsizetype size) {
    const unsigned char lead = bytes[0];
    if (lead < 0x80) return 1;
    int length = 0;
    unsigned char secondMin = 0x80, secondMax = 0xBF;
    // C0 and C1 are left out because they could only start overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The limits on the second byte keep out what the lead byte alone cannot: E0 9F and F0 8F
        // would be overlong, ED A0 a surrogate, F4 90 above U+10FFFF.
        if (lead == 0xE0) secondMin = 0xA0;
        if (lead == 0xED) secondMax = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) secondMin = 0x90;
        if (lead == 0xF4) secondMax = 0x8F;
    } else {
        return 0;
    }
    // The size is tested first, so a sequence cut off by the end of the name is refused before its
    // missing bytes are read.
    if (size < length || bytes[1] < secondMin || bytes[1] > secondMax) return 0;
    for (int i = 2; i < length; ++i) {
        if (!IsContinuation(bytes[i])) return 0;
    }
    return length;
}

char32_t CodePointOf(const unsigned char* bytes, int length) {
    if (length == 1) return bytes[0];
    // The mask leaves the lead byte's own bits: for length 3 it is 0x0F, so E2 82 AC runs through
    // 0x2 and 0x82 to 0x20AC.
    char32_t value = bytes[0] & (0x7F >> length);
    for (int i = 1; i < length; ++i) value = (value << 6) | (bytes[i] & 0x3F);
    return value;
}

}  // namespace

namespace FileNameBytes {

QString Decode(QByteArrayView bytes) {
    QString name;
    name.reserve(bytes.size());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size;) {
        const int length = SequenceLength(data + i, size - i);
        if (length == 0) {
            // Bytes below 0x80 have length 1, so only 0x80 and above get here: E9 becomes U+DCE9.
            // Just this byte is used up, and the next one is tested afresh.
            name += QChar(static_cast<char16_t>(EscapeBase + data[i]));
            ++i;
            continue;
        }
        name += QChar::fromUcs4(CodePointOf(data + i, length));
        i += length;
    }
    return name;
}

QByteArray Encode(QStringView name) {
    if (name.contains(QChar(0))) return {};
    QByteArray bytes;
    bytes.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i].unicode();
        // Pairs are tested before escapes, or the low half of a real pair could be taken for an
        // escaped byte.
        if (QChar::isHighSurrogate(unit) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            AppendCodePointUtf8(bytes, QChar::surrogateToUcs4(unit, name[i + 1].unicode()));
            ++i;
        } else if (unit >= EscapeBase + 0x80 && unit <= EscapeBase + 0xFF) {
            bytes += static_cast<char>(unit - EscapeBase);
        } else {
            AppendCodePointUtf8(bytes, unit);
        }
    }
    return bytes;
}

QStringList DecodeArguments(int argc, const char* const* argv) {
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i) arguments << Decode(argv[i]);
    return arguments;
}

}  // namespace FileNameBytes
