#pragma once

// What a design that a file or the command line gave must be: one the window can hold after
// typing. Every input inside its control's range for the design's mode, an output of 0 volts
// without tenths, the step of every input one the step menu offers (or its start step), every
// series one its box offers, the input voltages equal while they are linked; every fact about
// the real parts inside its range, the ambient range the right way round, every part in hand
// above 0.

#include <cmath>
#include <optional>
#include <string>

#include "engine/designstate.h"
#include "engine/inputtable.h"
#include "fuzzchecks.h"

namespace ferolan::fuzz {

inline void CheckHoldable(const DesignState& state) {
    Require(state.mode >= cmStepDown && state.mode <= cmStepUpDown, "mode out of range");
    for (const InputEntry& entry : InputEntries()) {
        const InputRange range = WindowRange(entry.input, state.mode);
        const int value = state.at(entry.input);
        if (value < range.min || value > range.max)
            Fail("input " + std::string(Name(entry.input)) +
                 " out of its range: " + std::to_string(value));
        const int step = state.step(entry.input);
        Require(step == entry.step || (entry.range.clamped && IsStepChoice(step)),
                "a step the menu does not offer");
    }
    Require(state.at(Input::ua) != 0 || state.at(Input::uan) == 0, "tenths of 0 volts out");
    for (const SeriesBoxEntry& entry : SeriesBoxEntries()) {
        const int series = state.at(entry.box);
        Require(series >= 0 && series < SeriesOffered(entry.box), "a series the box lacks");
    }
    const PartFacts& facts = state.facts;
    for (const double resistance : {facts.inductor_resistance_Ohm, facts.cout_esr_Ohm})
        Require(resistance >= 0 && resistance <= kMaxPartResistanceOhm, "a resistance out");
    for (const double tolerance : {facts.tolerance_L, facts.tolerance_Ct, facts.tolerance_Cout})
        Require(tolerance >= 0 && tolerance <= kMaxTolerance, "a tolerance out");
    Require(kMinAmbientC <= facts.ambient_min_C && facts.ambient_min_C <= facts.ambient_max_C &&
                facts.ambient_max_C <= kMaxAmbientC,
            "an ambient range out or reversed");
    for (const std::optional<double>& inHand : facts.inHand)
        Require(!inHand || (*inHand > 0 && std::isfinite(*inHand)), "a part in hand not above 0");
    if (state.locked) {
        Require(state.at(Input::ui_min) == state.at(Input::ui_max) &&
                    state.at(Input::uin_min) == state.at(Input::uin_max),
                "linked input voltages that differ");
    }
}

}  // namespace ferolan::fuzz
