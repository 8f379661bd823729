// The design-file reader on any bytes.
//
// Input: the file, byte for byte.
//
// Invariants:
// - Reading gives exactly one of a design and an error, and an error comes alone, without
//   notes; every note and the error read as sentences with all their placeholders filled.
// - A design read is one the window can hold after typing: every input inside its control's
//   range for the design's mode, an output of 0 volts without tenths, the step of every input
//   one the step menu offers (or its start step), every series one its box offers, and the
//   input voltages equal while they are linked; every fact about the real parts inside its
//   range, the ambient range the right way round, every part in hand above 0.
// - Written again with its evaluation and ratings, the design reads back unchanged and without
//   notes.

#include <cmath>
#include <string>

#include "engine/inputtable.h"
#include "engine/ratings.h"
#include "files/designfile.h"
#include "fuzzchecks.h"

using namespace ferolan;
using ferolan::fuzz::Fail;
using ferolan::fuzz::Require;

namespace {

// Every placeholder of the sentence has its argument (an argument may itself hold a "%1", when
// the file had one in a key).
void CheckSentence(const Sentence& sentence) {
    const std::string_view text = sentence.text;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9' &&
            static_cast<std::size_t>(text[i + 1] - '0') > sentence.arguments.size())
            Fail("a placeholder without its argument: " + std::string(text));
    }
}

void CheckHoldable(const DesignState& state) {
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const DesignRead read = ReadDesign(file);
    Require(read.state.has_value() != read.error.has_value(),
            "not exactly one of design and error");
    for (const Sentence& note : read.notes) CheckSentence(note);
    if (read.error) {
        Require(read.notes.empty(), "notes beside an error");
        CheckSentence(*read.error);
        return 0;
    }
    CheckHoldable(*read.state);
    const Evaluation evaluation = Evaluate(*read.state);
    const std::string written =
        WriteDesign(*read.state, evaluation, ComputeRatings(evaluation.record));
    const DesignRead again = ReadDesign(written);
    if (!again.state || !again.notes.empty() || !(*again.state == *read.state))
        Fail("a written design does not read back unchanged:\n" + written);
    return 0;
}
