#include "series/powersoften.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace ferolan {

namespace {

// 10^-330 already rounds to zero and 10^309 to infinity, so the table spans every power that
// has a double of its own.
constexpr int kLowestExponent = -330;
constexpr int kHighestExponent = 310;
constexpr int kTableSize = kHighestExponent - kLowestExponent + 1;

// The C library's decimal reader rounds correctly, so "1e<n>" gives the nearest double.
std::array<double, kTableSize> ReadPowersOfTen() {
    const int savedErrno = errno;  // subnormal and infinite powers set ERANGE; nobody asked
    std::array<double, kTableSize> powers{};
    for (int i = 0; i < kTableSize; ++i) {
        char text[16];
        std::snprintf(text, sizeof text, "1e%d", kLowestExponent + i);
        powers[i] = std::strtod(text, nullptr);
    }
    errno = savedErrno;
    return powers;
}

}  // namespace

double NearestPowerOfTen(int exponent) {
    static const std::array<double, kTableSize> powers = ReadPowersOfTen();
    if (exponent < kLowestExponent) return 0.0;
    if (exponent > kHighestExponent) return std::numeric_limits<double>::infinity();
    return powers[exponent - kLowestExponent];
}

}  // namespace ferolan
