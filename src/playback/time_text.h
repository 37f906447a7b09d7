#pragma once

#include <QString>

#include <cstdint>

// A time of 100-ns units as "hh:nn:ss:zzz" (a time of day, so it wraps at
// 24 hours) when the engine counts in those units, else the plain number.
QString TimeText(int64_t units, bool mediaTime);
