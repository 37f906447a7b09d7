#pragma once

#include <cstdint>

// numerator / denominator rounded to the nearest integer, halves to even.
// The denominator must be positive.
constexpr int64_t RoundedQuotient(int64_t numerator, int64_t denominator) {
    int64_t quotient = numerator / denominator;
    int64_t remainder = numerator % denominator;
    // Make the remainder non-negative so the quotient is the floor.
    if (remainder < 0) {
        remainder += denominator;
        quotient -= 1;
    }
    const int64_t twice = 2 * remainder;
    if (twice > denominator || (twice == denominator && quotient % 2 != 0)) quotient += 1;
    return quotient;
}
