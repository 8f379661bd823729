#include "engine/inputtable.h"

#include <algorithm>

#include "engine/modepresets.h"
#include "series/series.h"

namespace ferolan {

namespace {

using enum Input;

// The voltages are whole volts and a tenths digit in plain spin edits, which compute with a
// typed value as typed; the part parameters are clamped spin edits. The transistor's own
// saturation voltage (tusat) is kept with the design but read by no pass.
// clang-format off
constexpr std::array<InputEntry, kInputCount> kInputs = {{
    // input     range (min, max, clamped)  step  start  menu tag
    {ui_min,     {3, 40, false},              1,    12,  0},  // V
    {uin_min,    {0, 9, false},               1,     0,  0},  // tenths of a volt
    {ui_max,     {3, 40, false},              1,    12,  0},  // V
    {uin_max,    {0, 9, false},               1,     0,  0},  // tenths of a volt
    {uf,         {10, 2000, true},           10,   600,  2},  // mV
    {usat,       {100, 2000, true},          50,   800,  3},  // mV
    {ua,         kPositiveOutputRange,        1,     5,  0},  // V; as the mode sets it
    {uan,        {0, 9, false},               1,     0,  0},  // tenths of a volt
    {freq,       {10, 100, true},            10,    50,  4},  // kHz
    {current,    {10, 1500, true},           10,    50,  1},  // mA
    {ripple,     {10, 2000, true},            5,    10,  5},  // mV peak to peak
    {thfe,       {5, 1000, true},             5,    20,  7},  // current gain
    {divcur,     {100, 1000, true},          10,   100,  6},  // µA
    {tusat,      {100, 2000, true},          50,   800,  8},  // mV
}};
// clang-format on

constexpr std::array<SeriesBoxEntry, kSeriesBoxCount> kSeriesBoxes = {{
    {SeriesBox::pr_cap, 2, false},   // E12
    {SeriesBox::pr_coil, 1, false},  // E6
    {SeriesBox::pr_cout, 1, false},  // E6
    {SeriesBox::pr_rsc, 2, false},   // E12
    {SeriesBox::pr_div, 3, true},    // E24
    {SeriesBox::pr_rbe, 2, false},   // E12
    {SeriesBox::pr_rb, 2, false},    // E12
}};

template <typename Row, std::size_t N>
constexpr bool InEnumerationOrder(const std::array<Row, N>& rows, auto key) {
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(rows[i].*key) != i) return false;
    }
    return true;
}
static_assert(InEnumerationOrder(kInputs, &InputEntry::input));
static_assert(InEnumerationOrder(kSeriesBoxes, &SeriesBoxEntry::box));

}  // namespace

std::span<const InputEntry> InputEntries() {
    return kInputs;
}

const InputEntry& EntryOf(Input input) {
    return kInputs[static_cast<std::size_t>(input)];
}

InputRange WindowRange(Input input, TConverterMode mode) {
    if (input == Input::ua) {
        if (const ModePreset* preset = PresetOf(mode)) return preset->outputRange;
    }
    return EntryOf(input).range;
}

std::span<const SeriesBoxEntry> SeriesBoxEntries() {
    return kSeriesBoxes;
}

const SeriesBoxEntry& EntryOf(SeriesBox box) {
    return kSeriesBoxes[static_cast<std::size_t>(box)];
}

int SeriesOffered(SeriesBox box) {
    return EntryOf(box).offersE192 ? kSeriesCount : kSeriesCount - 1;
}

bool IsStepChoice(int step) {
    return std::find(kStepChoices.begin(), kStepChoices.end(), step) != kStepChoices.end();
}

}  // namespace ferolan
