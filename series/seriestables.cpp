#include "series/seriestables.h"

#include <array>

#include "series/series.h"

namespace ferolan {

namespace {

// E3 to E24 have two significant figures, stored times ten. Where these differ from the
// rounded geometric series (2.7, 3.0, 3.3, 3.6, 3.9, 4.3, 4.7, 8.2) they are the historical
// IEC values, which is what the parts on the shelf carry.
constexpr std::int16_t kE3[] = {100, 220, 470, 1000};

constexpr std::int16_t kE6[] = {100, 150, 220, 330, 470, 680, 1000};

constexpr std::int16_t kE12[] = {100, 120, 150, 180, 220, 270, 330, 390, 470, 560, 680, 820, 1000};

constexpr std::int16_t kE24[] = {100, 110, 120, 130, 150, 160, 180, 200, 220, 240, 270, 300, 330,
                                 360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 910, 1000};

// E48 to E192 have three significant figures and follow the geometric series, except 9.20 of
// E192 (the geometric value would be 9.19).
constexpr std::int16_t kE48[] = {100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169, 178,
                                 187, 196, 205, 215, 226, 237, 249, 261, 274, 287, 301, 316, 332,
                                 348, 365, 383, 402, 422, 442, 464, 487, 511, 536, 562, 590, 619,
                                 649, 681, 715, 750, 787, 825, 866, 909, 953, 1000};

constexpr std::int16_t kE96[] = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143, 147,
    150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210, 215, 221,
    226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309, 316, 324, 332,
    340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453, 464, 475, 487, 499,
    511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665, 681, 698, 715, 732, 750,
    768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976, 1000};

constexpr std::int16_t kE192[] = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123,
    124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
    154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189,
    191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284, 287, 291,
    294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
    365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448,
    453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673, 681, 690,
    698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988, 1000};

struct SeriesEntry {
    std::string_view name;
    std::span<const std::int16_t> table;
    double tolerance;  // fraction of the value
};

// Indexed by the series index, which is the item index of a series box.
constexpr std::array<SeriesEntry, kSeriesCount> kSeries = {{
    {"E3", kE3, 0.40},
    {"E6", kE6, 0.20},
    {"E12", kE12, 0.10},
    {"E24", kE24, 0.05},
    {"E48", kE48, 0.02},
    {"E96", kE96, 0.01},
    {"E192", kE192, 0.005},
}};

constexpr bool IsSeriesIndex(int series) {
    return series >= 0 && series < kSeriesCount;
}

}  // namespace

std::span<const std::int16_t> SeriesTable(int series) {
    return IsSeriesIndex(series) ? kSeries[series].table : std::span<const std::int16_t>{};
}

std::string_view SeriesName(int series) {
    return IsSeriesIndex(series) ? kSeries[series].name : std::string_view{};
}

std::optional<double> SeriesTolerance(int series) {
    if (!IsSeriesIndex(series)) return std::nullopt;
    return kSeries[series].tolerance;
}

}  // namespace ferolan
