/*
 * Builds everything a circuit part carries beside its schematic symbol: value text, a footprint
 * from the package's set, a description, rating lines and KiCad simulator fields. FieldsOf runs
 * Describe, which chooses value, footprint and Sim.* fields by the part's kind. It then clears the
 * footprint of simulation-only parts and, when the reference has a row in kRows, adds the
 * translated description and the ratings read through member pointers into Ratings.
 * RegulatorModelText and PartModelText produce the two model files the Sim.Library fields point
 * to; PartModelText defines the subcircuits WithResistance names.
 */
#include "kicad/partfields.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "circuit/mc34063model.h"
#include "circuit/netlist.h"
#include "circuit/spicenumber.h"
#include "engine/ratingskeys.h"
#include "engine/sentence.h"
#include "engine/translation.h"
#include "kicad/kicadtexts.h"

namespace ferolan::kicad {

namespace {

namespace texts = kicadtexts;
namespace v = values;
using R = Ratings;

// The unit ValueText appends for resistors and loads.
constexpr std::string_view kOhmSign = "Ω";

// The subcircuits of the parts model file and their nodes.
constexpr std::string_view kCapacitorWithEsr = "FEROLAN_C_ESR";
// Both names go into Sim.Name and into PartModelText's .subckt lines, so the two always agree;
// their nodes p/n and a/b are the ones Describe passes as Sim.Pins.
constexpr std::string_view kInductorWithResistance = "FEROLAN_L_DCR";

// One rating line: a text key that is translated, and the Ratings member it shows.
struct RatingField {
    std::string_view name;
    // A null pointer marks the end of a row's ratings; FieldsOf stops at the first one.
    double R::*figure = nullptr;
    // Such a figure is wrapped in the kAtLeast template before it is stored.
    bool atLeast = false;  // a figure the part must reach, written "≥ ..."
};

// Slots left out of the braced list are value-initialised, so their figure is null.
struct PartRow {
    std::string_view reference;
    std::string_view description;
    // Four slots at most; the diode rows already fill all four.
    std::array<RatingField, 4> ratings;
};

// The parts by the references the report names them with, and the rating lines it gives each.
// clang-format off
constexpr std::array kRows = std::to_array<PartRow>({
    {"IC", texts::kRegulator,
     {{{texts::kSwitchPeak, &R::switch_peak_A}, {texts::kSwitchOffVoltage, &R::switch_off_voltage_V},
       {texts::kPower, &R::ic_power_W}}}},
    {"Rsc", texts::kSenseResistor,
     {{{texts::kPower, &R::rsc_power_W}, {texts::kPowerAtLimit, &R::rsc_power_at_limit_W}}}},
    {"Ct", texts::kTimingCapacitor, {}},
    {"Cout", texts::kOutputCapacitor,
     {{{texts::kVoltageRating, &R::cout_voltage_min_V, true},
       {texts::kRippleCurrent, &R::cout_ripple_current_rms_A}, {texts::kRipple, &R::cout_ripple_mVpp}}}},
    {"L", texts::kInductor,
     {{{texts::kSaturationCurrent, &R::inductor_saturation_A, true},
       {texts::kPeakCurrent, &R::inductor_peak_A}, {texts::kRmsCurrent, &R::inductor_rms_A}}}},
    {"D", texts::kSchottky,
     {{{texts::kReverseVoltage, &R::diode_reverse_V, true}, {texts::kPeakCurrent, &R::diode_peak_A},
       {texts::kMeanCurrent, &R::diode_avg_A}, {texts::kRmsCurrent, &R::diode_rms_A}}}},
    {"D1", texts::kSchottky,
     {{{texts::kReverseVoltage, &R::diode_d1_reverse_V, true}, {texts::kPeakCurrent, &R::diode_peak_A},
       {texts::kMeanCurrent, &R::diode_avg_A}, {texts::kRmsCurrent, &R::diode_rms_A}}}},
    {"D2", texts::kSchottky,
     {{{texts::kReverseVoltage, &R::diode_d2_reverse_V, true}, {texts::kPeakCurrent, &R::diode_peak_A},
       {texts::kMeanCurrent, &R::diode_avg_A}, {texts::kRmsCurrent, &R::diode_rms_A}}}},
    {"T", texts::kTransistor,
     {{{texts::kReverseVoltage, &R::transistor_off_voltage_V, true},
       {texts::kPeakCurrent, &R::inductor_peak_A}, {texts::kRmsCurrent, &R::switch_rms_A}}}},
    {"R1", texts::kDivider, {}},
    {"R2", texts::kDivider, {}},
    {"R", texts::kDriverResistor, {}},
    {"R_BE", texts::kBaseEmitterResistor, {}},
    {"R_B", texts::kBaseResistor, {}},
    {"Vsrc", texts::kSource, {}},
    {"Rload", texts::kLoad, {}},
});
// clang-format on

// The footprints of one assembly style.
struct Footprints {
    std::string_view resistor;
    std::string_view capacitor;
    std::string_view electrolytic;
    std::string_view inductor;
    std::string_view diode;
    std::string_view transistor;
    std::string_view regulator;
    std::string_view connector;
};

// The PNP's pins are numbered as a SOT-23's in either style.
constexpr Footprints kThroughHole{"Resistor_THT:R_Axial_DIN0207_L6.3mm_D2.5mm_P10.16mm_Horizontal",
                                  "Capacitor_THT:C_Disc_D5.0mm_W2.5mm_P5.00mm",
                                  "Capacitor_THT:CP_Radial_D8.0mm_P3.50mm",
                                  "Inductor_THT:L_Radial_D10.0mm_P5.00mm_Fastron_07M",
                                  "Diode_THT:D_DO-41_SOD81_P10.16mm_Horizontal",
                                  "Package_TO_SOT_SMD:SOT-23",
                                  "Package_DIP:DIP-8_W7.62mm",
                                  "Connector_PinHeader_2.54mm:PinHeader_1x02_P2.54mm_Vertical"};
// Chosen only for Package::Soic8, as FootprintsFor shows.
constexpr Footprints kSurfaceMount{"Resistor_SMD:R_1206_3216Metric",
                                   "Capacitor_SMD:C_0805_2012Metric",
                                   "Capacitor_SMD:CP_Elec_8x10",
                                   "Inductor_SMD:L_12x12mm_H6mm",
                                   "Diode_SMD:D_SMA",
                                   "Package_TO_SOT_SMD:SOT-23",
                                   "Package_SO:SOIC-8_3.9x4.9mm_P1.27mm",
                                   "Connector_PinHeader_2.54mm:PinHeader_1x02_P2.54mm_Vertical"};

// Any package other than Soic8 gets the through-hole set.
const Footprints& FootprintsFor(Package package) {
    return package == Package::Soic8 ? kSurfaceMount : kThroughHole;
}

// Linear search of the table; a reference with no row yields nullptr, and FieldsOf then returns
// without description or ratings.
const PartRow* RowOf(std::string_view reference) {
    for (const PartRow& row : kRows) {
        if (row.reference == reference) return &row;
    }
    return nullptr;
}

// Finds the unit by matching the member against either the value or the high member of each rating
// key; an unmatched member gives an empty unit.
std::string_view UnitOf(double R::*figure) {
    for (const RatingKey& key : RatingKeys()) {
        if (key.value == figure || key.high == figure) return key.unit;
    }
    return {};
}

// Numbers inside Sim.Params are written by SpiceNumber rather than by ValueText, so they carry no
// unit or space.
std::string N(double x) {
    return SpiceNumber(x);
}

// Always three fields in the order Sim.Device, Sim.Params, Sim.Pins.
std::vector<Field> Builtin(std::string_view device, std::string params, std::string_view pins) {
    return {{"Sim.Device", std::string(device)},
            {"Sim.Params", std::move(params)},
            {"Sim.Pins", std::string(pins)}};
}

std::vector<Field> Subcircuit(std::string_view library, std::string_view name, std::string params,
                              std::string_view pins) {
    std::vector<Field> fields{{"Sim.Device", "SUBCKT"},
                              {"Sim.Library", std::string(library)},
                              {"Sim.Name", std::string(name)}};
    // Sim.Params is left out when empty, as for the regulator, which passes no parameters.
    if (!params.empty()) fields.push_back({"Sim.Params", std::move(params)});
    fields.push_back({"Sim.Pins", std::string(pins)});
    return fields;
}

// The subcircuit's nodes in pin order, as "1=swc 2=swe ...".
std::string RegulatorPins() {
    // Uses the first line that starts with ".subckt " (rfind at position 0 is a starts-with test).
    for (const std::string& line : Mc34063Subcircuit()) {
        if (line.rfind(".subckt ", 0) != 0) continue;
        std::istringstream words(line);
        std::string word;
        words >> word >> word;  // ".subckt" and the name
        std::string pins;
        // Every word after the name is a node, numbered from 1. For example, ".subckt X swc swe"
        // gives "1=swc 2=swe".
        for (int pin = 1; words >> word; ++pin) {
            if (!pins.empty()) pins += ' ';
            pins += std::to_string(pin) + "=" + word;
        }
        return pins;
    }
    // Without a .subckt line, Sim.Pins is empty.
    return {};
}

// A capacitor or an inductor with the resistance in series the program simulates it with;
// without one (0 Ω), KiCad's own element.
std::vector<Field> WithResistance(const Part& part, std::string_view device, std::string_view value,
                                  std::string_view resistance, std::string_view subcircuit,
                                  std::string_view nodes) {
    // The parameter is the device letter in lower case, "C" giving "c=" and "L" giving "l=", which
    // matches the params of both subcircuits; device must not be empty.
    const std::string own = std::string(1, static_cast<char>(std::tolower(device.front()))) + "=" +
                            N(part.Value(value));
    const double r = part.Value(resistance);
    // The negated test also sends negative and NaN resistances to KiCad's own element, with pins
    // "1=+ 2=-".
    if (!(r > 0)) return Builtin(device, own, "1=+ 2=-");
    // "esr" and "rdc" are the parameter names the two subcircuits in PartModelText declare.
    const std::string seriesName = device == "C" ? "esr" : "rdc";
    return Subcircuit(kPartModelFile, subcircuit, own + " " + seriesName + "=" + N(r), nodes);
}

// Fills value, footprint, parameters and simulation by kind; a kind the switch does not list
// leaves them all empty.
void Describe(PartFields& f, const Part& part, const Footprints& footprints) {
    switch (part.kind) {
        case PartKind::Resistor:
        // A load is described exactly like a resistor; only the check after the switch marks it
        // simulation-only.
        case PartKind::Load:
            f.value = ValueText(part.Value(v::kResistance), kOhmSign);
            f.footprint = footprints.resistor;
            f.simulation = Builtin("R", "r=" + N(part.Value(v::kResistance)), "1=+ 2=-");
            break;
        case PartKind::Capacitor:
            f.value = ValueText(part.Value(v::kCapacitance), "F");
            // A capacitor that has an ESR value gets the electrolytic footprint even when that ESR
            // is 0, while its model then falls back to the plain element.
            f.footprint =
                part.Find(v::kEsr) != nullptr ? footprints.electrolytic : footprints.capacitor;
            f.simulation =
                WithResistance(part, "C", v::kCapacitance, v::kEsr, kCapacitorWithEsr, "1=p 2=n");
            break;
        case PartKind::Inductor:
            f.value = ValueText(part.Value(v::kInductance), "H");
            f.footprint = footprints.inductor;
            f.simulation = WithResistance(part, "L", v::kInductance, v::kDcResistance,
                                          kInductorWithResistance, "1=a 2=b");
            break;
        case PartKind::Diode:
            f.value = "Schottky";
            // For example, 0.5 V at 1 A gives "500 mV @ 1 A".
            f.parameters.push_back({"Uf", ValueText(part.Value(v::kForwardVoltage), "V") + " @ " +
                                              ValueText(part.Value(v::kForwardCurrent), "A")});
            f.footprint = footprints.diode;
            // The diode is modelled only by its saturation current; pin 1 is the cathode.
            f.simulation = Builtin("D", "is=" + N(DiodeSaturationCurrent(part)), "1=K 2=A");
            break;
        case PartKind::PnpTransistor: {
            const TransistorModel m = TransistorModelOf(part);
            f.value = "PNP hFE " + N(m.gain);
            f.footprint = footprints.transistor;
            f.simulation = {{"Sim.Device", "PNP"},
                            {"Sim.Type", "GUMMELPOON"},
                            {"Sim.Params", "is=" + N(m.saturationCurrent) + " bf=" + N(m.gain) +
                                               " rc=" + N(m.collectorResistance)},
                            {"Sim.Pins", "1=B 2=E 3=C"}};
            break;
        }
        case PartKind::Regulator:
            f.value = kMc34063Model;
            f.footprint = footprints.regulator;
            // Pins are read from the subcircuit's own header, so they follow its node order.
            f.simulation = Subcircuit(kRegulatorModelFile, kMc34063Model, {}, RegulatorPins());
            break;
        case PartKind::Source:
            f.value = ValueText(part.Value(v::kVoltage), "V");
            // No footprint is set here; FieldsOf clears it anyway for simulation-only parts.
            f.simulationOnly = true;
            f.simulation = {{"Sim.Device", "V"},
                            {"Sim.Type", "PWL"},
                            {"Sim.Params", "pwl=\"0 0 " + N(part.Value(v::kRiseTime)) + " " +
                                               N(part.Value(v::kVoltage)) + "\""},
                            {"Sim.Pins", "1=+ 2=-"}};
            break;
    }
    // Set after the switch because Load shares the Resistor case.
    if (part.kind == PartKind::Load) f.simulationOnly = true;
}

}  // namespace

// Scales by 1000 until the mantissa lies in [1, 1000) or the prefix table runs out. For example,
// 4700 becomes 4.7 with "k" ("4.7 kΩ"), and 0.22 becomes 220 with "m" ("220 mΩ").
std::string ValueText(double x, std::string_view unit) {
    static constexpr std::array<std::string_view, 7> kPrefixes = {"p", "n", "µ", "m", "", "k", "M"};
    // Index 4 is the empty prefix; negative values scale by their magnitude.
    int index = 4;
    double mantissa = x;
    // Zero stays at index 4 ("0 Ω"). The lower bound stops at "p", so 1e-15 becomes "0.001 p".
    while (mantissa != 0 && std::fabs(mantissa) < 1 && index > 0) {
        mantissa *= 1000;
        --index;
    }
    // Above "M" no further prefix exists: 5e9 stays 5000 with "M", which "%.3g" prints as "5e+03
    // M".
    while (std::fabs(mantissa) >= 1000 && index < 6) {
        mantissa /= 1000;
        ++index;
    }
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.3g", mantissa);
    return std::string(digits) + " " + std::string(kPrefixes[static_cast<std::size_t>(index)]) +
           std::string(unit);
}

// The footprint is cleared after Describe so that source and load carry none, whichever package is
// chosen.
PartFields FieldsOf(const Part& part, const Ratings& ratings, Package package) {
    PartFields f;
    Describe(f, part, FootprintsFor(package));
    if (f.simulationOnly) f.footprint.clear();
    const PartRow* row = RowOf(part.reference);
    if (row == nullptr) return f;
    f.description = Translated(row->description);
    for (const RatingField& rating : row->ratings) {
        // Slots after the first empty one are never read.
        if (rating.figure == nullptr) break;
        std::string figure = Figure(ratings.*rating.figure, UnitOf(rating.figure));
        // An "at least" figure keeps its unit inside the translated template.
        if (rating.atLeast) figure = Filled({texts::kAtLeast, {figure}});
        f.ratings.push_back({Translated(rating.name), std::move(figure)});
    }
    return f;
}

// Connectors get no ratings and no simulation fields; their value doubles as their description,
// and both sets use the same pin header.
PartFields ConnectorFields(bool input, Package package) {
    PartFields f;
    f.value = Translated(input ? texts::kInput : texts::kOutput);
    f.description = f.value;
    f.footprint = FootprintsFor(package).connector;
    return f;
}

std::string RegulatorModelText() {
    std::string text;
    // Each subcircuit line is ended with a newline, the last one included.
    for (const std::string& line : Mc34063Subcircuit()) text += line + "\n";
    return text;
}

// The defaults c=1u, esr=1m, l=1u and rdc=1m apply only when Sim.Params does not override them;
// WithResistance always gives both values. The nodes esr and dcr are internal to each subcircuit.
std::string PartModelText() {
    const std::string c(kCapacitorWithEsr);
    const std::string l(kInductorWithResistance);
    return "* The parts as the program simulates them: a capacitor with its equivalent series\n"
           "* resistance, an inductor with its DC resistance.\n"
           ".subckt " +
           c +
           " p n params: c=1u esr=1m\n"
           "C1 p esr {c}\n"
           "R1 esr n {esr}\n"
           ".ends " +
           c +
           "\n"
           ".subckt " +
           l +
           " a b params: l=1u rdc=1m\n"
           "L1 a dcr {l}\n"
           "R1 dcr b {rdc}\n"
           ".ends " +
           l + "\n";
}

}  // namespace ferolan::kicad
