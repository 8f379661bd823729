#include "engine/ratings.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/extended.h"
#include "engine/mc34063.h"
#include "engine/partsinhand.h"
#include "engine/ratingschecks.h"
#include "engine/ratingskeys.h"
#include "engine/topology.h"
#include "engine/units.h"
#include "series/seriestables.h"

namespace ferolan {

namespace {

using R = Ratings;

using namespace mc34063;

constexpr int kStepDownRippleDivisor = 8;  // as in the Step-Down Cout equation

constexpr std::string_view kPeriodStep = "T = ton + toff";
constexpr std::string_view kDutyStep = "D = ton / T";

// What the rating equations read: the pass's records, and the period and duty cycle of the
// model, stored as doubles like every quantity a later step uses.
struct Design {
    TConverterMode topology;
    const TDesignInput& in;
    const TDesignResult& d;
    double period = 0;  // T
    double duty = 0;    // D
    double tolerance;   // of the divider's series, a fraction
    HighestPeak peak;   // of switch, inductor and diodes over the input range
};

// --- Arithmetic the engine's Extended does not have -------------------------------------

// √x. A negative x has no real root: the fault "kein Zahlenwert", never a NaN. The equations
// below take roots of D/3, (1 - D)/3 and 3 only, with 0 < D <= 1 for any design that has
// ratings, and of a difference held at 0 or above; the guard is for records that break this.
Extended Root(Extended x) {
    if (x.faulted()) return x;
    if (x.value() < 0) return Extended::Faulted(FaultCause::noNumber);
    return Extended(std::sqrt(x.value()));
}

Extended Larger(Extended a, Extended b) {
    if (a.faulted()) return a;
    if (b.faulted()) return b;
    return a.value() >= b.value() ? a : b;
}

Extended NotBelowZero(Extended x) {
    return Larger(x, 0.0L);
}

Extended Squared(Extended x) {
    return x * x;
}

Extended OutputCurrent(const Design& x) {
    return Extended(x.in.current) / kMilli;
}

// The model's switch current is a ramp from 0 to Ipeak during ton; its diode current the ramp
// back during toff. Each has the mean Ipeak × share / 2 and the rms value Ipeak × √(share / 3).
Extended RampMean(Extended peak, Extended share) {
    return peak * share / 2;
}

Extended RampRms(Extended peak, Extended share) {
    return peak * Root(share / 3);
}

// --- The switch -------------------------------------------------------------------------

// The peaks: the highest over the input range, in every topology at the input that sets it.
Extended SwitchPeak(const Design& x, const R&) {
    return x.peak.current_A;
}

// At the minimum input voltage: the peak the design needs to deliver the full output current.
Extended SwitchPeakAtVinMin(const Design& x, const R&) {
    return x.d.cpeak;
}

Extended PeakInput(const Design& x, const R&) {
    return x.peak.input_V;
}

// The mean and rms currents are the shape's at the minimum input voltage.
Extended SwitchAverage(const Design& x, const R&) {
    return RampMean(x.d.cpeak, x.duty);
}

Extended SwitchRms(const Design& x, const R&) {
    return RampRms(x.d.cpeak, x.duty);
}

// The blocking voltages are taken at the maximum input voltage, where they are highest.
// While the switch is off, the inductor's free end flies to the output plus the diode's
// forward voltage (Step-Up, and Step-Up/Down at D2); in Step-Down the emitter goes to -Uf
// with the collector at the input, in the Inverter to Uout - Uf.
Extended SwitchOffVoltage(const Design& x, const R&) {
    const TDesignInput& in = x.in;
    switch (x.topology) {
        case cmStepDown:
            return Extended(in.ui_max) + in.uf;
        case cmInverter:
            return Extended(in.ui_max) + Abs(Extended(in.ua)) + in.uf;
        case cmStepUp:
        case cmStepUpDown:
            break;
    }
    return Extended(in.ua) + in.uf;
}

// The external PNP of Step-Up/Down: its emitter at the input, its collector held at -Uf by D1.
Extended TransistorOffVoltage(const Design& x, const R&) {
    if (x.topology != cmStepUpDown) return 0.0L;
    return Extended(x.in.ui_max) + x.in.uf;
}

// --- The inductor -----------------------------------------------------------------------

// The switch's current while it is on, and the diodes' while it is off: the same peak.
Extended InductorPeak(const Design&, const R& r) {
    return r.switch_peak_A;
}

// At the minimum input voltage: the ramp up and the ramp down together make one triangle from
// 0 to Ipeak over T.
Extended InductorRms(const Design& x, const R&) {
    return x.d.cpeak / Root(3.0L);
}

// The MC34063 ends the on-time when the voltage across Rsc reaches its sense threshold, which
// the data sheet gives as a spread. (The design equation takes 0.33 V for Rsc; the chip's
// typical threshold is 0.3 V.)
Extended CurrentLimitAt(long double threshold, const Design& x) {
    return threshold / Extended(x.d.e_rsc);
}

Extended CurrentLimit(const Design& x, const R&) {
    return CurrentLimitAt(kCurrentSense.typical, x);
}

Extended CurrentLimitLow(const Design& x, const R&) {
    return CurrentLimitAt(kCurrentSense.min, x);
}

Extended CurrentLimitHigh(const Design& x, const R&) {
    return CurrentLimitAt(kCurrentSense.max, x);
}

// In overload or at start-up a chip at the high end of the threshold's spread lets the current
// rise to the highest limit; in normal running the inductor reaches its peak, which lies above
// that limit when Rsc was rounded up. It must not saturate at either.
Extended InductorSaturation(const Design&, const R& r) {
    return Larger(r.current_limit_high_A, r.inductor_peak_A);
}

// --- The diodes (each of the two in Step-Up/Down carries the same current) ---------------

// A diode takes over the inductor current at the end of the on-time, at its peak.
Extended DiodePeak(const Design&, const R& r) {
    return r.inductor_peak_A;
}

Extended DiodeAverage(const Design& x, const R&) {
    return RampMean(x.d.cpeak, 1 - Extended(x.duty));
}

Extended DiodeRms(const Design& x, const R&) {
    return RampRms(x.d.cpeak, 1 - Extended(x.duty));
}

// Step-Up/Down: D1 blocks the input while the PNP conducts, D2 the output while the MC34063's
// switch conducts.
Extended DiodeD1Reverse(const Design& x, const R&) {
    if (x.topology != cmStepUpDown) return 0.0L;
    return x.in.ui_max;
}

Extended DiodeD2Reverse(const Design& x, const R&) {
    if (x.topology != cmStepUpDown) return 0.0L;
    return x.in.ua;
}

Extended DiodeReverse(const Design& x, const R& r) {
    const TDesignInput& in = x.in;
    switch (x.topology) {
        case cmStepDown:
            return in.ui_max;
        case cmStepUp:
            return in.ua;
        case cmInverter:
            return Extended(in.ui_max) + Abs(Extended(in.ua));
        case cmStepUpDown:
            break;
    }
    return Larger(r.diode_d1_reverse_V, r.diode_d2_reverse_V);
}

// --- The sense resistor -----------------------------------------------------------------

// Rsc lies in the switch's path, except in Step-Up: there it sits between the input and the
// inductor and carries the inductor current while the diode conducts too. At the minimum input
// voltage, as the rms currents.
Extended RscPower(const Design& x, const R& r) {
    const double rms = x.topology == cmStepUp ? r.inductor_rms_A : r.switch_rms_A;
    return Squared(rms) * x.d.e_rsc;
}

// While the MC34063 limits the current, Rsc holds at most the sense threshold, whose highest
// value the data sheet gives: an upper bound for any chip.
Extended RscPowerAtLimit(const Design& x, const R&) {
    return Squared(Extended(kCurrentSense.max)) / x.d.e_rsc;
}

// --- The output capacitor (before its ESR) ----------------------------------------------

Extended CoutRipple(const Design& x, const R&) {
    if (x.topology == cmStepDown) {
        return kMilli * (Extended(x.d.cpeak) * x.period / (kStepDownRippleDivisor * x.d.e_cout));
    }
    return kMilli * (OutputCurrent(x) * x.d.ton / x.d.e_cout);
}

// Step-Down: the inductor's triangle less its mean. Otherwise the capacitor takes the diode
// current less the output current, Irms² = Idiode,rms² - Iout². That difference is positive
// in the model (the diode's mean is Iout); it is held at 0 so that rounding cannot make it a
// root of a negative number.
Extended CoutRippleCurrent(const Design& x, const R& r) {
    if (x.topology == cmStepDown) return x.d.cpeak / (2 * Root(3.0L));
    return Root(NotBelowZero(Squared(r.diode_rms_A) - Squared(OutputCurrent(x))));
}

Extended CoutVoltageMin(const Design& x, const R&) {
    return Abs(Extended(x.in.ua));
}

// --- The output voltage the rounded divider gives ---------------------------------------

// Negative in the Inverter, whose divider sets the magnitude of its negative output.
Extended OutputSign(const Design& x) {
    return x.topology == cmInverter ? -1.0L : 1.0L;
}

Extended DividerOutput(Extended reference, Extended r1, Extended r2) {
    return reference * (1 + r2 / r1);
}

Extended OutputVoltage(const Design& x, const R&) {
    return OutputSign(x) * DividerOutput(kReference, x.d.e_r1, x.d.e_r2);
}

// The worst combinations: the lowest reference with R2 at its low and R1 at its high
// tolerance, and the other way round.
Extended OutputMagnitudeLow(const Design& x) {
    const Extended t = x.tolerance;
    return DividerOutput(kReferenceLow, x.d.e_r1 * (1 + t), x.d.e_r2 * (1 - t));
}

Extended OutputMagnitudeHigh(const Design& x) {
    const Extended t = x.tolerance;
    return DividerOutput(kReferenceHigh, x.d.e_r1 * (1 - t), x.d.e_r2 * (1 + t));
}

Extended OutputVoltageLow(const Design& x, const R&) {
    if (x.topology == cmInverter) return OutputSign(x) * OutputMagnitudeHigh(x);
    return OutputMagnitudeLow(x);
}

Extended OutputVoltageHigh(const Design& x, const R&) {
    if (x.topology == cmInverter) return OutputSign(x) * OutputMagnitudeLow(x);
    return OutputMagnitudeHigh(x);
}

// --- The MC34063 and the losses ---------------------------------------------------------

// The voltage from Vcc to GND at the input voltage `uin`: the input voltage itself, except in
// the Inverter, whose GND pin sits on the negative output, so that the IC carries Uin + |Uout|.
Extended IcSupply(TConverterMode topology, Extended uin, Extended uout) {
    if (topology == cmInverter) return uin + Abs(uout);
    return uin;
}

Extended IcSupplyVoltage(const Design& x, const R&) {
    return IcSupply(x.topology, x.in.ui_max, x.in.ua);
}

Extended IcPower(const Design& x, const R& r) {
    return Extended(x.in.usat) * r.switch_avg_A +
           Extended(r.ic_supply_voltage_V) * kSupplyCurrent.max;
}

// Step-Up/Down has two switches and two diodes in the current path, and drives the PNP's base
// with Ib + Ibe while it conducts.
Extended Efficiency(const Design& x, const R& r) {
    const TDesignInput& in = x.in;
    const int paths = x.topology == cmStepUpDown ? 2 : 1;
    Extended losses = paths * Extended(in.usat) * r.switch_avg_A +
                      paths * Extended(in.uf) * r.diode_avg_A + r.rsc_power_W +
                      IcSupply(x.topology, in.ui_min, in.ua) * kSupplyCurrent.max;
    if (x.topology == cmStepUpDown) {
        losses = losses + Extended(in.ui_min) * (Extended(x.d.ib) + x.d.ibe) * x.duty;
    }
    const Extended output = Abs(Extended(in.ua)) * OutputCurrent(x);
    return output / (output + losses);
}

// --- The order of computation -----------------------------------------------------------

using Equation = Extended (*)(const Design&, const R&);

struct RatingEquation {
    double R::*member;
    Equation equation;
};

// In an order in which each equation finds the figures it reads already stored.
// clang-format off
constexpr std::array kEquations = std::to_array<RatingEquation>({
    {&R::switch_peak_A, SwitchPeak},
    {&R::switch_peak_at_vin_min_A, SwitchPeakAtVinMin},
    {&R::peak_input_V, PeakInput},
    {&R::switch_avg_A, SwitchAverage},
    {&R::switch_rms_A, SwitchRms},
    {&R::switch_off_voltage_V, SwitchOffVoltage},
    {&R::transistor_off_voltage_V, TransistorOffVoltage},
    {&R::inductor_peak_A, InductorPeak},
    {&R::inductor_rms_A, InductorRms},
    {&R::current_limit_A, CurrentLimit},
    {&R::current_limit_low_A, CurrentLimitLow},
    {&R::current_limit_high_A, CurrentLimitHigh},
    {&R::inductor_saturation_A, InductorSaturation},
    {&R::diode_peak_A, DiodePeak},
    {&R::diode_avg_A, DiodeAverage},
    {&R::diode_rms_A, DiodeRms},
    {&R::diode_d1_reverse_V, DiodeD1Reverse},
    {&R::diode_d2_reverse_V, DiodeD2Reverse},
    {&R::diode_reverse_V, DiodeReverse},
    {&R::rsc_power_W, RscPower},
    {&R::rsc_power_at_limit_W, RscPowerAtLimit},
    {&R::cout_ripple_mVpp, CoutRipple},
    {&R::cout_ripple_current_rms_A, CoutRippleCurrent},
    {&R::cout_voltage_min_V, CoutVoltageMin},
    {&R::output_voltage_V, OutputVoltage},
    {&R::output_voltage_low_V, OutputVoltageLow},
    {&R::output_voltage_high_V, OutputVoltageHigh},
    {&R::ic_supply_voltage_V, IcSupplyVoltage},
    {&R::ic_power_W, IcPower},
    {&R::efficiency, Efficiency},
});
// clang-format on

static_assert(kEquations.size() * sizeof(double) == sizeof(Ratings),
              "every figure of Ratings has its equation");

// Each figure is stored as a double before a later equation reads it; the first that meets a
// fault ends the computation, named by its key.
Fault SolveRatings(const PassRecord& record, double tolerance, Ratings& ratings) {
    const TDesignResult& d = record.result;
    Design design{Topology(record.input.mode), record.input, d, 0, 0, tolerance,
                  HighestPeakOf(record)};
    if (Fault f = Store(kPeriodStep, Extended(d.ton) + d.toff, design.period)) return f;
    if (Fault f = Store(kDutyStep, d.ton / Extended(design.period), design.duty)) return f;
    for (const RatingEquation& e : kEquations) {
        if (Fault f = Store(KeyOf(e.member), e.equation(design, ratings), ratings.*e.member)) {
            return f;
        }
    }
    return std::nullopt;
}

}  // namespace

HighestPeak HighestPeakOf(const PassRecord& record) {
    const TDesignResult& d = record.result;
    if (d.ipeak2 >= d.cpeak) return {d.ipeak2, record.input.ui_max, true};
    return {d.cpeak, record.input.ui_min, false};
}

RatingsOutcome ComputeRatings(const PassRecord& record) {
    RatingsOutcome outcome;
    if ((outcome.reason = WhyNoRatings(record))) return outcome;
    const std::optional<double> tolerance = SeriesTolerance(record.input.div_series);
    if (!tolerance) {
        outcome.reason = Sentence{ratingtexts::kNoDividerSeries, {}};
        return outcome;
    }
    Ratings ratings;
    if (Fault f = SolveRatings(record, *tolerance, ratings)) {
        outcome.reason = FaultReason(*f);
        return outcome;
    }
    outcome.warnings = Warnings(record, ratings);
    outcome.ratings = ratings;
    return outcome;
}

RatingsOutcome ComputeRatings(const PassRecord& record, const PartFacts& facts) {
    return ComputeRatings(WithPartsInHand(record, facts));
}

}  // namespace ferolan
