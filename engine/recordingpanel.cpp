#include "engine/recordingpanel.h"

#include <algorithm>

namespace ferolan {

RecordingPanel::RecordingPanel() {
    for (const InputEntry& entry : InputEntries()) at(entry.input) = entry.start;
    for (const SeriesBoxEntry& entry : SeriesBoxEntries()) at(entry.box) = entry.startItem;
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
