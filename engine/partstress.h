#pragma once

// What the part ratings leave out, for the built converter at full load: the input capacitor
// (a value for a stated input ripple, and its ripple current), the power of each diode, of
// Step-Up/Down's PNP and of its Rb and Rbe, and the drive current that Rsc carries beside the
// inductor current in Step-Up/Down. Each figure is the higher of the lowest and the highest
// input voltage.

#include "engine/builtconverter.h"

namespace ferolan {

// The input ripple the input capacitor is chosen for: 1 % of the lowest input voltage, small
// enough that the MC34063's supply and the source see a steady voltage.
inline constexpr double kInputRippleShare = 0.01;

struct PartStress {
    double input_ripple_Vpp = 0;
    // The input capacitor supplies the part of the input current above its mean: in Step-Up the
    // inductor current's triangle, as Cout does in Step-Down (ΔQ = ΔI × T / 8); in the others a
    // whole on-time's pulse, which the source does not follow.
    double input_capacitor_F = 0;
    double input_capacitor_ripple_A = 0;  // rms
    double diode_power_W = 0;             // each diode
    double transistor_power_W = 0;        // Step-Up/Down's PNP
    double rb_power_W = 0;
    double rbe_power_W = 0;
    double rsc_drive_current_A = 0;  // Step-Up/Down: the PNP's drive through Rb, also in Rsc
    double rsc_power_W = 0;          // with the drive current
};

PartStress StressOf(const BuiltConverter& converter);

}  // namespace ferolan
