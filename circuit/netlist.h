#pragma once

// A circuit as an ngspice netlist: each part as its elements (L with its DC resistance, Cout
// with its ESR, a model for each diode and the PNP), the MC34063's subcircuit, the solver's
// options and the transient. Written for the program's own run, which saves only the vectors
// it reads, or to stand alone, with a .control block that runs the transient and prints the
// measurements, so that `ngspice -b` runs it by itself.
//
// The writer refuses, before anything runs, a value ngspice cannot read or simulate: not a
// number, infinite, zero or negative where a part needs a positive value (a resistance, a
// capacitance, an inductance, a diode's forward voltage, ...), negative where zero means none
// (the ESR, L's DC resistance). Nets keep their names, lower-case as ngspice gives them back,
// but the ground, which is ngspice's node 0; a net named as ngspice's global ground ("gnd") is
// refused.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "circuit/circuit.h"
#include "engine/sentence.h"

namespace ferolan {

// The transient: from 0 to `stop`, no step above `maxStep`, with gear integration and the
// solver's tolerances.
struct Transient {
    double stop = 0;                 // s
    double maxStep = 0;              // s
    double relativeTolerance = 0;    // reltol
    double truncationTolerance = 0;  // trtol
};

// Either the netlist's lines, from the title to ".end", or why there is none.
struct NetlistOutcome {
    std::vector<std::string> lines;
    std::optional<Sentence> refusal;
};

// `saved`: what the transient keeps (".save" expressions: "v(vout)", "i(l)"); all when empty.
// `control`: the lines of a .control block; none for the program's own run.
NetlistOutcome WriteNetlist(const Circuit& circuit, std::string_view title,
                            const Transient& transient, std::span<const std::string> saved,
                            std::span<const std::string> control = {});

// The models the netlist gives a diode and the PNP, for parts whose values it accepts: the
// diode's saturation current, so that it drops Uf at I_F (without junction capacitance, which
// would ring with L); the PNP's gain, its saturation current for the base-emitter voltage the
// design takes at its peak current, and its collector resistance for Usat at that current.
double DiodeSaturationCurrent(const Part& diode);  // A
struct TransistorModel {
    double saturationCurrent = 0;    // IS, A
    double gain = 0;                 // BF
    double collectorResistance = 0;  // RC, Ohm
};
TransistorModel TransistorModelOf(const Part& transistor);

// The names a netlist gives: the node of a net ("vout", "0" for the ground), the element of a
// part ("L", "QT", "XIC"), and what a .save line and the vector it saves are called for a net's
// voltage ("v(vout)", "vout"), a part's current ("i(l)", "l#branch") and a node inside the
// MC34063's subcircuit ("v(xic.q)", "xic.q").
std::string NodeName(std::string_view net);
std::string ElementName(const Part& part);
std::string SaveVoltage(std::string_view net);
std::string VoltageVector(std::string_view net);
std::string SaveCurrent(const Part& part);
std::string CurrentVector(const Part& part);
std::string SaveInternal(const Part& regulator, std::string_view node);
std::string InternalVector(const Part& regulator, std::string_view node);

}  // namespace ferolan
