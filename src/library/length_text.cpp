#include "library/length_text.h"

namespace {

std::optional<int64_t> DecimalNumber(QStringView digits) {
    if (digits.isEmpty() || digits.size() > 18) return std::nullopt;
    int64_t value = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

}  // namespace

QString LengthText(int32_t seconds) {
    if (seconds >= 3599) {
        return QString::asprintf("%d:%2.2d:%2.2d", seconds / 3600, (seconds / 60) % 60, seconds % 60);
    }
    return QString::asprintf("%d:%.2d", seconds / 60, seconds % 60);
}

std::optional<int64_t> SecondsOfLengthText(QStringView text) {
    // Most songs: "m:ss" or "mm:ss", read at once (every row a store adds is read).
    if ((text.size() == 4 || text.size() == 5) && text[text.size() - 3] == u':') {
        const auto digit = [&text](qsizetype i) { return unsigned(text[i].unicode()) - u'0'; };
        const qsizetype colon = text.size() - 3;
        const unsigned minutesHigh = colon == 2 ? digit(0) : 0;
        const unsigned minutesLow = digit(colon - 1);
        const unsigned tens = digit(colon + 1);
        const unsigned ones = digit(colon + 2);
        if (minutesHigh <= 9 && minutesLow <= 9 && tens <= 9 && ones <= 9) return (minutesHigh * 10 + minutesLow) * 60 + tens * 10 + ones;
    }
    int64_t hours = 0;
    QStringView minutesAndSeconds = text;
    if (text.size() >= 7) {
        // The hours stand before the last six characters (":mm:ss").
        if (text[text.size() - 6] != u':') return std::nullopt;
        const auto parsedHours = DecimalNumber(text.first(text.size() - 6));
        if (!parsedHours) return std::nullopt;
        hours = *parsedHours;
        minutesAndSeconds = text.last(5);
    }
    const qsizetype colon = minutesAndSeconds.indexOf(u':');
    if (colon < 0 || minutesAndSeconds.size() != colon + 3) return std::nullopt;
    const auto minutes = DecimalNumber(minutesAndSeconds.first(colon));
    const auto seconds = DecimalNumber(minutesAndSeconds.sliced(colon + 1));
    if (!minutes || !seconds) return std::nullopt;
    return hours * 3600 + *minutes * 60 + *seconds;
}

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
