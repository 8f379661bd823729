#include "engine/recordingpanel.h"

#include <algorithm>

namespace ferolan {

namespace {

struct Control {
    InputRange range;
    int start;  // the value the window starts with
};

// The window's spin edits, indexed by Input.
constexpr std::array<Control, kInputCount> kControls = {{
    {{3, 40, false}, 12},      // se_ui_min, V
    {{0, 9, false}, 0},        // se_uin_min, tenths
    {{3, 40, false}, 12},      // se_ui_max, V
    {{0, 9, false}, 0},        // se_uin_max, tenths
    {{10, 2000, true}, 600},   // se_uf, mV
    {{100, 2000, true}, 800},  // se_usat, mV
    {{0, 100, false}, 5},      // se_ua, V (-100..0 in Inverter)
    {{0, 9, false}, 0},        // se_uan, tenths
    {{10, 100, true}, 50},     // se_freq, kHz
    {{10, 1500, true}, 50},    // se_current, mA
    {{10, 2000, true}, 10},    // se_ripple, mV
    {{5, 1000, true}, 20},     // se_thfe
    {{100, 1000, true}, 100},  // se_divcur, µA
}};

constexpr InputRange kInverterOutputRange = {-100, 0, false};

// The series boxes' start items, indexed by SeriesBox: E12, E6, E6, E12, E24, E12, E12.
constexpr std::array<int, kSeriesBoxCount> kStartSeries = {2, 1, 1, 2, 3, 2, 2};

}  // namespace

InputRange WindowRange(Input input, TConverterMode mode) {
    if (input == Input::ua && mode == cmInverter) return kInverterOutputRange;
    return kControls[static_cast<int>(input)].range;
}

RecordingPanel::RecordingPanel() : series(kStartSeries) {
    for (int i = 0; i < kInputCount; ++i) inputs[i] = kControls[i].start;
}

int RecordingPanel::Read(Input input) {
    reads.push_back(input);
    const int value = inputs[static_cast<int>(input)];
    const InputRange range = WindowRange(input, mode);
    return range.clamped ? std::clamp(value, range.min, range.max) : value;
}

int RecordingPanel::ItemIndex(SeriesBox box) {
    return series[static_cast<int>(box)];
}

void RecordingPanel::SetText(Field field, std::string_view utf8) {
    texts[static_cast<int>(field)] = utf8;
}

void RecordingPanel::SetColour(Field field, FontColour colour) {
    if (field == Field::ed_tratio) tratioColour = colour;
    if (field == Field::ed_cpeak) cpeakColour = colour;
}

void RecordingPanel::AddMessage(std::string_view utf8) {
    messages.emplace_back(utf8);
}

}  // namespace ferolan
