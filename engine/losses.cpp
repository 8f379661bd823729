#include "engine/losses.h"

#include <cmath>
#include <numeric>

#include "engine/driverresistor.h"
#include "engine/topology.h"
#include "engine/translation.h"

namespace ferolan {

namespace {

struct LossRow {
    std::string_view key;
    std::string_view name;
};

// clang-format off
constexpr std::array<LossRow, kLossPartCount> kLossRows = {{
    {"switch", FEROLAN_TEXT("Ferolan", "Schalter des MC34063")},
    {"driver", FEROLAN_TEXT("Ferolan", "Treiber des MC34063")},
    {"ic_supply", FEROLAN_TEXT("Ferolan", "Eigenverbrauch des MC34063")},
    {"transistor", FEROLAN_TEXT("Ferolan", "PNP-Transistor")},
    {"diodes", FEROLAN_TEXT("Ferolan", "Diode(n)")},
    {"inductor", FEROLAN_TEXT("Ferolan", "Spule (Gleichstromwiderstand)")},
    {"Rsc", "Rsc"},
    {"Cout", FEROLAN_TEXT("Ferolan", "Cout (ESR)")},
    {"R", "R"},
    {"Rb", "Rb"},
    {"Rbe", "Rbe"},
    {"divider", FEROLAN_TEXT("Ferolan", "Spannungsteiler R1, R2")},
}};
// clang-format on

void Set(Losses& l, LossPart part, double watts) {
    l.by_part_W[static_cast<int>(part)] = watts;
}

double Average(double a, double b) {
    return (a + b) / 2;
}

}  // namespace

std::string_view LossKey(LossPart part) {
    return kLossRows[static_cast<int>(part)].key;
}

std::string_view LossName(LossPart part) {
    return kLossRows[static_cast<int>(part)].name;
}

bool HasLoss(TConverterMode topology, LossPart part) {
    switch (part) {
        case LossPart::Driver:
            return topology == cmStepUp || topology == cmStepUpDown;
        case LossPart::Transistor:
        case LossPart::Rb:
        case LossPart::Rbe:
            return topology == cmStepUpDown;
        case LossPart::R:
            return topology == cmStepUp;
        default:
            return true;
    }
}

double Losses::Total_W() const {
    return std::accumulate(by_part_W.begin(), by_part_W.end(), 0.0);
}

double Losses::Ic_W() const {
    return of(LossPart::Switch) + of(LossPart::Driver) + of(LossPart::Supply);
}

Losses LossesAt(const BuiltConverter& c, const Draw& x, double vin, double output_A) {
    const Pulse p = PulseAt(c, x, vin);
    const Currents k = CurrentsAt(c, p, output_A);
    const double usat = At(x, Spreading::Saturation);
    const double vout = OutputVoltage(c, x);
    const double vbe = double(kBaseEmitterVoltage);
    Losses l;
    l.delivered = k.delivered;
    Set(l, LossPart::Switch, usat * k.switch_avg_A);
    Set(l, LossPart::Driver, p.drive_A * kDriverVoltage * k.on_share);
    Set(l, LossPart::Supply, At(x, Spreading::SupplyCurrent) * IcSupplyVoltage(c, vin, vout));
    const int diodes = c.topology == cmStepUpDown ? 2 : 1;
    Set(l, LossPart::Diodes, diodes * c.diode_V * k.diode_avg_A);
    Set(l, LossPart::Inductor, c.inductor_resistance_Ohm * k.inductor_ms_A2);
    Set(l, LossPart::Rsc, At(x, Spreading::Rsc) * k.input_ms_A2);
    Set(l, LossPart::Cout, c.cout_esr_Ohm * k.cout_ms_A2);
    Set(l, LossPart::Divider, vout * vout / (At(x, Spreading::R1) + At(x, Spreading::R2)));
    if (c.topology == cmStepUp) {
        Set(l, LossPart::R, p.drive_A * p.drive_A * c.r.value * k.on_share);
    }
    if (c.topology == cmStepUpDown) {
        // The PNP saturates like the MC34063's switch and carries the same current; its base
        // takes what Rb draws less what Rbe takes beside it.
        const double rbeCurrent = vbe / c.rbe.value;
        const double base = std::max(0.0, p.drive_A - rbeCurrent);
        Set(l, LossPart::Transistor, usat * k.switch_avg_A + vbe * base * k.on_share);
        Set(l, LossPart::Rb, p.drive_A * p.drive_A * c.rb.value * k.on_share);
        Set(l, LossPart::Rbe, vbe * rbeCurrent * k.on_share);
    }
    l.output_W = std::fabs(vout) * k.output_A;
    const double total = l.output_W + l.Total_W();
    l.efficiency = total > 0 ? l.output_W / total : 0;
    return l;
}

std::vector<EfficiencyCurve> EfficiencyCurves(const BuiltConverter& c) {
    const Draw typical = TypicalDraw(RangesOf(c));
    const double highest =
        std::max(kLowestCurveCurrent, PulseAt(c, typical, c.vin_min_V).HighestOutput_A());
    const double step = std::log(highest / kLowestCurveCurrent) / (kEfficiencyPoints - 1);
    std::vector<EfficiencyCurve> curves;
    for (const double vin : {c.vin_min_V, Average(c.vin_min_V, c.vin_max_V), c.vin_max_V}) {
        EfficiencyCurve curve;
        curve.input_V = vin;
        for (int i = 0; i < kEfficiencyPoints; ++i) {
            const double output = kLowestCurveCurrent * std::exp(step * i);
            curve.output_A.push_back(output);
            curve.efficiency.push_back(LossesAt(c, typical, vin, output).efficiency);
        }
        curves.push_back(std::move(curve));
    }
    return curves;
}

LossCurve LossesOverInput(const BuiltConverter& c) {
    const Draw typical = TypicalDraw(RangesOf(c));
    LossCurve curve;
    for (int i = 0; i < kLossPoints; ++i) {
        const double vin = c.vin_min_V + (c.vin_max_V - c.vin_min_V) * i / (kLossPoints - 1);
        curve.input_V.push_back(vin);
        curve.by_part_W.push_back(LossesAt(c, typical, vin, c.output_current_A).by_part_W);
    }
    return curve;
}

}  // namespace ferolan
