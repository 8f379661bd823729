#pragma once

// Any design the window can hold, drawn at random: every input settled in its range for the
// mode, any offered series, any step of the step menu, the input voltages equal while linked,
// any facts about the real parts within their ranges.

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/designstate.h"
#include "engine/inputtable.h"

namespace ferolan::testing {

// Tolerances in whole percent, as users give them; resistances, temperatures and the parts in
// hand anywhere in their ranges, about half of the parts in hand given.
inline PartFacts RandomFacts(std::mt19937& dice) {
    const auto uniform = [&dice](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(dice);
    };
    const auto percent = [&dice] {
        return std::uniform_int_distribution<int>(0, int(kMaxTolerance * 100))(dice) / 100.0;
    };
    PartFacts facts;
    facts.inductor_resistance_Ohm = uniform(0, kMaxPartResistanceOhm);
    facts.cout_esr_Ohm = uniform(0, kMaxPartResistanceOhm);
    facts.tolerance_L = percent();
    facts.tolerance_Ct = percent();
    facts.tolerance_Cout = percent();
    facts.package = uniform(0, 1) < 0.5 ? Package::Dip8 : Package::Soic8;
    const double one = uniform(kMinAmbientC, kMaxAmbientC);
    const double other = uniform(kMinAmbientC, kMaxAmbientC);
    facts.ambient_min_C = std::min(one, other);
    facts.ambient_max_C = std::max(one, other);
    for (std::optional<double>& inHand : facts.inHand) {
        if (uniform(0, 1) < 0.5) inHand = std::pow(10.0, uniform(-12, 6));
    }
    return facts;
}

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
    state.facts = RandomFacts(dice);
    state.locked = pick(0, 1) == 1;
    if (state.locked) {
        state.at(Input::ui_max) = state.at(Input::ui_min);
        state.at(Input::uin_max) = state.at(Input::uin_min);
    }
    return state;
}

}  // namespace ferolan::testing
