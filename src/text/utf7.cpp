/*
 * Converts between UTF-16 units and UTF-7 bytes with lookup tables built at compile time. Both
 * directions push base64 runs through a bit accumulator: writing takes in 16 bits and gives out 6,
 * reading takes in 6 and gives out 16. Output is appended to the caller's buffer, and a failed
 * read leaves there what was decoded before the fault.
 */
#include "text/utf7.h"

#include <array>

namespace {

constexpr char Base64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Value of a base64 character, or -1.
constexpr std::array<signed char, 128> Base64Values = [] {
    std::array<signed char, 128> values{};
    // Zero cannot mean "no value", because it is the value of 'A'.
    values.fill(-1);
    for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(Base64Alphabet[i])] = static_cast<signed char>(i);
    return values;
}();

constexpr bool IsBase64(char16_t unit) { return unit < 128 && Base64Values[unit] >= 0; }

constexpr bool IsDirect(char16_t unit) {
    if ((unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z') || (unit >= u'0' && unit <= u'9')) return true;
    for (const char16_t direct : u"'(),-./:? \t\r\n!\"#$%&*;<=>@[]^_`{|}") {
        // The loop also visits the literal's closing zero; without the first test, U+0000 would
        // count as direct.
        if (direct != 0 && unit == direct) return true;
    }
    return false;
}

constexpr std::array<bool, 128> DirectUnits = [] {
    std::array<bool, 128> direct{};
    for (char16_t unit = 0; unit < 128; ++unit) direct[unit] = IsDirect(unit);
    return direct;
}();

}  // namespace

namespace Utf7 {

void AppendEncoded(QByteArray& out, QStringView text) {
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        const char16_t unit = text[i].unicode();
        if (unit < 128 && DirectUnits[unit]) {
            out += static_cast<char>(unit);
            ++i;
            continue;
        }
        if (unit == u'+') {
            out += "+-";
            ++i;
            continue;
        }
        // One base64 run over every following unit that cannot stand for itself.
        out += '+';
        quint32 bits = 0;
        int bitCount = 0;
        while (i < size) {
            const char16_t runUnit = text[i].unicode();
            if ((runUnit < 128 && DirectUnits[runUnit]) || runUnit == u'+') break;
            // At most 4 bits are left from the unit before; older ones move up and are masked off
            // on output. Three units fill exactly eight characters.
            bits = (bits << 16) | runUnit;
            bitCount += 16;
            while (bitCount >= 6) {
                bitCount -= 6;
                out += Base64Alphabet[(bits >> bitCount) & 0x3F];
            }
            ++i;
        }
        // Pads the last bits with zeros: U+00E4 gives 'A', 'O' and the four bits 0100, which
        // become 010000, 'Q'.
        if (bitCount > 0) out += Base64Alphabet[(bits << (6 - bitCount)) & 0x3F];
        // Without the "-" a reader would take the next character into the run: U+00E4 and "1"
        // become "+AOQ-1", but before a blank "+AOQ" is enough.
        if (i < size && (IsBase64(text[i].unicode()) || text[i] == u'-')) out += '-';
    }
}

bool AppendDecoded(QString& text, QByteArrayView bytes) {
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte > 0x7F) return false;
        if (byte != '+') {
            text += QChar(byte);
            ++i;
            continue;
        }
        ++i;
        if (i < size && bytes[i] == '-') {
            text += u'+';
            ++i;
            continue;
        }
        if (i >= size || static_cast<unsigned char>(bytes[i]) > 0x7F || !IsBase64(static_cast<unsigned char>(bytes[i]))) {
            return false;
        }
        quint32 bits = 0;
        int bitCount = 0;
        while (i < size) {
            const auto runByte = static_cast<unsigned char>(bytes[i]);
            // A byte above 0x7F merely ends the run here; the outer loop then refuses it.
            if (runByte > 0x7F || Base64Values[runByte] < 0) break;
            bits = (bits << 6) | static_cast<quint32>(Base64Values[runByte]);
            bitCount += 6;
            if (bitCount >= 16) {
                bitCount -= 16;
                text += QChar(static_cast<char16_t>(bits >> bitCount));
            }
            // Drops the bits already given out, so that after the run `bits` holds nothing but
            // padding. "AOQ" carries 18 bits: 16 make the unit and the 2 left must be zero.
            bits &= (1u << bitCount) - 1;
            ++i;
        }
        if (bits != 0) return false;
        // The closing "-" is swallowed; any other character that ended the run is left for the
        // outer loop.
        if (i < size && bytes[i] == '-') ++i;
    }
    return true;
}

}  // namespace Utf7
