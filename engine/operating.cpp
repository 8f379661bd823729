#include "engine/operating.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/checks.h"
#include "engine/losses.h"
#include "engine/mc34063.h"
#include "engine/pulses.h"
#include "engine/units.h"

namespace ferolan {

namespace {

constexpr int kStepDownRippleDivisor = 8;  // as in the Step-Down Cout equation

// The switch's voltage while off, at the highest input voltage, as the part ratings have it.
double SwitchOffVoltage(const BuiltConverter& c, double vout) {
    switch (c.topology) {
        case cmStepDown:
            return c.vin_max_V + c.diode_V;
        case cmInverter:
            return c.vin_max_V + std::fabs(vout) + c.diode_V;
        case cmStepUp:
        case cmStepUpDown:
            break;
    }
    return std::fabs(vout) + c.diode_V;
}

// Cout's share: Step-Down the inductor current's swing about its mean, ΔI × T / (8 Cout) over
// the pulse's length; the others carry the output from Cout while the switch is on. The ESR's
// share: the current step Cout takes, the swing in Step-Down, the whole peak in the others.
double Ripple(const BuiltConverter& c, const Draw& x, const Pulse& highest) {
    const double cout = At(x, Spreading::Cout);
    if (c.topology == cmStepDown) {
        const double swing = highest.peak_A - highest.valley_A;
        const double length = std::max(highest.on_s + highest.off_s, highest.shortest_period_s);
        return swing * length / (kStepDownRippleDivisor * cout) + c.cout_esr_Ohm * swing;
    }
    return c.output_current_A * highest.on_s / cout + c.cout_esr_Ohm * highest.peak_A;
}

}  // namespace

Operating Operate(const BuiltConverter& c, const Draw& x) {
    Operating o;
    const Oscillator oscillator = OscillatorOf(x);
    o.frequency_Hz = oscillator.frequency_Hz();
    o.on_time_s = oscillator.on_s;
    o.off_time_s = oscillator.off_s;
    o.ton_toff = At(x, Spreading::DischargeRatio);
    o.output_voltage_V = OutputVoltage(c, x);

    const Pulse low = PulseAt(c, x, c.vin_min_V);
    const Pulse high = PulseAt(c, x, c.vin_max_V);
    // Without a voltage to rise with, the switch would have to stay on for good.
    const bool rises = low.on_V > 0;
    o.needed_ton_toff = rises ? low.off_V / low.on_V : std::numeric_limits<double>::max();
    o.duty_cycle = rises ? low.off_V / (low.off_V + low.on_V) : 1;

    o.current_limit_A = low.limit_A;
    o.peak_at_vin_min_A = low.peak_A;
    o.switch_peak_A = std::max(low.peak_A, high.peak_A);
    o.inductor_max_A = std::max(o.switch_peak_A, o.current_limit_A);
    o.output_current_max_A = std::min(low.HighestOutput_A(), high.HighestOutput_A());
    o.ripple_Vpp = Ripple(c, x, high.peak_A >= low.peak_A ? high : low);

    o.ic_power_W = std::max(LossesAt(c, x, c.vin_min_V, c.output_current_A).Ic_W(),
                            LossesAt(c, x, c.vin_max_V, c.output_current_A).Ic_W());
    o.junction_C = c.ambient_max_C + o.ic_power_W * c.thermal_resistance_C_per_W;
    o.supply_voltage_V = IcSupplyVoltage(c, c.vin_max_V, o.output_voltage_V);
    o.switch_off_voltage_V = SwitchOffVoltage(c, o.output_voltage_V);
    return o;
}

bool MeetsChecks(const BuiltConverter& c, const Operating& o) {
    return o.duty_cycle <= double(kMaxDutyCycle) &&
           o.switch_peak_A <= double(mc34063::kMaxSwitchCurrent) &&
           o.current_limit_A <= double(mc34063::kMaxSwitchCurrent) &&
           o.output_current_max_A >= c.output_current_A && o.ripple_Vpp <= c.ripple_request_V &&
           o.junction_C <= double(mc34063::kMaxJunction) &&
           o.supply_voltage_V <= double(mc34063::kMaxVoltage) &&
           o.switch_off_voltage_V <= double(mc34063::kMaxVoltage);
}

}  // namespace ferolan
