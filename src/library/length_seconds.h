#pragma once

#include <QChar>

#include <algorithm>
#include <cstdint>
#include <optional>

// The reading of a length text, over UTF-16 units or bytes; inline, as it
// is read for every row a playlist total counts.
namespace LengthSeconds {

// The value of a code unit: a UTF-16 unit, or a byte of ASCII-compatible text.
inline unsigned UnitValue(QChar unit) { return unit.unicode(); }
inline unsigned UnitValue(char unit) { return static_cast<unsigned char>(unit); }

template <typename Text>
std::optional<int64_t> DecimalNumber(Text digits) {
    if (digits.isEmpty() || digits.size() > 18) return std::nullopt;
    int64_t value = 0;
    for (const auto unit : digits) {
        const unsigned digit = UnitValue(unit) - '0';
        if (digit > 9) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

// Every unit of a length text is a digit or a colon, so UTF-16 text and the
// bytes of ASCII-compatible text (each byte of a letter beyond ASCII is 0x80
// or above) give the same seconds.
template <typename Text>
std::optional<int64_t> OfAnyForm(Text text) {
    int64_t hours = 0;
    Text minutesAndSeconds = text;
    if (text.size() >= 7) {
        // The hours stand before the last six characters (":mm:ss").
        if (UnitValue(text[text.size() - 6]) != ':') return std::nullopt;
        const auto parsedHours = DecimalNumber(text.first(text.size() - 6));
        if (!parsedHours) return std::nullopt;
        hours = *parsedHours;
        minutesAndSeconds = text.last(5);
    }
    const auto colonAt = std::find_if(minutesAndSeconds.begin(), minutesAndSeconds.end(), [](auto unit) { return UnitValue(unit) == ':'; });
    const qsizetype colon = colonAt - minutesAndSeconds.begin();
    if (colon == minutesAndSeconds.size() || minutesAndSeconds.size() != colon + 3) return std::nullopt;
    const auto minutes = DecimalNumber(minutesAndSeconds.first(colon));
    const auto seconds = DecimalNumber(minutesAndSeconds.sliced(colon + 1));
    if (!minutes || !seconds) return std::nullopt;
    return hours * 3600 + *minutes * 60 + *seconds;
}

// Most songs: "m:ss" or "mm:ss", read at once (every row a store adds is read).
template <typename Text>
inline std::optional<int64_t> Of(Text text) {
    if ((text.size() == 4 || text.size() == 5) && UnitValue(text[text.size() - 3]) == ':') {
        const auto digit = [&text](qsizetype i) { return UnitValue(text[i]) - '0'; };
        const qsizetype colon = text.size() - 3;
        const unsigned minutesHigh = colon == 2 ? digit(0) : 0;
        const unsigned minutesLow = digit(colon - 1);
        const unsigned tens = digit(colon + 1);
        const unsigned ones = digit(colon + 2);
        if (minutesHigh <= 9 && minutesLow <= 9 && tens <= 9 && ones <= 9) return (minutesHigh * 10 + minutesLow) * 60 + tens * 10 + ones;
    }
    return OfAnyForm(text);
}

}  // namespace LengthSeconds
