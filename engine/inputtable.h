#pragma once

// The design's inputs as the window's controls hold them: the range, step and start value of
// every spin edit, the start item of every series box, and the steps the step menu offers. The
// window builds its controls from this table; the in-memory panel, the design files, the
// benchmarks, the fuzzers and the tests read it too, so each fact stands here once.

#include <array>
#include <span>

#include "engine/design.h"
#include "engine/pass.h"

namespace ferolan {

struct InputRange {
    int min;
    int max;
    bool clamped;  // clamped spin edit (true) or plain spin edit (false)
};

// The output voltage's ranges: up to 100 V, positive in every mode but the Inverter.
inline constexpr InputRange kPositiveOutputRange = {0, 100, false};
inline constexpr InputRange kNegativeOutputRange = {-100, 0, false};

struct InputEntry {
    Input input;
    InputRange range;
    int step;     // what the Up and Down keys and the step buttons add at start
    int start;    // the value the window starts with
    int menuTag;  // the number by which the step menu names a clamped spin edit; 0 for none
};

// One row per Input, in the enumeration's order.
std::span<const InputEntry> InputEntries();
const InputEntry& EntryOf(Input input);

// The range of an input's control in `mode`: se_ua's range is the mode's (ModePresets), every
// other range is fixed.
InputRange WindowRange(Input input, TConverterMode mode);

struct SeriesBoxEntry {
    SeriesBox box;
    int startItem;    // series index: 0 "E3" ... 6 "E192"
    bool offersE192;  // only the divider's box
};

// One row per SeriesBox, in the enumeration's order.
std::span<const SeriesBoxEntry> SeriesBoxEntries();
const SeriesBoxEntry& EntryOf(SeriesBox box);
// The number of series a box offers: E3 to E96, and E192 for the divider.
int SeriesOffered(SeriesBox box);

// The steps the step menu offers, in its order.
inline constexpr std::array kStepChoices = {100, 50, 10, 5, 1};
bool IsStepChoice(int step);

}  // namespace ferolan
