#include "engine/builtconverter.h"

#include "engine/driverresistor.h"
#include "engine/mc34063.h"
#include "engine/ratings.h"
#include "engine/ratingstexts.h"
#include "engine/topology.h"
#include "engine/units.h"
#include "series/seriestables.h"

namespace ferolan {

namespace {

// The series value, or the builder's value when one is in hand. A series box without a series
// gives no tolerance; the part then counts as exact.
BuiltPart Choose(const PartFacts& facts, HandPart part, double seriesValue, double tolerance) {
    const std::optional<double>& hand = facts.hand(part);
    return {hand.value_or(seriesValue), tolerance, hand.has_value()};
}

double ToleranceOf(int series) {
    return SeriesTolerance(series).value_or(0);
}

}  // namespace

std::string_view PartUnit(HandPart part) {
    switch (part) {
        case HandPart::Ct:
        case HandPart::Cout:
            return kFarad;
        case HandPart::L:
            return kHenry;
        default:
            return kOhm;
    }
}

bool HasPart(TConverterMode topology, HandPart part) {
    switch (part) {
        case HandPart::Rb:
        case HandPart::Rbe:
            return topology == cmStepUpDown;
        case HandPart::R:
            return topology == cmStepUp;
        default:
            return true;
    }
}

const BuiltPart& PartOf(const BuiltConverter& c, HandPart part) {
    const BuiltPart* parts[kHandPartCount] = {&c.ct, &c.l,  &c.rsc, &c.cout, &c.r1,
                                              &c.r2, &c.rb, &c.rbe, &c.r};
    return *parts[static_cast<int>(part)];
}

double ThermalResistance(Package package) {
    return double(package == Package::Soic8 ? mc34063::kThermalResistanceSo8
                                            : mc34063::kThermalResistanceDip8);
}

BuiltOutcome BuildConverter(const PassRecord& record, const PartFacts& facts) {
    BuiltOutcome outcome;
    const RatingsOutcome ratings = ComputeRatings(record);
    if (!ratings.ratings) {
        outcome.reason = ratings.reason;
        return outcome;
    }
    const TDesignInput& in = record.input;
    const TDesignResult& d = record.result;
    BuiltConverter c;
    c.topology = Topology(in.mode);
    c.vin_min_V = in.ui_min;
    c.vin_max_V = in.ui_max;
    c.output_target_V = in.ua;
    c.output_current_A = double(in.current) / kMilli;
    c.ripple_request_V = double(in.ripple) / kMilli;
    c.diode_V = in.uf;
    c.saturation_V = in.usat;
    c.design = d;
    c.design_efficiency = ratings.ratings->efficiency;
    c.ct = Choose(facts, HandPart::Ct, d.e_cap, facts.tolerance_Ct);
    c.l = Choose(facts, HandPart::L, d.e_coil, facts.tolerance_L);
    c.rsc = Choose(facts, HandPart::Rsc, d.e_rsc, ToleranceOf(in.rsc_series));
    c.cout = Choose(facts, HandPart::Cout, d.e_cout, facts.tolerance_Cout);
    c.r1 = Choose(facts, HandPart::R1, d.e_r1, ToleranceOf(in.div_series));
    c.r2 = Choose(facts, HandPart::R2, d.e_r2, ToleranceOf(in.div_series));
    if (c.topology == cmStepUpDown) {
        c.rb = Choose(facts, HandPart::Rb, d.e_rb, ToleranceOf(in.rb_series));
        c.rbe = Choose(facts, HandPart::Rbe, d.e_rbe, ToleranceOf(in.rbe_series));
    }
    if (c.topology == cmStepUp) {
        const std::optional<DriverResistor> driver = ComputeDriverResistor(record);
        const std::optional<double> tolerance = SeriesTolerance(kDriverResistorSeries);
        c.r = Choose(facts, HandPart::R, driver ? driver->e_r : 0, tolerance.value_or(0));
    }
    c.inductor_resistance_Ohm = facts.inductor_resistance_Ohm;
    c.cout_esr_Ohm = facts.cout_esr_Ohm;
    c.thermal_resistance_C_per_W = ThermalResistance(facts.package);
    c.ambient_min_C = facts.ambient_min_C;
    c.ambient_max_C = facts.ambient_max_C;

    // Every part the converter has must have a value above zero; the Step-Up's driver resistor
    // has none when the input is too low to drive the switch.
    for (int i = 0; i < kHandPartCount; ++i) {
        const HandPart part = HandPart(i);
        const BuiltPart& built = PartOf(c, part);
        if (HasPart(c.topology, part) && !(built.value > 0)) {
            outcome.reason =
                Sentence{ratingtexts::kNotPositive,
                         {std::string(HandPartKey(part)), Figure(built.value, PartUnit(part))}};
            return outcome;
        }
    }
    outcome.converter = c;
    return outcome;
}

}  // namespace ferolan
