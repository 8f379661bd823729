#include "circuit/designcircuit.h"

#include <cmath>
#include <string>
#include <utility>

#include "circuit/circuittexts.h"
#include "engine/driverresistor.h"
#include "engine/mc34063.h"
#include "engine/partsinhand.h"
#include "engine/topology.h"
#include "engine/units.h"

namespace ferolan {

namespace {

using namespace nets;
namespace v = values;
namespace texts = circuittexts;

// The nets on the MC34063's eight pins.
struct IcNets {
    std::string_view switchCollector;  // 1
    std::string_view switchEmitter;    // 2
    std::string_view timing;           // 3
    std::string_view ground;           // 4
    std::string_view feedback;         // 5
    std::string_view supply;           // 6
    std::string_view sense;            // 7
    std::string_view driver;           // 8
};

Part Regulator(const IcNets& n) {
    return {std::string(references::kRegulator),
            PartKind::Regulator,
            {},
            {{1, "SwC", std::string(n.switchCollector)},
             {2, "SwE", std::string(n.switchEmitter)},
             {3, "TC", std::string(n.timing)},
             {4, "GND", std::string(n.ground)},
             {5, "CII", std::string(n.feedback)},
             {6, "Vcc", std::string(n.supply)},
             {7, "Ipk", std::string(n.sense)},
             {8, "DrC", std::string(n.driver)}}};
}

Part TwoPin(std::string reference, PartKind kind, std::vector<PartValue> values,
            std::string_view net1, std::string_view net2) {
    return {std::move(reference),
            kind,
            std::move(values),
            {{1, "1", std::string(net1)}, {2, "2", std::string(net2)}}};
}

Part Resistor(std::string reference, double ohm, std::string_view a, std::string_view b) {
    return TwoPin(std::move(reference), PartKind::Resistor, {{v::kResistance, ohm}}, a, b);
}

// Cout is polarised: pin 1 is its positive side.
Part OutputCapacitor(double farad, double esr, std::string_view positive,
                     std::string_view negative) {
    Part part = TwoPin("Cout", PartKind::Capacitor, {{v::kCapacitance, farad}, {v::kEsr, esr}},
                       positive, negative);
    part.pins[0].name = "+";
    part.pins[1].name = "-";
    return part;
}

// L is written from the end its current enters while the switch conducts, so that the
// inductor current counts positive.
Part Inductor(double henry, double resistance, std::string_view from, std::string_view to) {
    return TwoPin(std::string(references::kInductor), PartKind::Inductor,
                  {{v::kInductance, henry}, {v::kDcResistance, resistance}}, from, to);
}

Part Diode(std::string reference, const TDesignInput& in, const TDesignResult& d,
           std::string_view anode, std::string_view cathode) {
    return {std::move(reference),
            PartKind::Diode,
            {{v::kForwardVoltage, in.uf}, {v::kForwardCurrent, d.cpeak}},
            {{1, "K", std::string(cathode)}, {2, "A", std::string(anode)}}};
}

// The design takes Uf at its own peak current, the diode's worst current in steady state.
Part Transistor(const DesignState& state, const TDesignResult& d, std::string_view base,
                std::string_view emitter, std::string_view collector) {
    const double usat = double(state.at(Input::tusat)) / kMilli;
    return {"T",
            PartKind::PnpTransistor,
            {{v::kGain, double(state.at(Input::thfe))},
             {v::kSaturation, usat},
             {v::kCollectorCurrent, d.cpeak}},
            {{1, "B", std::string(base)},
             {2, "E", std::string(emitter)},
             {3, "C", std::string(collector)}}};
}

// The parts every topology has in the same place: Rsc from the input to pin 7, the divider
// from the output to pin 5, Cout, and Ct from pin 3 to the IC's ground.
void AddCommonParts(Circuit& c, const TDesignResult& d, const PartFacts& facts,
                    std::string_view icGround) {
    c.parts.push_back(Resistor("Rsc", d.e_rsc, kInput, kSense));
    c.parts.push_back(
        TwoPin("Ct", PartKind::Capacitor, {{v::kCapacitance, d.e_cap}}, kTiming, icGround));
    if (c.topology == cmInverter) {
        // The IC measures its feedback against its ground, the negative output.
        c.parts.push_back(OutputCapacitor(d.e_cout, facts.cout_esr_Ohm, kGround, kOutput));
        c.parts.push_back(Resistor("R1", d.e_r1, kFeedback, kOutput));
        c.parts.push_back(Resistor("R2", d.e_r2, kFeedback, kGround));
    } else {
        c.parts.push_back(OutputCapacitor(d.e_cout, facts.cout_esr_Ohm, kOutput, kGround));
        c.parts.push_back(Resistor("R1", d.e_r1, kFeedback, kGround));
        c.parts.push_back(Resistor("R2", d.e_r2, kOutput, kFeedback));
    }
}

// Step-Down: pins 1, 7 and 8 joined (Darlington), the switch's emitter feeds L and the diode.
void StepDown(Circuit& c, const TDesignInput& in, const TDesignResult& d, const PartFacts& f) {
    c.parts.push_back(
        Regulator({kSense, kSwitch, kTiming, kGround, kFeedback, kInput, kSense, kSense}));
    AddCommonParts(c, d, f, kGround);
    c.parts.push_back(Inductor(d.e_coil, f.inductor_resistance_Ohm, kSwitch, kOutput));
    c.parts.push_back(Diode("D", in, d, kGround, kSwitch));
}

// Step-Up: L from the pin 7 node to the switch's collector, the emitter on ground, the switch
// driven through R into pin 8.
void StepUp(Circuit& c, const TDesignInput& in, const TDesignResult& d, const PartFacts& f,
            double driverResistor) {
    c.parts.push_back(
        Regulator({kSwitch, kGround, kTiming, kGround, kFeedback, kInput, kSense, kDriver}));
    AddCommonParts(c, d, f, kGround);
    c.parts.push_back(Resistor("R", driverResistor, kSense, kDriver));
    c.parts.push_back(Inductor(d.e_coil, f.inductor_resistance_Ohm, kSense, kSwitch));
    c.parts.push_back(Diode("D", in, d, kSwitch, kOutput));
}

// Voltage-Inverting: a Darlington as in Step-Down, L from the switch's emitter to ground, the
// diode's anode on the negative output, which is also the IC's ground.
void Inverter(Circuit& c, const TDesignInput& in, const TDesignResult& d, const PartFacts& f) {
    c.parts.push_back(
        Regulator({kSense, kSwitch, kTiming, kOutput, kFeedback, kInput, kSense, kSense}));
    AddCommonParts(c, d, f, kOutput);
    c.parts.push_back(Inductor(d.e_coil, f.inductor_resistance_Ohm, kSwitch, kGround));
    c.parts.push_back(Diode("D", in, d, kOutput, kSwitch));
}

// Step-Up/Down: the PNP T switches the input onto L while the MC34063's switch pulls L's other
// end to ground; pin 8 draws T's base current through R_B. D1 catches L from ground, D2
// feeds the output.
void StepUpDown(Circuit& c, const DesignState& state, const TDesignInput& in,
                const TDesignResult& d, const PartFacts& f) {
    c.parts.push_back(
        Regulator({kSwitch, kGround, kTiming, kGround, kFeedback, kInput, kSense, kDriver}));
    AddCommonParts(c, d, f, kGround);
    c.parts.push_back(Transistor(state, d, kBase, kSense, kCollector));
    c.parts.push_back(Resistor("R_BE", d.e_rbe, kSense, kBase));
    c.parts.push_back(Resistor("R_B", d.e_rb, kBase, kDriver));
    c.parts.push_back(Inductor(d.e_coil, f.inductor_resistance_Ohm, kCollector, kSwitch));
    c.parts.push_back(Diode("D1", in, d, kGround, kCollector));
    c.parts.push_back(Diode("D2", in, d, kSwitch, kOutput));
}

void AddSourceAndLoad(Circuit& c, const TDesignInput& in, const TDesignResult& d,
                      double inputVoltage) {
    c.parts.push_back(TwoPin(std::string(references::kSource), PartKind::Source,
                             {{v::kVoltage, inputVoltage}, {v::kRiseTime, kPowerOnRamp}}, kInput,
                             kGround));
    const double output = std::fabs(DividerOutputVoltage(c.topology, d));
    c.parts.push_back(TwoPin(std::string(references::kLoad), PartKind::Load,
                             {{v::kResistance, output / (double(in.current) / kMilli)}}, kOutput,
                             kGround));
}

}  // namespace

double DividerOutputVoltage(TConverterMode mode, const TDesignResult& result) {
    const double magnitude = double(mc34063::kReference) * (1 + result.e_r2 / result.e_r1);
    return Topology(mode) == cmInverter ? -magnitude : magnitude;
}

CircuitOutcome DesignCircuit(const DesignState& state, const Evaluation& evaluation,
                             const PartFacts& facts, double inputVoltage) {
    CircuitOutcome outcome;
    if (!evaluation.Computed()) {
        outcome.reason = Sentence{texts::kNoDesign, {}};
        return outcome;
    }
    const PassRecord& record = evaluation.record;
    const TDesignInput& in = record.input;
    const TDesignResult d = WithPartsInHand(record.result, facts);
    if (!(d.ton > 0) || !(d.toff > 0)) {
        outcome.reason =
            Sentence{texts::kNegativeTimes, {Figure(d.ton, kSecond), Figure(d.toff, kSecond)}};
        return outcome;
    }
    Circuit c;
    c.topology = Topology(in.mode);
    switch (c.topology) {
        case cmStepDown:
            StepDown(c, in, d, facts);
            break;
        case cmStepUp: {
            const std::optional<DriverResistor> driver = ComputeDriverResistor(record);
            const std::optional<double> r = DriverResistorInHand(
                driver ? std::optional<double>(driver->e_r) : std::nullopt, facts);
            if (!r) {
                outcome.reason = Sentence{texts::kNoDriverResistor, {Figure(in.ui_min, kVolt)}};
                return outcome;
            }
            StepUp(c, in, d, facts, *r);
            break;
        }
        case cmInverter:
            Inverter(c, in, d, facts);
            break;
        case cmStepUpDown:
            StepUpDown(c, state, in, d, facts);
            break;
    }
    AddSourceAndLoad(c, in, d, inputVoltage);
    outcome.circuit = std::move(c);
    return outcome;
}

}  // namespace ferolan
