#include "series/decimaldigits.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

namespace ferolan {

namespace {

// The integer expansion needs 128-bit integers and the x86 80-bit extended format; elsewhere
// every value takes the C library's path, which gives the same digits.
#if defined(__SIZEOF_INT128__) && (defined(__x86_64__) || defined(__i386__))
#define FEROLAN_EXPAND_BY_INTEGERS 1
__extension__ typedef unsigned __int128 Uint128;
#endif

constexpr int kDigitCount = 18;
constexpr std::uint64_t kLowest18Digits = 100'000'000'000'000'000ULL;    // 10^17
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

// "00" ... "99": two digits per division while writing the 18 digits.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Nine digits of `block` into out[0..8], two per division, in 32-bit arithmetic.
void WriteNineDigits(std::uint32_t block, char* out) {
    for (int i = 7; i >= 1; i -= 2) {
        const std::uint32_t pair = block % 100;
        block /= 100;
        out[i] = kDigitPairs[2 * pair];
        out[i + 1] = kDigitPairs[2 * pair + 1];
    }
    out[0] = static_cast<char>('0' + block);
}

DecimalDigits FromInteger(std::uint64_t eighteenDigits, int exponent) {
    constexpr std::uint64_t kBlock = 1'000'000'000;
    DecimalDigits result;
    WriteNineDigits(static_cast<std::uint32_t>(eighteenDigits / kBlock), result.digits);
    WriteNineDigits(static_cast<std::uint32_t>(eighteenDigits % kBlock), result.digits + 9);
    result.exponent = exponent;
    return result;
}

#ifdef FEROLAN_EXPAND_BY_INTEGERS
// The x86 extended format: a 64-bit significand with an explicit leading bit, then 15 bits of
// biased exponent and the sign. Read directly, it costs nothing next to frexpl and ldexpl.
static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "the fast expansion reads the x86 80-bit extended format");
constexpr int kExponentBias = 16383;

// value = significand / 2^shift with a 64-bit significand. For a decimal scale j with
// 0 <= j <= 19, significand × 10^j fits 128 bits, so value × 10^j splits exactly into an
// integer part and a remainder, and the rounding to 18 digits is decided without error.
std::optional<DecimalDigits> ExpandByIntegers(long double value) {
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &value, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&value) + sizeof significand,
                sizeof signAndExponent);
    const int biasedExponent = signAndExponent & 0x7FFF;
    // Subnormal, infinite and NaN values, and those outside 128 bits, take the printf path.
    if (biasedExponent == 0 || biasedExponent == 0x7FFF || (significand >> 63) == 0) {
        return std::nullopt;
    }
    const int shift = kExponentBias + 63 - biasedExponent;  // value = significand / 2^shift
    if (shift <= 0 || shift >= 128) return std::nullopt;

    // value lies in [2^b, 2^(b+1)) with b = 63 − shift, so floor(log10 value) is
    // floor(b × log10 2) or one more (78913 / 2^18 is close enough to log10 2 for |b| < 128);
    // the loop below corrects the estimate either way.
    const int estimatedLog = ((63 - shift) * 78913) >> 18;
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

#else
std::optional<DecimalDigits> ExpandByIntegers(long double) {
    return std::nullopt;
}
#endif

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
