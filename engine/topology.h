#pragma once

// The topology step of a pass: the validity condition and the switching design of an MC34063
// converter (ton/toff, the switching times, Ct, Ipeak, Lmin, I'peak, Rsc and Cout), and for
// Step-Up/Down the base drive of the external PNP transistor (Ib, Rbe, Ibe, Rb). Works on the
// records only; reads no control, writes no field.

#include <functional>

#include "engine/design.h"
#include "engine/fault.h"
#include "series/series.h"

namespace ferolan {

// The topology a mode value stands for: every value other than 0, 1 and 2 is Step-Up/Down.
TConverterMode Topology(TConverterMode mode);

// How the transistor drive rounds its two resistors: Rbe to the nearest
// series value, Rb up, so that the base current does not fall below the computed one.
inline constexpr TRoundKind kRbeKind = rkNearest;
inline constexpr TRoundKind kRbKind = rkUp;

// The external transistor's base-emitter voltage while it conducts, as the drive equations take it.
inline constexpr long double kBaseEmitterVoltage = 0.8L;  // V

// The validity condition Dmin > 0: false when Dmin is zero, negative or not a number.
// Reads `mode` and the voltages only.
bool TopologyValid(const TDesignInput& input);

// Told each quantity of the transistor drive (ib, rbe, e_rbe, ibe, rb, e_rb) as soon as it is
// stored, so that the pass can show it before a later step meets a fault.
using DriveStored = std::function<void(double TDesignResult::*quantity)>;

// The switching design and the transistor drive, for an input that met the validity condition.
// Needs `current` and `ripple` (for Step-Up/Down also `thfe`, `rbe_series` and `rb_series`) in
// the input and the period in the result. Ends at the first step that meets an arithmetic fault and
// returns it; the quantities of the steps before keep their values.
Fault SolveTopology(const TDesignInput& input, TDesignResult& result,
                    const DriveStored& stored = {});

}  // namespace ferolan
