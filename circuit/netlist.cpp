#include "circuit/netlist.h"

#include <cctype>
#include <cmath>

#include "circuit/circuittexts.h"
#include "circuit/mc34063model.h"
#include "circuit/spicenumber.h"

namespace ferolan {

namespace {

namespace v = values;
namespace texts = circuittexts;

constexpr double kTemperature = 27;           // °C, ngspice's default
constexpr double kThermalVoltage = 0.025865;  // V, kT/q at kTemperature
// The PNP's base-emitter voltage at its peak current, as the design equations take it for Rb.
constexpr double kBaseEmitterVoltage = 0.8;  // V
// The name ngspice reserves for its global ground, in any case.
constexpr std::string_view kGlobalGround = "gnd";
// The transient's print step: a fifth of its largest step. The program reads the solver's own
// time points, so this sets only the first step.
constexpr double kStepsPerMaxStep = 5;

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

char SpiceLetter(PartKind kind) {
    switch (kind) {
        case PartKind::Resistor:
        case PartKind::Load:
            return 'R';
        case PartKind::Capacitor:
            return 'C';
        case PartKind::Inductor:
            return 'L';
        case PartKind::Diode:
            return 'D';
        case PartKind::PnpTransistor:
            return 'Q';
        case PartKind::Regulator:
            return 'X';
        case PartKind::Source:
            break;
    }
    return 'V';
}

enum class Need { Positive, NotNegative };

// Writes the elements part by part, and stops at the first value ngspice could not take.
class Writer {
  public:
    std::vector<std::string> elements;
    std::vector<std::string> models;
    bool hasRegulator = false;
    std::optional<Sentence> refusal;

    void Add(const Part& part) {
        if (refusal) return;
        if (!NetsAllowed(part)) return;
        const std::string name = ElementName(part);
        const std::string a = NodeName(part.Net(1));
        const std::string b = NodeName(part.Net(2));
        switch (part.kind) {
            case PartKind::Resistor:
            case PartKind::Load:
                if (Check(part, v::kResistance, Need::Positive)) {
                    elements.push_back(name + " " + a + " " + b + " " +
                                       N(part.Value(v::kResistance)));
                }
                break;
            case PartKind::Capacitor:
                Series(part, v::kCapacitance, v::kEsr, a, b);
                break;
            case PartKind::Inductor:
                Series(part, v::kInductance, v::kDcResistance, a, b);
                break;
            case PartKind::Diode:
                AddDiode(part);
                break;
            case PartKind::PnpTransistor:
                AddTransistor(part);
                break;
            case PartKind::Regulator:
                AddRegulator(part);
                break;
            case PartKind::Source:
                if (Check(part, v::kVoltage, Need::Positive) &&
                    Check(part, v::kRiseTime, Need::Positive)) {
                    elements.push_back(name + " " + a + " " + b + " PWL(0 0 " +
                                       N(part.Value(v::kRiseTime)) + " " +
                                       N(part.Value(v::kVoltage)) + ")");
                }
                break;
        }
    }

    bool Check(std::string_view owner, std::string_view name, double x, Need need) {
        const std::string text = N(x);
        if (std::isnan(x)) {
            Refuse({texts::kNotANumber, {std::string(name), std::string(owner), text}});
        } else if (std::isinf(x)) {
            Refuse({texts::kInfinite, {std::string(name), std::string(owner), text}});
        } else if (need == Need::Positive && !(x > 0)) {
            Refuse({texts::kNotPositive, {std::string(name), std::string(owner), text}});
        } else if (x < 0) {
            Refuse({texts::kNegative, {std::string(name), std::string(owner), text}});
        }
        return !refusal;
    }

  private:
    static std::string N(double x) { return SpiceNumber(x); }

    void Refuse(Sentence sentence) {
        if (!refusal) refusal = std::move(sentence);
    }

    bool Check(const Part& part, std::string_view name, Need need) {
        return Check(part.reference, name, part.Value(name), need);
    }

    bool NetsAllowed(const Part& part) {
        for (const Pin& pin : part.pins) {
            if (pin.net != nets::kGround && (Lower(pin.net) == kGlobalGround || pin.net == "0")) {
                Refuse({texts::kReservedNet, {pin.net}});
                return false;
            }
        }
        return true;
    }

    // A capacitor with its ESR, an inductor with its DC resistance: the part's own element
    // to an inner node, the resistance from there on. Without a resistance (0 Ω) the element
    // alone.
    void Series(const Part& part, std::string_view value, std::string_view resistance,
                const std::string& a, const std::string& b) {
        if (!Check(part, value, Need::Positive)) return;
        const PartValue* r = part.Find(resistance);
        if (r != nullptr && !Check(part, resistance, Need::NotNegative)) return;
        const std::string name = ElementName(part);
        if (r == nullptr || r->value == 0) {
            elements.push_back(name + " " + a + " " + b + " " + N(part.Value(value)));
            return;
        }
        const std::string inner = Lower(part.reference) + "_int";
        elements.push_back(name + " " + a + " " + inner + " " + N(part.Value(value)));
        elements.push_back("R" + part.reference + "_" + std::string(resistance) + " " + inner +
                           " " + b + " " + N(r->value));
    }

    // A diode that drops Uf at the current I_F: Is = I_F / (exp(Uf / Vt) - 1). Without
    // junction capacitance, which would ring with L.
    void AddDiode(const Part& part) {
        if (!Check(part, v::kForwardVoltage, Need::Positive) ||
            !Check(part, v::kForwardCurrent, Need::Positive)) {
            return;
        }
        const double is = DiodeSaturationCurrent(part);
        if (!Check(part.reference, "Is", is, Need::Positive)) return;
        const std::string model = "D_" + part.reference;
        elements.push_back(ElementName(part) + " " + NodeName(part.Net(2)) + " " +
                           NodeName(part.Net(1)) + " " + model);
        models.push_back(".model " + model + " D(IS=" + N(is) + ")");
    }

    // The PNP with its gain, its base-emitter voltage at its peak current as the design takes
    // it, and its saturation voltage as the drop of its collector resistance at that current.
    void AddTransistor(const Part& part) {
        if (!Check(part, v::kGain, Need::Positive) ||
            !Check(part, v::kSaturation, Need::Positive) ||
            !Check(part, v::kCollectorCurrent, Need::Positive)) {
            return;
        }
        const TransistorModel m = TransistorModelOf(part);
        if (!Check(part.reference, "Is", m.saturationCurrent, Need::Positive) ||
            !Check(part.reference, "RC", m.collectorResistance, Need::Positive)) {
            return;
        }
        const std::string model = "Q_" + part.reference;
        // ngspice's order: collector, base, emitter.
        elements.push_back(ElementName(part) + " " + NodeName(part.Net(3)) + " " +
                           NodeName(part.Net(1)) + " " + NodeName(part.Net(2)) + " " + model);
        models.push_back(".model " + model + " PNP(IS=" + N(m.saturationCurrent) +
                         " BF=" + N(m.gain) + " RC=" + N(m.collectorResistance) + ")");
    }

    void AddRegulator(const Part& part) {
        std::string line = ElementName(part);
        for (int pin = 1; pin <= 8; ++pin) line += " " + NodeName(part.Net(pin));
        elements.push_back(line + " " + std::string(kMc34063Model));
        hasRegulator = true;
    }
};

}  // namespace

double DiodeSaturationCurrent(const Part& diode) {
    return diode.Value(v::kForwardCurrent) /
           std::expm1(diode.Value(v::kForwardVoltage) / kThermalVoltage);
}

TransistorModel TransistorModelOf(const Part& transistor) {
    const double current = transistor.Value(v::kCollectorCurrent);
    return {current / std::exp(kBaseEmitterVoltage / kThermalVoltage), transistor.Value(v::kGain),
            transistor.Value(v::kSaturation) / current};
}

std::string NodeName(std::string_view net) {
    if (net == nets::kGround) return "0";
    return Lower(net);
}

std::string ElementName(const Part& part) {
    const char letter = SpiceLetter(part.kind);
    if (!part.reference.empty() &&
        std::toupper(static_cast<unsigned char>(part.reference.front())) == letter) {
        return part.reference;
    }
    return letter + part.reference;
}

std::string SaveVoltage(std::string_view net) {
    return "v(" + NodeName(net) + ")";
}

std::string VoltageVector(std::string_view net) {
    return NodeName(net);
}

std::string SaveCurrent(const Part& part) {
    return "i(" + Lower(ElementName(part)) + ")";
}

std::string CurrentVector(const Part& part) {
    return Lower(ElementName(part)) + "#branch";
}

std::string SaveInternal(const Part& regulator, std::string_view node) {
    return "v(" + InternalVector(regulator, node) + ")";
}

std::string InternalVector(const Part& regulator, std::string_view node) {
    return Lower(ElementName(regulator)) + "." + Lower(node);
}

NetlistOutcome WriteNetlist(const Circuit& circuit, std::string_view title,
                            const Transient& transient, std::span<const std::string> saved,
                            std::span<const std::string> control) {
    NetlistOutcome outcome;
    Writer writer;
    writer.Check(".tran", "tstop", transient.stop, Need::Positive);
    writer.Check(".tran", "tmax", transient.maxStep, Need::Positive);
    writer.Check(".options", "reltol", transient.relativeTolerance, Need::Positive);
    writer.Check(".options", "trtol", transient.truncationTolerance, Need::Positive);
    for (const Part& part : circuit.parts) writer.Add(part);
    if (writer.refusal) {
        outcome.refusal = writer.refusal;
        return outcome;
    }
    std::vector<std::string>& lines = outcome.lines;
    lines.emplace_back(title);
    lines.insert(lines.end(), writer.elements.begin(), writer.elements.end());
    lines.insert(lines.end(), writer.models.begin(), writer.models.end());
    if (writer.hasRegulator) {
        const std::vector<std::string> model = Mc34063Subcircuit();
        lines.insert(lines.end(), model.begin(), model.end());
    }
    // The temperature the models' figures hold at, stated so that no setting of ngspice's own
    // (a .spiceinit) moves it.
    lines.push_back(".options method=gear reltol=" + SpiceNumber(transient.relativeTolerance) +
                    " trtol=" + SpiceNumber(transient.truncationTolerance) +
                    " temp=" + SpiceNumber(kTemperature) + " tnom=" + SpiceNumber(kTemperature));
    lines.push_back(".tran " + SpiceNumber(transient.maxStep / kStepsPerMaxStep) + " " +
                    SpiceNumber(transient.stop) + " 0 " + SpiceNumber(transient.maxStep) + " uic");
    if (!saved.empty()) {
        std::string save = ".save";
        for (const std::string& s : saved) save += " " + s;
        lines.push_back(save);
    }
    if (!control.empty()) {
        lines.emplace_back(".control");
        lines.insert(lines.end(), control.begin(), control.end());
        lines.emplace_back(".endc");
    }
    lines.emplace_back(".end");
    return outcome;
}

}  // namespace ferolan
