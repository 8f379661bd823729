#include "engine/pulses.h"

#include <algorithm>
#include <cmath>

#include "engine/driverresistor.h"
#include "engine/topology.h"

namespace ferolan {

namespace {

// The voltages across the inductor, as the design equations' topology table has them (the
// drops across Rsc and the inductor's resistance left out), with the draw's saturation and
// output voltage. Step-Up/Down has two switches and two diodes in the current path.
double OnVoltage(const BuiltConverter& c, double usat, double vout, double vin) {
    switch (c.topology) {
        case cmStepDown:
            return vin - usat - vout;
        case cmStepUp:
        case cmInverter:
            return vin - usat;
        case cmStepUpDown:
            break;
    }
    return vin - 2 * usat;
}

double OffVoltage(const BuiltConverter& c, double vout, double vin) {
    switch (c.topology) {
        case cmStepDown:
        case cmInverter:
            return vout + c.diode_V;
        case cmStepUp:
            return vout + c.diode_V - vin;
        case cmStepUpDown:
            break;
    }
    return vout + 2 * c.diode_V;
}

// The current the drive draws through Rsc while the switch is on: the Step-Up's R from the
// pin 7 node to pin 8 (which sits kDriverVoltage above pin 2), Step-Up/Down's Rb from the PNP's
// base (a base-emitter voltage below the pin 7 node) to pin 8, which the design takes a
// saturation voltage above ground. Rsc's own drop is left out: the current is an upper bound.
double DriveCurrent(const BuiltConverter& c, double usat, double vin) {
    if (c.topology == cmStepUp) return std::max(0.0, (vin - kDriverVoltage) / c.r.value);
    if (c.topology == cmStepUpDown) {
        return std::max(0.0, (vin - usat - double(kBaseEmitterVoltage)) / c.rb.value);
    }
    return 0;
}

// A current ramp from a to b over t carries the charge (a + b) / 2 × t, and the integral of
// its square is (a² + ab + b²) / 3 × t.
double RampCharge(double a, double b, double t) {
    return (a + b) / 2 * t;
}

double RampSquare(double a, double b, double t) {
    return (a * a + a * b + b * b) / 3 * t;
}

}  // namespace

Oscillator OscillatorOf(const Draw& x) {
    Oscillator o;
    o.on_s =
        At(x, Spreading::Ct) * double(mc34063::kOscillatorSwing) / At(x, Spreading::ChargeCurrent);
    o.off_s = o.on_s / At(x, Spreading::DischargeRatio);
    return o;
}

double OutputVoltage(const BuiltConverter& c, const Draw& x) {
    const double magnitude =
        At(x, Spreading::Reference) * (1 + At(x, Spreading::R2) / At(x, Spreading::R1));
    return c.topology == cmInverter ? -magnitude : magnitude;
}

double Pulse::HighestOutput_A() const {
    return shortest_period_s > 0 ? charge_C / shortest_period_s : 0;
}

Pulse PulseAt(const BuiltConverter& c, const Draw& x, double vin) {
    const double usat = At(x, Spreading::Saturation);
    const double vout = std::fabs(OutputVoltage(c, x));
    const double inductance = At(x, Spreading::L);
    const Oscillator oscillator = OscillatorOf(x);
    Pulse p;
    p.input_V = vin;
    p.on_V = OnVoltage(c, usat, vout, vin);
    p.off_V = OffVoltage(c, vout, vin);
    p.drive_A = DriveCurrent(c, usat, vin);
    p.limit_A = At(x, Spreading::SenseThreshold) / At(x, Spreading::Rsc) - p.drive_A;
    if (!(p.on_V > 0) || !(p.off_V > 0) || !(p.limit_A > 0)) return p;
    // How far the current can rise in the longest on-time, and fall in the off-time.
    const double rise = p.on_V * oscillator.on_s / inductance;
    const double fall = p.off_V * oscillator.off_s / inductance;
    if (rise < fall) {
        // Each pulse starts from zero: the current cannot build up from pulse to pulse.
        p.peak_A = std::min(rise, p.limit_A);
    } else {
        // It builds up until the limit ends each on-time.
        p.peak_A = p.limit_A;
        p.valley_A = std::max(0.0, p.limit_A - fall);
    }
    p.on_s = inductance * (p.peak_A - p.valley_A) / p.on_V;
    if (p.valley_A > 0) {
        p.off_s = oscillator.off_s;
        p.end_A = p.valley_A;
    } else {
        p.off_s = inductance * p.peak_A / p.off_V;
    }
    // Step-Down: the inductor feeds the output during the whole pulse; the others only while
    // the diode conducts.
    const double rising = (p.valley_A + p.peak_A) / 2 * p.on_s;
    const double falling = (p.peak_A + p.end_A) / 2 * p.off_s;
    p.charge_C = c.topology == cmStepDown ? rising + falling : falling;
    p.shortest_period_s = p.on_s + oscillator.off_s;
    return p;
}

Currents CurrentsAt(const BuiltConverter& c, const Pulse& p, double output_A) {
    Currents k;
    const double highest = p.HighestOutput_A();
    k.delivered = output_A <= highest * (1 + 1e-12);
    k.output_A = std::min(output_A, highest);
    if (!(p.charge_C > 0)) return k;
    const double rate = k.output_A / p.charge_C;  // pulses per second
    k.on_share = rate * p.on_s;
    k.switch_avg_A = rate * RampCharge(p.valley_A, p.peak_A, p.on_s);
    k.switch_ms_A2 = rate * RampSquare(p.valley_A, p.peak_A, p.on_s);
    k.diode_avg_A = rate * RampCharge(p.peak_A, p.end_A, p.off_s);
    k.diode_ms_A2 = rate * RampSquare(p.peak_A, p.end_A, p.off_s);
    k.inductor_ms_A2 = k.switch_ms_A2 + k.diode_ms_A2;
    // Cout takes what the inductor (Step-Down) or the diode delivers less the steady output.
    const double delivered_ms = c.topology == cmStepDown ? k.inductor_ms_A2 : k.diode_ms_A2;
    k.cout_ms_A2 = std::max(0.0, delivered_ms - k.output_A * k.output_A);
    // Rsc lies in the input's path: with the inductor in the Step-Up, with the switch in the
    // others, and with the drive current while the switch is on.
    const bool inductorPath = c.topology == cmStepUp;
    const double avg = inductorPath ? k.switch_avg_A + k.diode_avg_A : k.switch_avg_A;
    const double ms = inductorPath ? k.inductor_ms_A2 : k.switch_ms_A2;
    k.input_avg_A = avg + p.drive_A * k.on_share;
    k.input_ms_A2 = ms + 2 * p.drive_A * k.switch_avg_A + p.drive_A * p.drive_A * k.on_share;
    return k;
}

double IcSupplyVoltage(const BuiltConverter& c, double vin, double output_V) {
    return c.topology == cmInverter ? vin + std::fabs(output_V) : vin;
}

}  // namespace ferolan
