#pragma once

// A whole design as the window holds it, without a window: the mode, every input as its control
// holds it, the series chosen in every series box, the step of every input, the lock of the
// input voltages and the facts about the real parts. Design files and the command line work on
// it, and the window can be set from it and read into it. Evaluate() computes it as the window
// shows it.

#include <array>
#include <string>
#include <vector>

#include "engine/design.h"
#include "engine/fault.h"
#include "engine/partfacts.h"
#include "engine/pass.h"

namespace ferolan {

struct DesignState {
    TConverterMode mode = cmStepDown;
    std::array<int, kInputCount> inputs{};      // indexed by Input, as the controls hold them
    std::array<int, kSeriesBoxCount> series{};  // indexed by SeriesBox: series index
    std::array<int, kInputCount> steps{};       // indexed by Input: the step of its control
    bool locked = true;                         // minimum and maximum input voltage linked
    PartFacts facts;                            // what the equations leave out about the real parts

    int& at(Input input) { return inputs[static_cast<int>(input)]; }
    int at(Input input) const { return inputs[static_cast<int>(input)]; }
    int& at(SeriesBox box) { return series[static_cast<int>(box)]; }
    int at(SeriesBox box) const { return series[static_cast<int>(box)]; }
    int& step(Input input) { return steps[static_cast<int>(input)]; }
    int step(Input input) const { return steps[static_cast<int>(input)]; }

    friend bool operator==(const DesignState&, const DesignState&) = default;
};

// The state the window starts in: Step-Down, every input, step and series at its start value,
// the input voltages linked.
DesignState StartState();

// What choosing `mode` in the window does to the inputs: the mode's voltages and output range,
// and the part parameters every mode change puts back. Steps, series, the lock and the other
// inputs stay. A mode value without a preset changes the mode only.
void ChooseMode(DesignState& state, TConverterMode mode);

// The value an input's control settles on when `value` is typed and the field is left: held in
// the control's range for the state's mode.
int Settled(const DesignState& state, Input input, int value);

// Typing `value` into an input and leaving the field: the settled value, and while the input
// voltages are linked, the other side of the pair takes the edited side's volts and tenths.
void EnterValue(DesignState& state, Input input, int value);

// The input voltages in volts, as a pass forms them.
double MinimumInputVoltage(const DesignState& state);
double MaximumInputVoltage(const DesignState& state);

// The design of a state as the window shows it once the state is set: the texts of the result
// fields (empty where no pass wrote), the two font colours, whether the input-voltage fields
// are red, the messages, an arithmetic fault, and the numbers behind the texts. A minimum input
// voltage above the maximum runs no pass, as in the window: the fields stay empty and the list
// holds that one message.
struct Evaluation {
    std::array<std::string, kFieldCount> texts;
    FontColour tratioColour = FontColour::Black;
    FontColour cpeakColour = FontColour::Black;
    bool inputVoltagesRed = false;
    std::vector<std::string> messages;
    Fault fault;
    PassRecord record;

    // A design was computed: the input voltages are consistent, the validity condition held
    // and no step met an arithmetic fault.
    bool Computed() const { return !inputVoltagesRed && record.completed && !fault; }
    const std::string& text(Field field) const { return texts[static_cast<int>(field)]; }
};

Evaluation Evaluate(const DesignState& state);

// Evaluate without the texts of the result fields, which stay empty: the record, colours,
// messages and fault alone, for whoever computes on with the numbers (a sweep).
Evaluation EvaluateNumbers(const DesignState& state);

}  // namespace ferolan
