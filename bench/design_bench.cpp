// One complete design per iteration: a calculation pass on a RecordingPanel, which computes
// every quantity and formats every text, for each of the four topologies at its preset.
// Goal: at most 5 µs per design.

#include <benchmark/benchmark.h>

#include "engine/pass.h"
#include "engine/recordingpanel.h"
#include "series/engformat.h"

namespace {

using namespace ferolan;

struct Preset {
    TConverterMode mode;
    const char* title;
    int uin;   // V, minimum and maximum
    int uout;  // V
};

// The mode presets: 50 mA, 100 mV ripple, 600 mV, 800 mV, 50 kHz; hfe 20 for Step-Up/Down.
constexpr Preset kPresets[] = {
    {cmStepDown, "Step-Down", 12, 5},
    {cmStepUp, "Step-Up", 5, 12},
    {cmInverter, "Voltage-Inverting", 5, -5},
    {cmStepUpDown, "Step-Up/Down", 5, 12},
};

void BM_CompleteDesign(benchmark::State& state) {
    const Preset& preset = kPresets[state.range(0)];
    SetDecimalSeparator(",");
    RecordingPanel panel;
    panel.mode = preset.mode;
    panel.at(Input::ui_min) = preset.uin;
    panel.at(Input::ui_max) = preset.uin;
    panel.at(Input::ua) = preset.uout;
    panel.at(Input::ripple) = 100;
    for (auto _ : state) {
        // A window's list is cleared by the handler before each pass; the panel's logs likewise.
        panel.reads.clear();
        panel.messages.clear();
        Fault fault = RunCalculationPass(preset.mode, panel);
        benchmark::DoNotOptimize(fault);
        benchmark::DoNotOptimize(panel.texts.data());
    }
    if (RunCalculationPass(preset.mode, panel)) state.SkipWithError("the preset design faulted");
    state.SetLabel(preset.title);
}
BENCHMARK(BM_CompleteDesign)->DenseRange(0, 3)->ArgName("mode");

}  // namespace
