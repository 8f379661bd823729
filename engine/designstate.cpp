#include "engine/designstate.h"

#include <algorithm>

#include "engine/inputs.h"
#include "engine/inputtable.h"
#include "engine/messages.h"
#include "engine/modepresets.h"
#include "engine/recordingpanel.h"

namespace ferolan {

namespace {

// The other side of an input-voltage control while the pair is linked; the input itself for
// every other input.
Input LinkedPartner(Input input) {
    switch (input) {
        case Input::ui_min:
            return Input::ui_max;
        case Input::uin_min:
            return Input::uin_max;
        case Input::ui_max:
            return Input::ui_min;
        case Input::uin_max:
            return Input::uin_min;
        default:
            return input;
    }
}

}  // namespace

DesignState StartState() {
    DesignState state;
    for (const InputEntry& entry : InputEntries()) {
        state.at(entry.input) = entry.start;
        state.step(entry.input) = entry.step;
    }
    for (const SeriesBoxEntry& entry : SeriesBoxEntries()) state.at(entry.box) = entry.startItem;
    return state;
}

void ChooseMode(DesignState& state, TConverterMode mode) {
    state.mode = mode;
    if (const ModePreset* preset = PresetOf(mode)) {
        state.at(Input::ui_min) = state.at(Input::ui_max) = preset->inputVolts;
        state.at(Input::uin_min) = state.at(Input::uin_max) = 0;
        state.at(Input::ua) = preset->outputVolts;
        state.at(Input::uan) = 0;
    }
    for (const PartParameter& reset : PartParameterResets()) state.at(reset.input) = reset.value;
}

int Settled(const DesignState& state, Input input, int value) {
    const InputRange range = WindowRange(input, state.mode);
    return std::clamp(value, range.min, range.max);
}

void EnterValue(DesignState& state, Input input, int value) {
    state.at(input) = Settled(state, input, value);
    const Input partner = LinkedPartner(input);
    if (state.locked && partner != input) {
        // The linked pair copies volts and tenths together, as the window's lock does.
        const bool minimumEdited = input == Input::ui_min || input == Input::uin_min;
        const Input fromVolts = minimumEdited ? Input::ui_min : Input::ui_max;
        const Input fromTenths = minimumEdited ? Input::uin_min : Input::uin_max;
        state.at(LinkedPartner(fromVolts)) = state.at(fromVolts);
        state.at(LinkedPartner(fromTenths)) = state.at(fromTenths);
    }
}

double MinimumInputVoltage(const DesignState& state) {
    return InputVoltage(state.at(Input::ui_min), state.at(Input::uin_min));
}

double MaximumInputVoltage(const DesignState& state) {
    return InputVoltage(state.at(Input::ui_max), state.at(Input::uin_max));
}

namespace {

Evaluation EvaluateWithTexts(const DesignState& state, bool texts) {
    Evaluation evaluation;
    if (MinimumAboveMaximum(MinimumInputVoltage(state), MaximumInputVoltage(state))) {
        evaluation.inputVoltagesRed = true;
        evaluation.messages.emplace_back(messages::kMinAboveMax);
        return evaluation;
    }
    RecordingPanel panel;
    panel.mode = state.mode;
    panel.inputs = state.inputs;
    panel.series = state.series;
    panel.wantsTexts = texts;
    evaluation.fault = RunCalculationPass(state.mode, panel, &evaluation.record);
    evaluation.texts = std::move(panel.texts);
    evaluation.tratioColour = panel.tratioColour;
    evaluation.cpeakColour = panel.cpeakColour;
    evaluation.messages = std::move(panel.messages);
    return evaluation;
}

}  // namespace

Evaluation Evaluate(const DesignState& state) {
    return EvaluateWithTexts(state, true);
}

Evaluation EvaluateNumbers(const DesignState& state) {
    return EvaluateWithTexts(state, false);
}

}  // namespace ferolan
