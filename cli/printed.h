#pragma once

// A design as --print shows it, and its three formats. The texts, colours and messages are
// the window's for the same inputs: one pass of the engine (Evaluate), as the window runs it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/designstate.h"
#include "engine/ratings.h"

namespace ferolan {

struct PrintedDesign {
    DesignState state;
    Evaluation evaluation;
    RatingsOutcome ratings;
};

PrintedDesign Print(const DesignState& state);

// The ratings of an evaluated design, or why there are none: a minimum input voltage above
// the maximum runs no pass, so its reason is said here rather than found in the pass's record.
RatingsOutcome RatingsOf(const Evaluation& evaluation, const PartFacts& facts);

// The object names of the controls the window shows in red: the four input-voltage spin
// edits while the minimum is above the maximum, then ed_tratio and ed_cpeak when red.
std::vector<std::string_view> RedControls(const Evaluation& evaluation);

// The messages of the window's list, in the language chosen.
std::vector<std::string> Messages(const Evaluation& evaluation);

// Why the design was not computed, as the window says it: the arithmetic fault its error box
// shows, else the messages of its list. Empty for a computed design.
std::vector<std::string> ReasonsNotComputed(const Evaluation& evaluation);

// Why the design cannot be built: the reasons it was not computed, else why a computed design
// has no part ratings (negative switching times, an output no divider sets, ...). Empty for a
// design with ratings.
std::vector<std::string> ReasonsNotBuildable(const PrintedDesign& design);

// The status --print and --report end with: kExitComputed for a design with ratings,
// kExitNotComputed for one without, which cannot be built.
int DesignStatus(const PrintedDesign& design);

// The formats of --print.
std::string TextFormat(const PrintedDesign& design);
std::string JsonFormat(const PrintedDesign& design);
std::string CsvFormat(const PrintedDesign& design);

}  // namespace ferolan
