#pragma once

// The circuit of a computed design, as its topology's schematic draws it, with the parts the
// design chose: the series values (not the computed ones), the divider's rounded resistors, the
// Step-Up's driver resistor, each replaced by the part in hand where the part facts hold one, the
// diodes set up from Uf, the inductor's DC resistance and the output capacitor's ESR from the part
// facts, in Step-Up/Down the PNP with the design's gain and saturation voltage; and for the
// simulation an input source ramped up at power-on and a resistive load that draws the output
// current at the divider's voltage.

#include <optional>

#include "circuit/circuit.h"
#include "engine/designstate.h"
#include "engine/partfacts.h"
#include "engine/sentence.h"

namespace ferolan {

// How long the input takes to rise from 0 V to its voltage at power-on.
inline constexpr double kPowerOnRamp = 100e-6;  // s

// Either the circuit, or why the design has none.
struct CircuitOutcome {
    std::optional<Circuit> circuit;
    std::optional<Sentence> reason;
};

// The circuit of the evaluated design with the input at `inputVoltage`.
CircuitOutcome DesignCircuit(const DesignState& state, const Evaluation& evaluation,
                             const PartFacts& facts, double inputVoltage);

// The output voltage the chosen divider sets: 1.25 V × (1 + e_r2 / e_r1), negative in the
// Inverter.
double DividerOutputVoltage(TConverterMode mode, const TDesignResult& result);

}  // namespace ferolan
