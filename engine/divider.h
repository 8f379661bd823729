#pragma once

// The feedback divider R1/R2 that sets the output voltage against the MC34063's 1.25 V
// reference, and the error of its rounded ratio.

#include "engine/design.h"
#include "engine/fault.h"
#include "series/series.h"

namespace ferolan {

// Both divider resistors go to the nearest value of the divider series.
inline constexpr TRoundKind kDividerKind = rkNearest;

// The target ratio R2/R1 = |Uout| / 1.25 - 1, from the signed output voltage. Negative for
// outputs of 1.2 V and less, which the divider then cannot reach (R2 rounds to 0).
Fault TargetRatio(double ua, double& rratio);

// R1 = 1.25 / (divcur / 10^6) carries the divider current (µA) at the reference voltage; R2 is
// computed from the rounded R1, and the error (%) is the deviation of the rounded ratio from
// the target, positive when the rounded ratio is too small. Sets r1, e_r1, r2, e_r2 and error.
Fault SolveDivider(int divcur, int div_series, double rratio, TDesignResult& result);

}  // namespace ferolan
