#pragma once

// The seven IEC 60063 series tables. Each holds one decade as mantissa × 100 in ascending order
// (1.0 is 100, 4.7 is 470, 1.05 is 105) and closes with 1000, the first value of the next
// decade; that closing entry is what stops every table search.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace ferolan {

// The table of a series index 0 "E3" ... 6 "E192"; empty for any other index.
std::span<const std::int16_t> SeriesTable(int series);

// "E3" ... "E192", the text of the series box item; empty for any other index.
std::string_view SeriesName(int series);

// The tolerance a part of the series is sold with, as a fraction of its value (E24: 0.05, that
// is 5 %). Empty for any other index.
std::optional<double> SeriesTolerance(int series);

}  // namespace ferolan
