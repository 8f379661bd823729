#pragma once

// The parts a converter is built with: the design's series values, each replaced by the value
// the builder has in hand where the part facts hold one. Whatever builds or judges the real
// converter (its circuit, its simulation) takes the parts from here, not from the design.

#include <optional>

#include "engine/design.h"
#include "engine/partfacts.h"
#include "engine/pass.h"

namespace ferolan {

// The design's result with e_cap, e_coil, e_rsc, e_cout, e_r1, e_r2, e_rb and e_rbe taken from
// the parts in hand where one is given; everything the design computed stays as computed.
TDesignResult WithPartsInHand(const TDesignResult& result, const PartFacts& facts);

// The pass's record with its result as built; its inputs and its course stay.
PassRecord WithPartsInHand(const PassRecord& record, const PartFacts& facts);

// The Step-Up's driver resistor as built: the one in hand, else the design's choice (none when
// the design has none).
std::optional<double> DriverResistorInHand(std::optional<double> chosen, const PartFacts& facts);

}  // namespace ferolan
