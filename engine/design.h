#pragma once

// The records one calculation pass computes on: what it reads and what it finds.

#include <cstdint>

namespace ferolan {

// The converter topology; equal to the Tag of its mode radio button. The window holds it in a
// 16-bit field, and a pass treats every value other than 0, 1 and 2 as cmStepUpDown.
enum TConverterMode : std::int16_t {
    cmStepDown = 0,
    cmStepUp = 1,
    cmInverter = 2,
    cmStepUpDown = 3,  // with an external PNP switching transistor
};

// Inputs of one pass: voltages in volts, everything else as integers in the units of their
// controls (the equations use them so), and the series index of each series box.
struct TDesignInput {
    TConverterMode mode = cmStepDown;
    double ui_min = 0;  // V
    double ui_max = 0;  // V
    double uf = 0;      // V, diode forward voltage
    double usat = 0;    // V, switch saturation voltage
    double ua = 0;      // V, signed output voltage
    int freq = 0;       // kHz
    int current = 0;    // mA
    int ripple = 0;     // mV peak to peak
    int thfe = 0;       // current gain of the external transistor
    int divcur = 0;     // µA through the feedback divider
    int cap_series = 0;
    int coil_series = 0;
    int cout_series = 0;
    int rsc_series = 0;
    int div_series = 0;
    int rbe_series = 0;
    int rb_series = 0;
};

// Quantities of one pass, in SI units. Each is stored as a double before a later step uses it.
struct TDesignResult {
    bool valid = false;  // the topology's validity condition held
    double period = 0;   // s
    double rratio = 0;   // target ratio R2/R1 of the feedback divider
    double tratio = 0;   // ton/toff
    double toff = 0;     // s
    double ton = 0;      // s
    double cap = 0;      // F, timing capacitor Ct
    double cpeak = 0;    // A, switch peak current Ipeak
    double coil = 0;     // H, minimum inductance Lmin
    double ipeak2 = 0;   // A, inductor peak current at the maximum input voltage (I'peak)
    double rsc = 0;      // Ohm, current-sense resistor
    double cout = 0;     // F, output capacitor
    double ib = 0;       // A, base current of the external transistor
    double rbe = 0;      // Ohm
    double e_rbe = 0;    // Ohm, rbe rounded to its series
    double ibe = 0;      // A, current through the rounded base-emitter resistor
    double rb = 0;       // Ohm
    double e_rb = 0;     // Ohm, rb rounded up to its series
    double duty = 0;     // ton / (ton + toff)
    double r1 = 0;       // Ohm
    double e_r1 = 0;     // Ohm
    double r2 = 0;       // Ohm, from the rounded R1
    double e_r2 = 0;     // Ohm
    double error = 0;    // %, deviation of the rounded ratio from rratio
    double e_cap = 0;
    double e_coil = 0;
    double e_cout = 0;
    double e_rsc = 0;
};

}  // namespace ferolan
