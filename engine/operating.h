#pragma once

// The figures of one built converter (a draw of its parts and its MC34063) that the as-built
// column, the worst case and the Monte Carlo show and check.

#include "engine/builtconverter.h"
#include "engine/spread.h"

namespace ferolan {

struct Operating {
    // The oscillator.
    double frequency_Hz = 0;
    double on_time_s = 0;  // the longest on-time
    double off_time_s = 0;
    double ton_toff = 0;  // the oscillator's, the discharge-to-charge ratio
    // What the design needs at the lowest input voltage with this draw's voltages: the ratio
    // and duty cycle of the design equations.
    double needed_ton_toff = 0;
    double duty_cycle = 0;
    // The currents.
    double current_limit_A = 0;       // of the inductor current, at the lowest input voltage
    double peak_at_vin_min_A = 0;     // each pulse's peak at the lowest input voltage
    double switch_peak_A = 0;         // the highest peak in running over the input range
    double inductor_max_A = 0;        // the highest the inductor carries, the limit included
    double output_current_max_A = 0;  // the most it carries, at the input where that is least
    // The output.
    double output_voltage_V = 0;  // signed
    double ripple_Vpp = 0;        // Cout's charge and its ESR at the highest peak
    // The MC34063 at full load, at the input voltage where it dissipates most, and at the
    // highest ambient temperature.
    double ic_power_W = 0;
    double junction_C = 0;
    double supply_voltage_V = 0;  // Vcc to GND at the highest input voltage
    double switch_off_voltage_V = 0;
};

Operating Operate(const BuiltConverter& converter, const Draw& draw);

// The limits the checks hold the figures to.
inline constexpr double kJunctionWarning = 125;  // °C: above it the report warns

// Whether a converter with these figures meets the design's checks: the duty cycle at most
// 0.857, the switch's peak and the current limit at most 1.5 A, the output current asked for
// carried over the whole input range, the ripple at most the ripple asked for,
// the junction at most 150 °C, supply and switch at most 40 V.
bool MeetsChecks(const BuiltConverter& converter, const Operating& figures);

}  // namespace ferolan
