#pragma once

// What varies from one built converter to the next: the values of its parts within their
// tolerances and its MC34063's figures within the data sheet's spread. A Draw is one built
// converter's set of them; the worst case takes each at an end of its range, the Monte Carlo
// anywhere within.

#include <array>

#include "engine/builtconverter.h"
#include "engine/mc34063.h"

namespace ferolan {

// clang-format off
enum class Spreading {
    Ct, L, Cout, Rsc, R1, R2,  // the parts, in their SI units
    ChargeCurrent,             // A into Ct
    DischargeRatio,            // discharge over charge current
    SenseThreshold,            // V across Rsc that ends the on-time
    Reference,                 // V at the comparator
    Saturation,                // V across the switch at its current
    SupplyCurrent,             // A the IC draws itself
};
// clang-format on
inline constexpr int kSpreadingCount = 12;

using Draw = std::array<double, kSpreadingCount>;

inline double& At(Draw& draw, Spreading s) {
    return draw[static_cast<int>(s)];
}
inline double At(const Draw& draw, Spreading s) {
    return draw[static_cast<int>(s)];
}

// Each spreading's lowest, typical and highest value for a converter.
using SpreadRanges = std::array<mc34063::Spread, kSpreadingCount>;

// The parts' values ± their tolerances; the MC34063's figures from its table. The switch's
// saturation is the design's Usat, raised at most by the data sheet's highest over typical
// saturation of the way the topology drives it (Step-Up and Step-Up/Down: the driven switch,
// pin 8 apart from pin 1; Step-Down and Inverter: the Darlington), because the user types the
// typical value of the switch the design uses.
SpreadRanges RangesOf(const BuiltConverter& converter);

// Every spreading at its typical value: the converter as built from nominal parts.
Draw TypicalDraw(const SpreadRanges& ranges);

}  // namespace ferolan
