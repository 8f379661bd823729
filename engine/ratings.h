#pragma once

// Part ratings: what the parts of a solved design must withstand (currents, reverse voltages,
// power), the losses and efficiency, and the output voltage the rounded divider really gives.
// Computed from a completed pass and the series values it chose.
//
// The model is the current shape the design equations assume: at the minimum input voltage the
// inductor current rises from 0 to Ipeak during ton and falls back to 0 during toff, with
// T = ton + toff and the duty cycle D = ton / T. The switch keeps that ton over the whole input
// range, so at the maximum input voltage the current rises faster, to I'peak = Ipeak × Dmax /
// Dmin. The mean and rms currents are those of the shape at the minimum input voltage; the
// peak currents are the highest over the input range (see HighestPeakOf); the voltages a part
// blocks are those at the maximum input voltage.
#include <optional>
#include <vector>

#include "engine/design.h"
#include "engine/partfacts.h"
#include "engine/pass.h"
#include "engine/ratingstexts.h"

namespace ferolan {

// Currents in A, voltages in V, power in W. Each member is named as its key in ratingskeys.h;
// a member that does not apply to the design's topology stays 0.
struct Ratings {
    // Switch, inductor and diodes carry the same peak: the inductor current.
    double switch_peak_A = 0;             // the highest over the input range, at peak_input_V
    double switch_peak_at_vin_min_A = 0;  // Ipeak, which the full output current needs
    double peak_input_V = 0;              // the input voltage that sets the highest peak
    double switch_avg_A = 0;              // at Uinmin
    double switch_rms_A = 0;              // at Uinmin
    double switch_off_voltage_V = 0;      // across the MC34063's switch while it is off, Uinmax
    double transistor_off_voltage_V = 0;  // across the external PNP (Step-Up/Down), Uinmax
    double inductor_peak_A = 0;           // as switch_peak_A
    double inductor_rms_A = 0;            // at Uinmin
    // The current at which the MC34063 ends the on-time: its sense threshold over the chosen
    // Rsc, at the threshold's typical value and over its spread.
    double current_limit_A = 0;
    double current_limit_low_A = 0;
    double current_limit_high_A = 0;
    // The inductor must not saturate below the highest limit a chip can set, nor below its
    // own peak.
    double inductor_saturation_A = 0;
    double diode_peak_A = 0;               // as switch_peak_A; each diode in Step-Up/Down
    double diode_avg_A = 0;                // at Uinmin
    double diode_rms_A = 0;                // at Uinmin
    double diode_reverse_V = 0;            // in Step-Up/Down the larger of D1 and D2
    double diode_d1_reverse_V = 0;         // Step-Up/Down: D1, across the input
    double diode_d2_reverse_V = 0;         // Step-Up/Down: D2, across the output
    double rsc_power_W = 0;                // at Uinmin
    double rsc_power_at_limit_W = 0;       // upper bound while the current is being limited
    double cout_ripple_mVpp = 0;           // with the chosen Cout, without its ESR, at Uinmin
    double cout_ripple_current_rms_A = 0;  // at Uinmin
    double cout_voltage_min_V = 0;
    double output_voltage_V = 0;       // from the rounded divider, negative in Inverter mode
    double output_voltage_low_V = 0;   // the range over the reference's and the divider's
    double output_voltage_high_V = 0;  // tolerances; low <= high, signed as output_voltage_V
    double ic_supply_voltage_V = 0;    // Vcc to GND at Uinmax; in the Inverter Uinmax + |Uout|
    double ic_power_W = 0;             // the switch at Uinmin, the supply current at Uinmax
    double efficiency = 0;  // at Uinmin, without the losses of the inductor and the capacitors
};

// The highest peak current the switch, the inductor and the diodes carry over the input range,
// and the input voltage at which they carry it. Each carries the inductor current: Ipeak at the
// minimum input voltage, I'peak at the maximum. With a maximum at or above the minimum (every
// design that has ratings) the highest is I'peak, at Uinmax.
struct HighestPeak {
    double current_A = 0;
    double input_V = 0;
    bool atMaximumInput = true;  // I'peak at Uinmax; otherwise Ipeak at Uinmin
};
HighestPeak HighestPeakOf(const PassRecord& record);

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

// The ratings of the converter as built: the parts the builder has in hand in place of their
// series values (the values the window rounds to stay as the design chose them).
RatingsOutcome ComputeRatings(const PassRecord& record, const PartFacts& facts);

}  // namespace ferolan
