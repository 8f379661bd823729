#include "series/powersoften.h"

#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace ferolan {

namespace {

// 10^-324 already rounds to zero and 10^309 to infinity, so the table spans every power that
// has a double of its own other than those two.
constexpr int kLowestExponent = -323;
constexpr int kHighestExponent = 308;
constexpr int kTableSize = kHighestExponent - kLowestExponent + 1;

// Zero bits mark a power not read yet: every power in the table is a positive double.
constexpr std::uint64_t kNotReadYet = 0;

// The C library's decimal reader rounds correctly, so "1e<n>" gives the nearest double.
double ReadPowerOfTen(int exponent) {
    const int savedErrno = errno;  // subnormal and infinite powers set ERANGE; nobody asked
    char text[16];
    std::snprintf(text, sizeof text, "1e%d", exponent);
    const double power = std::strtod(text, nullptr);
    errno = savedErrno;
    return power;
}

}  // namespace

// Each power is read when first asked for: a design needs a handful, and reading all 641 up
// front would cost more than the design. Threads that race to read the same power store the
// same bits.
double NearestPowerOfTen(int exponent) {
    static std::array<std::atomic<std::uint64_t>, kTableSize> powers{};  // all kNotReadYet
    if (exponent < kLowestExponent) return 0.0;
    if (exponent > kHighestExponent) return std::numeric_limits<double>::infinity();
    std::atomic<std::uint64_t>& slot = powers[exponent - kLowestExponent];
    std::uint64_t bits = slot.load(std::memory_order_relaxed);
    if (bits == kNotReadYet) {
        bits = std::bit_cast<std::uint64_t>(ReadPowerOfTen(exponent));
        slot.store(bits, std::memory_order_relaxed);
    }
    return std::bit_cast<double>(bits);
}

}  // namespace ferolan
