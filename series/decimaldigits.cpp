#include "series/decimaldigits.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace ferolan {

namespace {

__extension__ typedef unsigned __int128 Uint128;

constexpr int kDigitCount = 18;
constexpr std::uint64_t kLowest18Digits = 100'000'000'000'000'000ULL;  // 10^17
constexpr std::uint64_t kBeyond18Digits = 1'000'000'000'000'000'000ULL;  // 10^18

// 10^0 ... 10^19; 10^19 is the largest power below 2^64.
constexpr int kLargestScale = 19;
constexpr std::uint64_t kPowersOfTen[kLargestScale + 1] = {
    1ULL,
    10ULL,
    100ULL,
    1'000ULL,
    10'000ULL,
    100'000ULL,
    1'000'000ULL,
    10'000'000ULL,
    100'000'000ULL,
    1'000'000'000ULL,
    10'000'000'000ULL,
    100'000'000'000ULL,
    1'000'000'000'000ULL,
    10'000'000'000'000ULL,
    100'000'000'000'000ULL,
    1'000'000'000'000'000ULL,
    10'000'000'000'000'000ULL,
    100'000'000'000'000'000ULL,
    1'000'000'000'000'000'000ULL,
    10'000'000'000'000'000'000ULL,
};

DecimalDigits FromInteger(std::uint64_t eighteenDigits, int exponent) {
    DecimalDigits result{};
    for (int i = kDigitCount - 1; i >= 0; --i) {
        result.digits[i] = static_cast<char>('0' + eighteenDigits % 10);
        eighteenDigits /= 10;
    }
    result.exponent = exponent;
    return result;
}

// value = significand / 2^shift with a 64-bit significand. For a decimal scale j with
// 0 <= j <= 19, significand × 10^j fits 128 bits, so value × 10^j splits exactly into an
// integer part and a remainder, and the rounding to 18 digits is decided without error.
std::optional<DecimalDigits> ExpandByIntegers(long double value) {
    int binaryExponent = 0;
    const long double fraction = std::frexp(value, &binaryExponent);  // in [0.5, 1)
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const int shift = 64 - binaryExponent;
    if (shift <= 0 || shift >= 128) return std::nullopt;

    // value lies in [2^(b−1), 2^b), so floor(log10 value) is this estimate or one more.
    const int estimatedLog = static_cast<int>(std::floor((binaryExponent - 1) * 0.30102999566398120));
    int scale = (kDigitCount - 1) - estimatedLog;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (scale < 0 || scale > kLargestScale) return std::nullopt;
        const Uint128 scaled = static_cast<Uint128>(significand) * kPowersOfTen[scale];
        const Uint128 whole = scaled >> shift;
        if (whole < kLowest18Digits) {
            ++scale;
            continue;
        }
        if (whole >= kBeyond18Digits) {
            --scale;
            continue;
        }
        const Uint128 rest = scaled & ((static_cast<Uint128>(1) << shift) - 1);
        const Uint128 half = static_cast<Uint128>(1) << (shift - 1);
        auto digits = static_cast<std::uint64_t>(whole);
        if (rest > half || (rest == half && digits % 2 == 1)) ++digits;
        int exponent = kDigitCount - scale;
        if (digits == kBeyond18Digits) {  // 999...9.5 rounded up to the next power of ten
            digits = kLowest18Digits;
            ++exponent;
        }
        return FromInteger(digits, exponent);
    }
    return std::nullopt;
}

}  // namespace

DecimalDigits ExpandTo18DigitsByPrintf(long double positive) {
    // "d.ddddddddddddddddde±x": the C library expands the exact binary value and rounds the
    // last digit to nearest, ties to even.
    char text[48];
    std::snprintf(text, sizeof text, "%.17Le", positive);
    DecimalDigits result{};
    result.digits[0] = text[0];
    for (int i = 1; i < kDigitCount; ++i) result.digits[i] = text[i + 1];
    result.exponent = static_cast<int>(std::strtol(text + kDigitCount + 2, nullptr, 10)) + 1;
    return result;
}

DecimalDigits ExpandTo18Digits(long double positive) {
    if (const std::optional<DecimalDigits> fast = ExpandByIntegers(positive)) return *fast;
    return ExpandTo18DigitsByPrintf(positive);
}

}  // namespace ferolan
