// --print --format json: the design as the design file names its parts, with what the window
// shows for it.

#include "cli/printed.h"
#include "files/designfile.h"
#include "files/json.h"
#include "files/partfactsfile.h"

namespace ferolan {

namespace {

// Any iterable of texts becomes a JSON array in iteration order; no texts give an empty array
// rather than null.
json::Value Strings(const auto& texts) {
    json::Value array = json::Value::array();
    for (const auto& text : texts) array.push_back(text);
    return array;
}

// Keys come from Name() of each Field index 0 to kFieldCount - 1, so evaluation.texts must follow
// the enumeration's order.
json::Value Fields(const Evaluation& evaluation) {
    json::Value fields = json::Value::object();
    for (int i = 0; i < kFieldCount; ++i) fields[Name(static_cast<Field>(i))] = evaluation.texts[i];
    return fields;
}

}  // namespace

std::string JsonFormat(const PrintedDesign& design) {
    const Evaluation& evaluation = design.evaluation;
    json::Value printed = json::Value::object();
    printed["inputs"] = InputsObject(design.state);
    printed["mode"] = ModeKey(design.state.mode);
    printed["series"] = SeriesObject(design.state);
    printed["parts"] = PartFactsObject(design.state.facts);
    printed["valid"] = evaluation.Computed();
    printed["fields"] = Fields(evaluation);
    printed["red"] = Strings(RedControls(evaluation));
    printed["messages"] = Strings(Messages(evaluation));
    // "error" is always present: the fault's description when there is one, JSON null otherwise.
    printed["error"] = evaluation.fault ? json::Value(Describe(*evaluation.fault)) : nullptr;
    printed["ratings"] = RatingsObject(design.ratings, design.state.mode);
    // The key appears only when the ratings carry a reason, so readers must treat its absence as
    // ratings being available.
    if (design.ratings.reason) printed["ratings_unavailable"] = Filled(*design.ratings.reason);
    return json::Write(printed);
}

}  // namespace ferolan
