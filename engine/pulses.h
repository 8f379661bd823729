#pragma once

// How a built converter runs: the MC34063 as the data sheet describes it. Each pulse begins
// when the oscillator starts charging Ct; the switch stays on until Ct reaches its upper
// threshold (the longest on-time, Ct × swing / charge current) or until the voltage across Rsc
// reaches the sense threshold, whichever comes first; then Ct discharges (the off-time, the
// longest on-time over the discharge-to-charge ratio) and the next pulse may begin. The
// comparator only decides whether a pulse begins: a light load skips pulses.
//
// At full load pulses follow each other. When the inductor current falls to zero within the
// off-time, each pulse is a triangle from 0 (the design equations' shape). When it cannot, the
// current rises from pulse to pulse until the current limit ends each on-time, and it runs
// continuously between a valley and the limit, falling during the oscillator's off-time. The
// shape of a full-load pulse stands for every pulse; a lighter load runs fewer of them.
//
// In Step-Up and Step-Up/Down, Rsc also carries the drive current that leaves the pin 7 node
// (through the Step-Up's R into pin 8, through Step-Up/Down's Rb); the inductor's current limit
// is the sense threshold over Rsc less that current.

#include "engine/builtconverter.h"
#include "engine/spread.h"

namespace ferolan {

// The oscillator with a draw's Ct and currents.
struct Oscillator {
    double on_s = 0;   // the longest on-time, Ct's charging ramp
    double off_s = 0;  // Ct's discharge
    double frequency_Hz() const { return 1 / (on_s + off_s); }
};
Oscillator OscillatorOf(const Draw& draw);

// The output voltage the divider and the reference set, signed as the design's output.
double OutputVoltage(const BuiltConverter& converter, const Draw& draw);

// One pulse at the input voltage `vin`. A pulse has peak 0 (and delivers nothing) when the
// inductor would see no voltage to rise or fall with.
struct Pulse {
    double input_V = 0;
    double on_V = 0;               // across L while the switch is on
    double off_V = 0;              // across L while the diode conducts
    double drive_A = 0;            // through Rsc beside the inductor current while the switch is on
    double limit_A = 0;            // the inductor current at which the MC34063 ends the on-time
    double valley_A = 0;           // the inductor current as the switch turns on
    double peak_A = 0;             // and as it turns off
    double end_A = 0;              // as the diode stops conducting or the next pulse begins
    double on_s = 0;               // the inductor current's rise
    double off_s = 0;              // and its fall, while the diode conducts
    double charge_C = 0;           // carried to the output by one pulse
    double shortest_period_s = 0;  // from one pulse to the next, back to back

    // The highest output current pulses back to back give.
    double HighestOutput_A() const;
};
Pulse PulseAt(const BuiltConverter& converter, const Draw& draw, double vin);

// The mean and mean-square currents while the converter delivers `output_A` with pulses like
// `pulse`, at the pulse rate that carries it. An output above the pulses' highest is not
// delivered: the currents are those of pulses back to back.
struct Currents {
    bool delivered = false;
    double output_A = 0;  // the output current really carried
    double on_share = 0;  // the share of time the switch is on
    double switch_avg_A = 0;
    double switch_ms_A2 = 0;  // mean square
    double diode_avg_A = 0;
    double diode_ms_A2 = 0;
    double inductor_ms_A2 = 0;
    double cout_ms_A2 = 0;
    double input_avg_A = 0;  // through Rsc: the input current but for the IC's own
    double input_ms_A2 = 0;
};
Currents CurrentsAt(const BuiltConverter& converter, const Pulse& pulse, double output_A);

// The voltage from Vcc to GND of the MC34063 at an input voltage: the Inverter's GND sits on
// the negative output.
double IcSupplyVoltage(const BuiltConverter& converter, double vin, double output_V);

}  // namespace ferolan
