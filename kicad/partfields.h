#pragma once

// What a part of the circuit carries in the schematic beside its symbol: its value as the
// window's series gives it, a footprint of KiCad's standard libraries for a common package (the
// through-hole set for a DIP-8 design, the surface-mount set for SOIC-8), its description, the
// ratings it must withstand as the report gives them, and the fields by which KiCad's simulator
// models it as the program's own simulation does.

#include <string>
#include <string_view>
#include <vector>

#include "circuit/circuit.h"
#include "engine/partfacts.h"
#include "engine/ratings.h"

namespace ferolan::kicad {

// The model files beside the schematic: the MC34063's behavioural subcircuit, and the
// subcircuits of Cout with its ESR and L with its DC resistance.
inline constexpr std::string_view kRegulatorModelFile = "mc34063.lib";
inline constexpr std::string_view kPartModelFile = "ferolan-parts.lib";

struct Field {
    std::string name;
    std::string value;
};

struct PartFields {
    std::string value;
    std::string footprint;
    std::string description;
    std::vector<Field> parameters;  // what the value leaves out: a diode's forward voltage
    std::vector<Field> ratings;
    std::vector<Field> simulation;  // Sim.Device, Sim.Params, ...
    bool simulationOnly = false;    // the source and the load: neither on the board nor bought
};

PartFields FieldsOf(const Part& part, const Ratings& ratings, Package package);

// The fields of the connectors, which only the board has.
PartFields ConnectorFields(bool input, Package package);

// A value as a schematic writes it: three significant figures at most, an SI prefix and the
// unit ("4.7 kΩ", "220 µH", "0.22 Ω").
std::string ValueText(double x, std::string_view unit);

std::string RegulatorModelText();
std::string PartModelText();

}  // namespace ferolan::kicad
