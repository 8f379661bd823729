#include "kicad/layouts.h"

#include <array>

#include "engine/topology.h"
#include "kicad/symbols.h"

namespace ferolan::kicad {

namespace {

using namespace symbols;
using enum TextSide;
using Wire = std::vector<GridPoint>;

// The MC34063's pins at its place (120, 76): 8 (110, 67), 7 (110, 73), 6 (110, 79),
// 5 (110, 85) on the left; 1 (130, 67), 2 (130, 73), 3 (130, 79), 4 (130, 85) on the right.
constexpr GridPoint kRegulatorAt{120, 76};
constexpr GridPoint kNotes{16, 106};

// What every topology draws alike: the MC34063, the input from J1 along y = 79 with the
// simulation's source, Ct on pins 3 and 4, the divider on pin 5, and the output along y = 93
// with Cout, the simulation's load and J2. `inputColumn` is where Rsc stands; in the Inverter
// pin 4 runs down to the output, the IC's ground.
void AddCommon(Layout& l, int inputColumn, bool inverter) {
    const int x = inputColumn;
    const int source = x - 12;
    // The Inverter's Cout has its positive side on the ground, below.
    const int coutAngle = inverter ? 180 : 0;
    const TextSide coutSide = inverter ? Left : Right;
    l.parts.insert(l.parts.end(),
                   {{"IC", kRegulator, kRegulatorAt, 0, false, Inside},
                    {"Rsc", kResistor, {x, 76}, 180, false, Left},
                    {"Ct", kCapacitor, {140, 82}, 0, false, Right},
                    {"Cout", kPolarisedCapacitor, {170, 96}, coutAngle, false, coutSide},
                    {"Rload", kResistor, {180, 96}, 0, false, Right},
                    {"Vsrc", kSource, {source, 83}, 0, false, Right},
                    {kInputConnector, kConnector, {58, 79}, 0, false, Left},
                    {kOutputConnector, kConnector, {202, 93}, 0, true, Right}});
    // The divider: the resistor to the output lies along it, the other stands on the ground.
    if (inverter) {
        l.parts.push_back({"R1", kResistor, {112, 93}, 90, false, Below});
        l.parts.push_back({"R2", kResistor, {104, 96}, 0, false, Left});
    } else {
        l.parts.push_back({"R2", kResistor, {112, 93}, 270, false, Below});
        l.parts.push_back({"R1", kResistor, {104, 96}, 0, false, Left});
    }
    l.wires.insert(l.wires.end(), {
                                      {{110, 73}, {x, 73}},               // pin 7 to Rsc
                                      {{110, 79}, {x, 79}},               // pin 6 to the input
                                      {{x, 79}, {62, 79}},                // the input from J1
                                      {{130, 79}, {140, 79}},             // pin 3 to Ct
                                      {{110, 85}, {104, 85}, {104, 93}},  // pin 5 to the divider
                                      {{109, 93}, {104, 93}},             //
                                      {{115, 93}, {198, 93}},             // the output to J2
                                      {{62, 81}, {66, 81}, {66, 87}},     // J1's ground
                                      {{198, 95}, {194, 95}, {194, 99}},  // J2's ground
                                  });
    if (inverter) {
        l.wires.push_back({{130, 85}, {140, 85}, {140, 93}});
    } else {
        l.wires.push_back({{130, 85}, {140, 85}, {140, 88}});
        l.power.push_back({kGround, {140, 88}});
    }
    l.power.insert(l.power.end(), {{kGround, {104, 99}},
                                   {kGround, {170, 99}},
                                   {kGround, {180, 99}},
                                   {kGround, {source, 87}},
                                   {kGround, {66, 87}},
                                   {kGround, {194, 99}},
                                   {kPowerFlag, {66, 79}},
                                   {kPowerFlag, {64, 81}, 180}});
    l.labels.insert(l.labels.end(), {{"Vin", {70, 79}}, {"GND", {66, 84}}});
    if (inverter) {
        // The IC's ground pin takes power from the output: the rules check wants it flagged.
        l.labels.push_back({"Vout", {184, 93}});
        l.power.push_back({kPowerFlag, {190, 93}});
    } else {
        l.labels.push_back({"Vout", {186, 93}});
    }
    l.notes = kNotes;
}

// Pins 1, 7 and 8 joined (the Darlington): pin 8 to the Rsc node, and over the top to pin 1.
void AddDarlington(Layout& l) {
    l.wires.push_back({{110, 67}, {96, 67}, {96, 73}});
    l.wires.push_back({{96, 67}, {96, 61}, {134, 61}, {134, 67}, {130, 67}});
}

Layout StepDown() {
    Layout l;
    AddCommon(l, 96, false);
    AddDarlington(l);
    l.parts.push_back({"D", kSchottky, {152, 76}, 90, false, Right});
    l.parts.push_back({"L", kInductor, {164, 77}, 0, false, Right});
    l.wires.push_back({{130, 73}, {164, 73}});  // pin 2: the switch node
    l.wires.push_back({{164, 81}, {164, 93}});  // L to the output
    l.wires.push_back({{152, 79}, {152, 81}});
    l.power.push_back({kGround, {152, 81}});
    return l;
}

// L from the Rsc node over the top to pin 1, the diode on to the output; R from the Rsc node to
// pin 8.
Layout StepUp() {
    Layout l;
    AddCommon(l, 96, false);
    l.parts.push_back({"R", kResistor, {96, 70}, 180, false, Right});
    l.parts.push_back({"L", kInductor, {120, 61}, 90, false, Above});
    l.parts.push_back({"D", kSchottky, {147, 61}, 0, false, Above});
    l.wires.insert(l.wires.end(), {
                                      {{110, 67}, {96, 67}},
                                      {{96, 73}, {92, 73}, {92, 61}, {116, 61}},
                                      {{124, 61}, {144, 61}},
                                      {{134, 61}, {134, 67}, {130, 67}},
                                      {{150, 61}, {176, 61}, {176, 93}},
                                      {{130, 73}, {136, 73}},
                                  });
    l.power.push_back({kGround, {136, 73}});
    return l;
}

// The Darlington as in Step-Down; L from the switch node to ground, the diode from the
// (negative) output to the switch node.
Layout Inverter() {
    Layout l;
    AddCommon(l, 96, true);
    AddDarlington(l);
    l.parts.push_back({"L", kInductor, {152, 77}, 0, false, Right});
    l.parts.push_back({"D", kSchottky, {167, 73}, 180, false, Above});
    l.wires.push_back({{130, 73}, {164, 73}});
    l.wires.push_back({{170, 73}, {176, 73}, {176, 93}});
    l.power.push_back({kGround, {152, 81}});
    return l;
}

// The PNP T switches the input (after Rsc) onto L across the top; its base hangs between R_BE
// and R_B on pin 8's line; D1 catches L's input end, D2 feeds the output.
Layout StepUpDown() {
    Layout l;
    AddCommon(l, 90, false);
    l.parts.push_back({"T", kPnp, {96, 57}, 90, false, Above});
    l.parts.push_back({"R_BE", kResistor, {93, 67}, 90, false, Below});
    l.parts.push_back({"R_B", kResistor, {99, 67}, 90, false, Below});
    l.parts.push_back({"D1", kSchottky, {106, 58}, 90, false, Right});
    l.parts.push_back({"L", kInductor, {120, 55}, 90, false, Above});
    l.parts.push_back({"D2", kSchottky, {147, 55}, 0, false, Above});
    l.wires.insert(l.wires.end(), {
                                      {{90, 73}, {90, 55}, {92, 55}},
                                      {{96, 61}, {96, 67}},
                                      {{102, 67}, {110, 67}},
                                      {{100, 55}, {116, 55}},
                                      {{124, 55}, {144, 55}},
                                      {{134, 55}, {134, 67}, {130, 67}},
                                      {{150, 55}, {176, 55}, {176, 93}},
                                      {{130, 73}, {136, 73}},
                                  });
    l.power.push_back({kGround, {106, 61}});
    l.power.push_back({kGround, {136, 73}});
    return l;
}

}  // namespace

const Layout& LayoutOf(TConverterMode topology) {
    static const std::array<Layout, 4> layouts = {StepDown(), StepUp(), Inverter(), StepUpDown()};
    return layouts[static_cast<std::size_t>(Topology(topology))];
}

}  // namespace ferolan::kicad
