// The worst case of each mode's preset design: the corner table alone (BM_CornerTable), all the
// report shows of it with the losses, the stresses and the curves (BM_WorstCaseReport), and
// 10,000 Monte Carlo designs (BM_MonteCarlo10000).
// Goals: the corner table well under 1 ms; 10,000 Monte Carlo designs in at most 50 ms of
// processor time.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/designstate.h"
#include "engine/modepresets.h"
#include "engine/montecarlo.h"
#include "engine/worstcasereport.h"

namespace {

using namespace ferolan;

struct Preset {
    DesignState state;
    Evaluation evaluation;
};

Preset PresetOf(benchmark::State& state) {
    const ModePreset& preset = ModePresets()[state.range(0)];
    Preset p{StartState(), {}};
    ChooseMode(p.state, preset.mode);
    p.evaluation = Evaluate(p.state);
    state.SetLabel(std::string(preset.title));
    return p;
}

void BM_CornerTable(benchmark::State& state) {
    const Preset p = PresetOf(state);
    for (auto _ : state) {
        WorstCaseOutcome outcome = ComputeWorstCase(p.evaluation.record, p.state.facts);
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(BM_CornerTable)->DenseRange(0, 3)->ArgName("mode");

void BM_WorstCaseReport(benchmark::State& state) {
    const Preset p = PresetOf(state);
    for (auto _ : state) {
        WorstCaseReportOutcome outcome = ComputeWorstCaseReport(p.evaluation, p.state.facts);
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(BM_WorstCaseReport)->DenseRange(0, 3)->ArgName("mode");

void BM_MonteCarlo10000(benchmark::State& state) {
    const Preset p = PresetOf(state);
    const WorstCaseOutcome outcome = ComputeWorstCase(p.evaluation.record, p.state.facts);
    if (!outcome.worstCase) {
        state.SkipWithError("the preset design cannot be built");
        return;
    }
    for (auto _ : state) {
        MonteCarloSummary summary =
            RunMonteCarlo(*outcome.worstCase, kDefaultDesigns, kDefaultSeed);
        benchmark::DoNotOptimize(summary);
    }
}
BENCHMARK(BM_MonteCarlo10000)->DenseRange(0, 3)->ArgName("mode")->Unit(benchmark::kMillisecond);

}  // namespace
