#pragma once

// The Step-Up's driver resistor R: from the pin 7 node (after Rsc) to the driver's collector,
// pin 8. It sets the current that drives the MC34063's output switch, which in the Step-Up is
// not wired as a Darlington so that it saturates (0.45 V instead of 1.0 V at 1 A).
//
// The data sheet's switch saturates at its typical 0.45 V when pin 8 draws 1/20 of the switch
// current (forced gain 20, its test condition: 82 Ω from Vcc = 5 V at 1.0 A). R is chosen to
// draw that at the peak current Ipeak and the lowest input voltage, where the least voltage is
// left for it:
//
//     U8 = Vcc − 82 Ω × 1.0 A / 20 = 0.9 V    pin 8 to pin 2 in the test condition
//     R  = (Uinmin − Ipeak × e_rsc − U8) × 20 / Ipeak
//
// and rounded down to E12, so that the chosen R drives at least as hard: E12 is the series every
// assortment of resistors stocks, and a step down in it (at most 18 %) costs a few milliamperes
// of drive, nothing else.

#include <optional>

#include "engine/mc34063.h"
#include "engine/pass.h"

namespace ferolan {

// The voltage from pin 8 to pin 2 in the data sheet's test of the driven switch: what is left
// of Vcc once 82 Ω carry a twentieth of 1.0 A. 0.9 V.
inline constexpr double kDriverVoltage =
    double(mc34063::kDrivenTestSupply -
           mc34063::kDrivenTestResistor * mc34063::kDrivenTestCurrent / mc34063::kDrivenForcedGain);

// The series R is chosen from: E12.
inline constexpr int kDriverResistorSeries = 2;

struct DriverResistor {
    double r = 0;          // Ohm, as computed
    double e_r = 0;        // Ohm, rounded down to kDriverResistorSeries
    double current_A = 0;  // through the chosen R while the switch is on, at the maximum input
    double power_W = 0;    // in the chosen R at the maximum input, over a whole period
};

// R for the Step-Up design a completed pass left in `record`. None for the other topologies, for
// a pass that did not complete, and for a design whose R would not come out positive (an input
// too low to drive the switch, negative times).
std::optional<DriverResistor> ComputeDriverResistor(const PassRecord& record);

}  // namespace ferolan
