#pragma once

// Design files: a whole design as a JSON document, extension ".ferolan". Reading applies every
// value through the same rules as typing it into the window (the ranges of the file's mode, the
// steps the step menu offers), keeps the start-up value of every key left out, and lists what
// it clamped, adjusted or passed over. The facts about the real parts ("parts") are checked,
// not typed: one outside its range refuses the file. A file that cannot be read as a design gives
// an error and no design. The results a file carries are written for other tools and never read.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/designstate.h"
#include "engine/ratings.h"
#include "engine/sentence.h"
#include "files/designkeys.h"
#include "files/jsonvalue.h"

namespace ferolan {

inline constexpr std::string_view kDesignFormat = "ferolan-design";
inline constexpr int kDesignVersion = 1;
inline constexpr std::string_view kDesignExtension = "ferolan";
// A design file is a few kilobytes; anything beyond this is not one.
inline constexpr std::size_t kMaxDesignFileBytes = 1024 * 1024;

struct DesignRead {
    std::optional<DesignState> state;  // the design, unless the file could not be read
    std::vector<Sentence> notes;       // what was clamped, adjusted, unknown or passed over
    std::optional<Sentence> error;     // why the file could not be read; then there is no state
};

// Reads the text of a design file.
DesignRead ReadDesign(std::string_view utf8);

// One value given as text, as the command line's --set gives it: a key of "inputs" in the
// units of the file ("output_current_mA=120", "output_voltage_V=-5.3"), "mode" (which loads
// the mode's presets, as choosing it in the window does), "series.NAME" ("series.Ct=E24"),
// "parts.NAME" (a fact about the real parts, files/partfactsfile.h; whether the ambient range is
// the right way round is for CheckPartFacts once every setting is applied) or "locked" (true or
// false). An input is typed as into the window: clamped to its range, and while the input
// voltages are linked, one side carries the other along (said in a note).
struct SettingApplied {
    std::vector<Sentence> notes;
    std::optional<Sentence> error;  // the key or the value is not one the design knows
};
SettingApplied ApplySetting(DesignState& state, std::string_view key, std::string_view value);

// A voltage of the file in volts as the design uses it: volts + tenths / 10, the output's
// tenths taking the sign of its volts.
double FileVoltage(const DesignState& state, const InputKey& key);

// The parts of a design file, shared with the command line's JSON output (files/json.h has
// what it takes to use them).
json::Value InputsObject(const DesignState& state);
json::Value SeriesObject(const DesignState& state);
json::Value StepsObject(const DesignState& state);
// The ratings by key (a range as [low, high], the warnings as texts), or null when the design
// has none.
json::Value RatingsObject(const RatingsOutcome& outcome, TConverterMode mode);

// The whole file: the design and, for other tools, its results: every result field's text by
// control name, the messages, the ratings (and why there are none).
std::string WriteDesign(const DesignState& state, const Evaluation& evaluation,
                        const RatingsOutcome& ratings);

}  // namespace ferolan
