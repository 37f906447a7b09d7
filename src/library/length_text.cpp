#include "library/length_text.h"

#include <algorithm>

namespace {

// The value of a code unit: a UTF-16 unit, or a byte of ASCII-compatible text.
unsigned UnitValue(QChar unit) { return unit.unicode(); }
unsigned UnitValue(char unit) { return static_cast<unsigned char>(unit); }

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
std::optional<int64_t> SecondsOf(Text text) {
    // Most songs: "m:ss" or "mm:ss", read at once (every row a store adds is read).
    if ((text.size() == 4 || text.size() == 5) && UnitValue(text[text.size() - 3]) == ':') {
        const auto digit = [&text](qsizetype i) { return UnitValue(text[i]) - '0'; };
        const qsizetype colon = text.size() - 3;
        const unsigned minutesHigh = colon == 2 ? digit(0) : 0;
        const unsigned minutesLow = digit(colon - 1);
        const unsigned tens = digit(colon + 1);
        const unsigned ones = digit(colon + 2);
        if (minutesHigh <= 9 && minutesLow <= 9 && tens <= 9 && ones <= 9) return (minutesHigh * 10 + minutesLow) * 60 + tens * 10 + ones;
    }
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

}  // namespace

QString LengthText(int32_t seconds) {
    if (seconds >= 3599) {
        return QString::asprintf("%d:%2.2d:%2.2d", seconds / 3600, (seconds / 60) % 60, seconds % 60);
    }
    return QString::asprintf("%d:%.2d", seconds / 60, seconds % 60);
}

std::optional<int64_t> SecondsOfLengthText(QStringView text) { return SecondsOf(text); }

std::optional<int64_t> SecondsOfLengthBytes(QByteArrayView bytes) { return SecondsOf(bytes); }

QString TotalLengthTextOfSeconds(int64_t sum) {
    QString text = QStringLiteral("(");
    const auto part = [&text](int64_t number, const char* unit) {
        if (number != 0) text += QString::number(number) + QLatin1String(unit);
    };
    part(sum / 31104000, "y ");
    part((sum % 31104000) / 2592000, "m ");
    part((sum % 2592000) / 86400, "d ");
    part((sum % 86400) / 3600, "h ");
    part((sum % 3600) / 60, "min ");
    part(sum % 60, "sec");
    return text + u')';
}

QString TotalLengthText(SongRows list) {
    if (list.empty()) return {};
    int64_t sum = 0;
    for (const TWideSong& song : list) sum += SecondsOfLengthText(song.View(length)).value_or(0);
    return TotalLengthTextOfSeconds(sum);
}
