// SeriesValue on any series index, either rounding kind and any two doubles (NaN, infinities,
// subnormals included).
//
// Input, little-endian, zero where it runs out:
//   int32 series, uint8 kind (bit 0: 0 rkUp, 1 rkNearest), double x, double y.
//
// Invariants:
// - 0 for x not above zero, NaN or infinite; otherwise 0 or a positive finite value.
// - A value that is not 0 is an entry of the series' table times a power of ten (the decade
//   value 100 × 10^(d-2) for an index outside 0..6), formed as the table entry times the double
//   nearest to the power.
// - In the normal range it lies near x (rkUp not below x by more than the rounding of the
//   mantissa to its figures, and not above by more than one table step), a larger x never gives
//   a smaller value, and a series value rounds to itself (both up to the last bit where the
//   closing 1000 of one decade meets the 100 of the next).

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

#include "fuzzchecks.h"
#include "series/series.h"
#include "series/seriestables.h"

using namespace ferolan;
using ferolan::fuzz::Fail;

namespace {

// Where the relations to x are checked: far from the ends of the double range, where the
// power of ten that scales a table entry is exact to the last bit and no subnormal loses figures.
constexpr double kNormalLow = 1e-290;
constexpr double kNormalHigh = 1e290;

bool InNormalRange(double v) {
    return v > kNormalLow && v < kNormalHigh;
}

// The closing entry 1000 of decade d and the entry 100 of decade d + 1 stand for the same value,
// but 1000 × (the double nearest 10^(d-2)) and 100 × (the double nearest 10^(d-1)) may round to
// neighbouring doubles. Where a relation compares series values of different decades, those two
// count as the same; a different table entry lies at least 1 % away.
bool SameSeriesValue(double a, double b) {
    return std::fabs(a - b) <= 4.5e-16 * std::fabs(b);
}

// The double nearest to 10^exponent, read by the C library from its decimal text (correctly
// rounded), independent of how the series code forms its powers.
double NearestPowerOf10(int exponent) {
    const std::string text = "1e" + std::to_string(exponent);
    return std::strtod(text.c_str(), nullptr);
}

bool IsEntryTimesPowerOfTen(int series, double value, double x) {
    const std::span<const std::int16_t> table = SeriesTable(series);
    const std::int16_t decadeValue = 100;
    const std::span<const std::int16_t> entries =
        table.empty() ? std::span<const std::int16_t>(&decadeValue, 1) : table;
    // The decade of x, give or take the rounding of its logarithm.
    const int decade = static_cast<int>(std::floor(std::log10(static_cast<long double>(x))));
    for (int d = decade - 1; d <= decade + 1; ++d) {
        const long double scale = NearestPowerOf10(d - 2);
        for (std::int16_t entry : entries) {
            if (value == static_cast<double>(entry * scale)) return true;
        }
    }
    return false;
}

// The largest ratio of neighbouring entries of a table (2.2 for E3): how far above x rounding
// up can go once the mantissa is rounded.
double LargestStep(int series) {
    const std::span<const std::int16_t> table = SeriesTable(series);
    double largest = 1;
    for (std::size_t i = 1; i < table.size(); ++i)
        largest = std::max(largest, double(table[i]) / table[i - 1]);
    return largest;
}

std::string Case(int series, TRoundKind kind, double x, double value) {
    char text[160];
    std::snprintf(text, sizeof text, "SeriesValue(%d, %s, %.17g) = %.17g", series,
                  kind == rkUp ? "rkUp" : "rkNearest", x, value);
    return text;
}

void CheckOne(int series, TRoundKind kind, double x) {
    const double value = SeriesValue(series, kind, x);
    if (!(x > 0) || std::isinf(x)) {
        if (value != 0 || std::signbit(value)) Fail(Case(series, kind, x, value) + ": not 0");
        return;
    }
    if (!std::isfinite(value) || value < 0 || std::signbit(value))
        Fail(Case(series, kind, x, value) + ": not a positive finite value or 0");
    if (value == 0) {
        // Only at the ends of the double range, where the series value is not a double.
        if (InNormalRange(x)) Fail(Case(series, kind, x, value) + ": 0 for a normal value");
        return;
    }
    if (!IsEntryTimesPowerOfTen(series, value, x))
        Fail(Case(series, kind, x, value) + ": not a table entry times a power of ten");
    if (!InNormalRange(x) || !InNormalRange(value)) return;

    const double ratio = value / x;
    const bool twoFigures = series >= 0 && series <= 3;
    // The mantissa is rounded to two (E3 to E24) or three figures before the table is searched.
    const double mantissaRounding = twoFigures ? 0.05 : 0.005;
    // Rounding up goes at most one table step above x; rounding to the nearest goes at most one
    // table step either way, the boundary being a value between two neighbours.
    const double highest = (1 + mantissaRounding) * LargestStep(series);
    const double lowest = kind == rkUp ? 1 - mantissaRounding : 1 / highest;
    if (SeriesTable(series).empty()) {
        if (ratio <= 0.1 - 1e-12 || ratio > 1 + 1e-12)
            Fail(Case(series, kind, x, value) + ": not the decade of x");
    } else if (ratio < lowest * (1 - 1e-12) || ratio > highest * (1 + 1e-12)) {
        Fail(Case(series, kind, x, value) + ": too far from x");
    }
    if (!SameSeriesValue(SeriesValue(series, kind, value), value))
        Fail(Case(series, kind, x, value) + ": the series value does not round to itself");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Bytes bytes(data, size);
    const int series = bytes.Take<std::int32_t>();
    const TRoundKind kind = (bytes.Take<std::uint8_t>() & 1) != 0 ? rkNearest : rkUp;
    const double x = bytes.Take<double>();
    const double y = bytes.Take<double>();

    CheckOne(series, kind, x);
    CheckOne(series, kind, y);

    if (InNormalRange(x) && InNormalRange(y)) {
        const double lower = std::min(x, y);
        const double higher = std::max(x, y);
        const double low = SeriesValue(series, kind, lower);
        const double high = SeriesValue(series, kind, higher);
        if (low > high && !SameSeriesValue(low, high))
            Fail(Case(series, kind, higher, SeriesValue(series, kind, higher)) +
                 " is below the value for " + Case(series, kind, lower, 0));
    }
    return 0;
}
