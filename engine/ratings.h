#pragma once

// Part ratings: what the parts of a solved design must withstand (currents, reverse voltages,
// power), the losses and efficiency, and the output voltage the rounded divider really gives.
// Computed from a completed pass and the series values it chose.
//
// The model is the current shape the design equations assume: at the minimum input voltage the
// inductor current rises from 0 to Ipeak during ton and falls back to 0 during toff, with
// T = ton + toff and the duty cycle D = ton / T.

#include <optional>
#include <vector>

#include "engine/design.h"
#include "engine/pass.h"
#include "engine/ratingstexts.h"

namespace ferolan {

// Currents in A, voltages in V, power in W. Each member is named as its key in ratingskeys.h;
// a member that does not apply to the design's topology stays 0.
struct Ratings {
    double switch_peak_A = 0;             // Ipeak
    double switch_peak_at_vin_max_A = 0;  // I'peak
    double switch_avg_A = 0;
    double switch_rms_A = 0;
    double switch_off_voltage_V = 0;      // across the MC34063's switch while it is off
    double transistor_off_voltage_V = 0;  // across the external PNP (Step-Up/Down)
    double inductor_peak_A = 0;
    double inductor_rms_A = 0;
    double current_limit_A = 0;  // 0.33 V / e_rsc: the inductor must not saturate below it
    double diode_peak_A = 0;     // each diode in Step-Up/Down
    double diode_avg_A = 0;
    double diode_rms_A = 0;
    double diode_reverse_V = 0;     // in Step-Up/Down the larger of D1 and D2
    double diode_d1_reverse_V = 0;  // Step-Up/Down: D1, across the input
    double diode_d2_reverse_V = 0;  // Step-Up/Down: D2, across the output
    double rsc_power_W = 0;
    double rsc_power_at_limit_W = 0;  // upper bound while the current is being limited
    double cout_ripple_mVpp = 0;      // with the chosen Cout, without its ESR
    double cout_ripple_current_rms_A = 0;
    double cout_voltage_min_V = 0;
    double output_voltage_V = 0;       // from the rounded divider, negative in Inverter mode
    double output_voltage_low_V = 0;   // the range over the reference's and the divider's
    double output_voltage_high_V = 0;  // tolerances; low <= high, signed as output_voltage_V
    double ic_supply_voltage_V = 0;    // Vcc to GND; in the Inverter Uinmax + |Uout|
    double ic_power_W = 0;
    double efficiency = 0;  // without the losses of the inductor and the capacitors
};

// Either ratings (with the warnings a builder must not miss, possibly none), or the reason the
// design has none.
struct RatingsOutcome {
    std::optional<Ratings> ratings;
    std::vector<Sentence> warnings;  // only with ratings
    std::optional<Sentence> reason;  // only without ratings
};

// The ratings of the design a pass left in `record`. There are none for a pass that did not
// complete, nor for a design whose times or values come out negative or zero (a Step-Up whose
// output lies below its input, an output of 1.2 V or less that no divider can set), nor when
// no divider series is chosen. The computation never meets undefined behaviour: a value it
// cannot compute (an overflow, a square root of a negative number, a division by zero) gives
// the reason kRatingsFault instead of ratings.
RatingsOutcome ComputeRatings(const PassRecord& record);

}  // namespace ferolan
