#pragma once

// A DesignPanel held in memory: inputs are plain numbers, reads clamp like the window's spin
// edits do (without rewriting anything), and every write is recorded. Used wherever a pass is
// needed without a window: tests, the benchmark, the fuzzers, and as the reference the window's
// random-input test compares against.

#include <array>
#include <string>
#include <vector>

#include "engine/inputtable.h"
#include "engine/pass.h"

namespace ferolan {

class RecordingPanel : public DesignPanel {
  public:
    // The start-up state of the window: Step-Down, every input and series box at the start
    // value of the input table.
    RecordingPanel();

    TConverterMode mode = cmStepDown;              // selects se_ua's range for clamping
    std::array<int, kInputCount> inputs{};         // indexed by Input
    std::array<int, kSeriesBoxCount> series{};     // indexed by SeriesBox
    std::array<std::string, kFieldCount> texts{};  // indexed by Field
    FontColour tratioColour = FontColour::Black;
    FontColour cpeakColour = FontColour::Black;
    std::vector<std::string> messages;
    std::vector<Input> reads;  // every read, in order
    bool wantsTexts = true;    // false: the pass leaves every result text empty

    int& at(Input input) { return inputs[static_cast<int>(input)]; }
    int& at(SeriesBox box) { return series[static_cast<int>(box)]; }
    const std::string& text(Field field) const { return texts[static_cast<int>(field)]; }

    int Read(Input input) override;
    int ItemIndex(SeriesBox box) override;
    void SetText(Field field, std::string_view utf8) override;
    void SetColour(Field field, FontColour colour) override;
    void AddMessage(std::string_view utf8) override;
    bool WantsTexts() const override { return wantsTexts; }
};

}  // namespace ferolan
