/*
 * Converts between seconds and length texts; a list's total parses each row's text, adds the
 * seconds in 64 bits and spells out the sum.
 */
#include "library/length_text.h"

QString LengthText(int32_t seconds) {
    // 3598 gives "59:58", 3599 already "0:59:59".
    if (seconds >= 3599) {
        return QString::asprintf("%d:%2.2d:%2.2d", seconds / 3600, (seconds / 60) % 60, seconds % 60);
    }
    return QString::asprintf("%d:%.2d", seconds / 60, seconds % 60);
}

std::optional<int64_t> SecondsOfLengthText(QStringView text) { return LengthSeconds::Of(text); }

QString TotalLengthTextOfSeconds(int64_t sum) {
    QString text = QStringLiteral("(");
    const auto part = [&text](int64_t number, const char* unit) {
        if (number != 0) text += QString::number(number) + QLatin1String(unit);
    };
    // A year counts as 360 days and a month as 30. Zero parts are left out: 90 gives "(1min
    // 30sec)", 0 gives "()".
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
