#include "engine/partstress.h"

#include <algorithm>
#include <cmath>

#include "engine/losses.h"
#include "engine/pulses.h"

namespace ferolan {

namespace {

constexpr int kTriangleChargeDivisor = 8;  // ΔQ = ΔI × T / 8 for a triangle about its mean

double InputCapacitor(const BuiltConverter& c, const Pulse& p, double ripple) {
    if (c.topology == cmStepUp) {
        return (p.peak_A - p.valley_A) * p.shortest_period_s / kTriangleChargeDivisor / ripple;
    }
    return (p.valley_A + p.peak_A) / 2 * p.on_s / ripple;
}

}  // namespace

PartStress StressOf(const BuiltConverter& c) {
    const Draw typical = TypicalDraw(RangesOf(c));
    PartStress s;
    s.input_ripple_Vpp = kInputRippleShare * c.vin_min_V;
    const int diodes = c.topology == cmStepUpDown ? 2 : 1;
    for (const double vin : {c.vin_min_V, c.vin_max_V}) {
        const Pulse p = PulseAt(c, typical, vin);
        const Currents k = CurrentsAt(c, p, c.output_current_A);
        const Losses l = LossesAt(c, typical, vin, c.output_current_A);
        const auto higher = [](double& figure, double x) { figure = std::max(figure, x); };
        higher(s.input_capacitor_F, InputCapacitor(c, p, s.input_ripple_Vpp));
        higher(s.input_capacitor_ripple_A,
               std::sqrt(std::max(0.0, k.input_ms_A2 - k.input_avg_A * k.input_avg_A)));
        higher(s.diode_power_W, l.of(LossPart::Diodes) / diodes);
        higher(s.transistor_power_W, l.of(LossPart::Transistor));
        higher(s.rb_power_W, l.of(LossPart::Rb));
        higher(s.rbe_power_W, l.of(LossPart::Rbe));
        if (c.topology == cmStepUpDown) higher(s.rsc_drive_current_A, p.drive_A);
        higher(s.rsc_power_W, l.of(LossPart::Rsc));
    }
    return s;
}

}  // namespace ferolan
