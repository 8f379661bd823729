#include "engine/topology.h"

#include <string_view>

#include "engine/extended.h"
#include "engine/mc34063.h"
#include "engine/steps.h"
#include "engine/units.h"

namespace ferolan {

namespace {

constexpr int kPeakPerOutputCurrent = 2;  // the switch peak current is twice Iout (Step-Down)
constexpr int kCtPerTon = 4;              // Ct = 4 × ton / 100000: 4·10⁻⁵ F per second of ton
constexpr int kCtPerTonScale = 100000;
constexpr int kStepDownCoutDivisor = 8;
constexpr int kRbePerHfe = 10;  // Ω·A: Rbe = 10 × hfe / Ipeak

// --- The topology table ------------------------------------------------------------------

// The voltage across the inductor while the switch is on, at the input voltage `uin`.
// Step-Up/Down has two switches in the current path, hence 2 × Usat.
Extended OnVoltage(TConverterMode topology, Extended uin, const TDesignInput& in) {
    switch (topology) {
        case cmStepDown:
            return uin - in.usat - in.ua;
        case cmStepUp:
        case cmInverter:
            return uin - in.usat;
        case cmStepUpDown:
            break;
    }
    return uin - 2 * Extended(in.usat);
}

Extended Dmin(TConverterMode topology, const TDesignInput& in) {
    return OnVoltage(topology, in.ui_min, in);
}

Extended Dmax(TConverterMode topology, const TDesignInput& in) {
    return OnVoltage(topology, in.ui_max, in);
}

// The voltage across the inductor while the switch is off. Step-Up/Down has two diodes in the
// current path, hence 2 × Uf; the Inverter works with the magnitude of its negative output.
Extended N(TConverterMode topology, const TDesignInput& in) {
    const Extended uout = in.ua;
    switch (topology) {
        case cmStepDown:
            return uout + in.uf;
        case cmStepUp:
            return uout + in.uf - in.ui_min;
        case cmInverter:
            return Abs(uout) + in.uf;
        case cmStepUpDown:
            break;
    }
    return uout + 2 * Extended(in.uf);
}

struct VoltageSteps {
    std::string_view dmin, dmax, n;
};

VoltageSteps StepsOf(TConverterMode topology) {
    switch (topology) {
        case cmStepDown:
            return {steps::kDminStepDown, steps::kDmaxStepDown, steps::kNStepDown};
        case cmStepUp:
            return {steps::kDminStepUp, steps::kDmaxStepUp, steps::kNStepUp};
        case cmInverter:
            return {steps::kDminInverter, steps::kDmaxInverter, steps::kNInverter};
        case cmStepUpDown:
            break;
    }
    return {steps::kDminStepUpDown, steps::kDmaxStepUpDown, steps::kNStepUpDown};
}

// --- The switching design, from ton/toff to Cout ---------------------------------------

Extended Tratio(Extended n, Extended dmin) {
    return n / dmin;
}

Extended Toff(Extended period, Extended tratio) {
    return period / (tratio + 1);
}

Extended Ton(Extended period, Extended toff) {
    return period - toff;
}

Extended Ct(Extended ton) {
    return kCtPerTon * ton / kCtPerTonScale;
}

// 2 × Iout is doubled in integers; outside Step-Down the peak grows with ton/toff + 1.
Extended Ipeak(TConverterMode topology, int iout, Extended tratio) {
    const Extended doubled = IntegerProduct(kPeakPerOutputCurrent, iout);
    if (topology == cmStepDown) return doubled / kMilli;
    return doubled * (tratio + 1) / kMilli;
}

std::string_view IpeakStep(TConverterMode topology) {
    return topology == cmStepDown ? steps::kIpeakStepDown : steps::kIpeak;
}

Extended Lmin(Extended dmin, Extended ton, Extended ipeak) {
    return dmin * ton / ipeak;
}

// I'peak: the peak the inductor current reaches at the maximum input voltage with the same ton
// and the computed Lmin; it equals Ipeak × Dmax / Dmin.
Extended IpeakAtUinmax(Extended dmax, Extended ton, Extended lmin) {
    return dmax * ton / lmin;
}

Extended Rsc(Extended ipeak2) {
    return mc34063::kSenseThreshold / ipeak2;
}

// Outside Step-Down, Iout / Urip (mA per mV) is in amperes per volt.
Extended Cout(TConverterMode topology, const TDesignInput& in, const TDesignResult& r) {
    if (topology == cmStepDown) {
        return Extended(r.cpeak) * r.period / (kStepDownCoutDivisor * Extended(in.ripple) / kMilli);
    }
    return Extended(in.current) / in.ripple * r.ton;
}

std::string_view CoutStep(TConverterMode topology) {
    return topology == cmStepDown ? steps::kCoutStepDown : steps::kCout;
}

// --- The transistor drive of Step-Up/Down -----------------------------------------------

Extended Ib(Extended ipeak, int hfe) {
    return ipeak / hfe;
}

Extended Rbe(int hfe, Extended ipeak) {
    return IntegerProduct(kRbePerHfe, hfe) / ipeak;
}

// The current through the rounded base-emitter resistor.
Extended Ibe(Extended e_rbe) {
    return kBaseEmitterVoltage / e_rbe;
}

// With the computed (not the rounded) Rsc and the switch peak current (not I'peak). Usat is the
// switch saturation voltage of the topology table.
Extended Rb(const TDesignInput& in, const TDesignResult& r) {
    return (Extended(in.ui_min) - in.usat - Extended(r.rsc) * r.cpeak - kBaseEmitterVoltage) /
           (Extended(r.ib) + r.ibe);
}

Fault SolveDrive(const TDesignInput& in, TDesignResult& r, const DriveStored& stored) {
    const auto store = [&](std::string_view step, Extended x,
                           double TDesignResult::*quantity) -> Fault {
        if (Fault fault = Store(step, x, r.*quantity)) return fault;
        if (stored) stored(quantity);
        return std::nullopt;
    };
    if (Fault f = store(steps::kIb, Ib(r.cpeak, in.thfe), &TDesignResult::ib)) return f;
    if (Fault f = store(steps::kRbe, Rbe(in.thfe, r.cpeak), &TDesignResult::rbe)) return f;
    if (Fault f = store(steps::kERbe, SeriesValue(in.rbe_series, kRbeKind, r.rbe),
                        &TDesignResult::e_rbe)) {
        return f;
    }
    if (Fault f = store(steps::kIbe, Ibe(r.e_rbe), &TDesignResult::ibe)) return f;
    if (Fault f = store(steps::kRb, Rb(in, r), &TDesignResult::rb)) return f;
    return store(steps::kERb, SeriesValue(in.rb_series, kRbKind, r.rb), &TDesignResult::e_rb);
}

}  // namespace

TConverterMode Topology(TConverterMode mode) {
    switch (mode) {
        case cmStepDown:
        case cmStepUp:
        case cmInverter:
            return mode;
        default:
            return cmStepUpDown;
    }
}

bool TopologyValid(const TDesignInput& input) {
    return Dmin(Topology(input.mode), input).value() > 0;
}

Fault SolveTopology(const TDesignInput& in, TDesignResult& r, const DriveStored& stored) {
    const TConverterMode topology = Topology(in.mode);
    const VoltageSteps voltageSteps = StepsOf(topology);
    double dmin = 0;
    double dmax = 0;
    double n = 0;
    if (Fault f = Store(voltageSteps.dmin, Dmin(topology, in), dmin)) return f;
    if (Fault f = Store(voltageSteps.dmax, Dmax(topology, in), dmax)) return f;
    if (Fault f = Store(voltageSteps.n, N(topology, in), n)) return f;

    if (Fault f = Store(steps::kTratio, Tratio(n, dmin), r.tratio)) return f;
    if (Fault f = Store(steps::kToff, Toff(r.period, r.tratio), r.toff)) return f;
    if (Fault f = Store(steps::kTon, Ton(r.period, r.toff), r.ton)) return f;
    if (Fault f = Store(steps::kCt, Ct(r.ton), r.cap)) return f;
    if (Fault f = Store(IpeakStep(topology), Ipeak(topology, in.current, r.tratio), r.cpeak)) {
        return f;
    }
    if (Fault f = Store(steps::kLmin, Lmin(dmin, r.ton, r.cpeak), r.coil)) return f;
    if (Fault f = Store(steps::kIpeak2, IpeakAtUinmax(dmax, r.ton, r.coil), r.ipeak2)) return f;
    if (Fault f = Store(steps::kRsc, Rsc(r.ipeak2), r.rsc)) return f;
    if (Fault f = Store(CoutStep(topology), Cout(topology, in, r), r.cout)) return f;

    if (topology != cmStepUpDown) return std::nullopt;
    return SolveDrive(in, r, stored);
}

}  // namespace ferolan
