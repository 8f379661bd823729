// One complete design per iteration: a calculation pass on a RecordingPanel, which computes
// every quantity and formats every text, for each of the four topologies as choosing its mode
// leaves it.
// Goal: at most 5 µs per design.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/modepresets.h"
#include "engine/pass.h"
#include "engine/recordingpanel.h"
#include "series/engformat.h"

namespace {

using namespace ferolan;

void BM_CompleteDesign(benchmark::State& state) {
    const ModePreset& preset = ModePresets()[state.range(0)];
    SetDecimalSeparator(",");
    RecordingPanel panel;
    panel.mode = preset.mode;
    panel.at(Input::ui_min) = panel.at(Input::ui_max) = preset.inputVolts;
    panel.at(Input::ua) = preset.outputVolts;
    for (const PartParameter& reset : PartParameterResets()) panel.at(reset.input) = reset.value;
    for (auto _ : state) {
        // A window's list is cleared by the handler before each pass; the panel's logs likewise.
        panel.reads.clear();
        panel.messages.clear();
        Fault fault = RunCalculationPass(preset.mode, panel);
        benchmark::DoNotOptimize(fault);
        benchmark::DoNotOptimize(panel.texts.data());
    }
    if (RunCalculationPass(preset.mode, panel)) state.SkipWithError("the preset design faulted");
    state.SetLabel(std::string(preset.title));
}
BENCHMARK(BM_CompleteDesign)->DenseRange(0, 3)->ArgName("mode");

}  // namespace
