#pragma once

// Any design the window can hold, drawn at random: every input settled in its range for the
// mode, any offered series, any step of the step menu, the input voltages equal while linked.

#include <random>

#include "engine/designstate.h"
#include "engine/inputtable.h"

namespace ferolan::testing {

inline DesignState RandomState(std::mt19937& dice) {
    const auto pick = [&dice](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(dice);
    };
    DesignState state = StartState();
    state.mode = static_cast<TConverterMode>(pick(0, 3));
    for (const InputEntry& entry : InputEntries()) {
        const InputRange range = WindowRange(entry.input, state.mode);
        state.at(entry.input) = pick(range.min, range.max);
        if (entry.range.clamped) state.step(entry.input) = kStepChoices[pick(0, 4)];
    }
    for (const SeriesBoxEntry& entry : SeriesBoxEntries())
        state.at(entry.box) = pick(0, SeriesOffered(entry.box) - 1);
    state.locked = pick(0, 1) == 1;
    if (state.locked) {
        state.at(Input::ui_max) = state.at(Input::ui_min);
        state.at(Input::uin_max) = state.at(Input::uin_min);
    }
    return state;
}

}  // namespace ferolan::testing
