/*
 * Turns engine units into display text, rounding to milliseconds before wrapping at one day.
 */
#include "playback/time_text.h"

#include "playback/rounding.h"

QString TimeText(int64_t units, bool mediaTime) {
    if (!mediaTime) return QString::number(units);
    constexpr int64_t UnitsPerMillisecond = 10'000;
    constexpr int64_t MillisecondsPerDay = 86'400'000;
    // 36,615,000,000 units are 3,661,500 ms, shown as 01:01:01:500; a value that rounds up to a
    // full day shows as 00:00:00:000.
    const int64_t milliseconds = RoundedQuotient(units < 0 ? -units : units, UnitsPerMillisecond) % MillisecondsPerDay;
    return QString::asprintf("%02d:%02d:%02d:%03d", static_cast<int>(milliseconds / 3'600'000),
                             static_cast<int>(milliseconds / 60'000 % 60), static_cast<int>(milliseconds / 1000 % 60),
                             static_cast<int>(milliseconds % 1000));
}
