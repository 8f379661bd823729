#include "cli/printed.h"

#include <array>

#include "cli/verbs.h"
#include "engine/ratingstexts.h"

namespace ferolan {

namespace {

constexpr std::array kInputVoltageControls = {Input::ui_min, Input::uin_min, Input::ui_max,
                                              Input::uin_max};

}  // namespace

PrintedDesign Print(const DesignState& state) {
    PrintedDesign design{state, Evaluate(state), {}};
    design.ratings = RatingsOf(design.evaluation, state.facts);
    return design;
}

RatingsOutcome RatingsOf(const Evaluation& evaluation, const PartFacts& facts) {
    if (!evaluation.inputVoltagesRed) return ComputeRatings(evaluation.record, facts);
    RatingsOutcome none;
    none.reason = Sentence{ratingtexts::kMinAboveMax, {}};
    return none;
}

std::vector<std::string_view> RedControls(const Evaluation& evaluation) {
    std::vector<std::string_view> red;
    if (evaluation.inputVoltagesRed) {
        for (const Input input : kInputVoltageControls) red.push_back(Name(input));
    }
    if (evaluation.tratioColour == FontColour::Red) red.push_back(Name(Field::ed_tratio));
    if (evaluation.cpeakColour == FontColour::Red) red.push_back(Name(Field::ed_cpeak));
    return red;
}

std::vector<std::string> Messages(const Evaluation& evaluation) {
    std::vector<std::string> messages;
    for (const std::string& german : evaluation.messages) messages.push_back(Translated(german));
    return messages;
}

std::vector<std::string> ReasonsNotComputed(const Evaluation& evaluation) {
    if (evaluation.Computed()) return {};
    if (evaluation.fault) return {Describe(*evaluation.fault)};
    return Messages(evaluation);
}

std::vector<std::string> ReasonsNotBuildable(const PrintedDesign& design) {
    if (!design.evaluation.Computed()) return ReasonsNotComputed(design.evaluation);
    if (design.ratings.reason) return {Filled(*design.ratings.reason)};
    return {};
}

int DesignStatus(const PrintedDesign& design) {
    return design.ratings.ratings ? kExitComputed : kExitNotComputed;
}

}  // namespace ferolan
