// --print --format json: the design as the design file names its parts, with what the window
// shows for it.

#include "cli/printed.h"
#include "files/designfile.h"
#include "files/json.h"

namespace ferolan {

namespace {

json::Value Strings(const auto& texts) {
    json::Value array = json::Value::Array();
    for (const auto& text : texts) array.Append(json::Value::String(std::string(text)));
    return array;
}

json::Value Fields(const Evaluation& evaluation) {
    json::Value fields = json::Value::Object();
    for (int i = 0; i < kFieldCount; ++i)
        fields.Set(Name(static_cast<Field>(i)), json::Value::String(evaluation.texts[i]));
    return fields;
}

}  // namespace

std::string JsonFormat(const PrintedDesign& design) {
    const Evaluation& evaluation = design.evaluation;
    json::Value printed = json::Value::Object();
    printed.Set("inputs", InputsObject(design.state));
    printed.Set("mode", json::Value::String(std::string(ModeKey(design.state.mode))));
    printed.Set("series", SeriesObject(design.state));
    printed.Set("valid", json::Value::Boolean(evaluation.Computed()));
    printed.Set("fields", Fields(evaluation));
    printed.Set("red", Strings(RedControls(evaluation)));
    printed.Set("messages", Strings(evaluation.messages));
    printed.Set("error", evaluation.fault ? json::Value::String(Describe(*evaluation.fault))
                                          : json::Value::Null());
    printed.Set("ratings", RatingsObject(design.ratings, design.state.mode));
    if (design.ratings.reason)
        printed.Set("ratings_unavailable", json::Value::String(Filled(*design.ratings.reason)));
    return json::Write(printed);
}

}  // namespace ferolan
