// The command line's settings on any text: `--set KEY=VALUE` for each line of the input, applied
// to the design the program starts with, then the worst case and a short Monte Carlo of what
// was set.
//
// Input: the settings, one a line ("parts.L=220e-6", "mode=step-up", "output_current_mA=90").
//
// Invariants:
// - Settings are either applied, giving a design the window can hold with its facts inside
//   their ranges, or refused with an error on the error output and nothing on the standard
//   output.
// - The worst case of a computed design comes out with every corner's minimum, typical and
//   maximum in order (a NaN fails it), and twenty drawn converters agree with themselves: the
//   same seed gives the same summary twice.

#include <string>
#include <vector>

#include "cli/console.h"
#include "cli/designsource.h"
#include "engine/montecarlo.h"
#include "engine/worstcasereport.h"
#include "fuzzchecks.h"
#include "holdable.h"

using namespace ferolan;
using ferolan::fuzz::Fail;
using ferolan::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> settings;
    for (std::size_t start = 0; start <= input.size();) {
        std::size_t end = input.find('\n', start);
        if (end == std::string_view::npos) end = input.size();
        settings.emplace_back(input.substr(start, end - start));
        start = end + 1;
    }
    DesignState state = StartState();
    StringConsole console;
    if (!ApplySettings(state, settings, console)) {
        Require(!console.err.empty() && console.out.empty(), "refused without an error");
        return 0;
    }
    Require(console.out.empty(), "settings wrote to the standard output");
    fuzz::CheckHoldable(state);

    const WorstCaseReportOutcome outcome = ComputeWorstCaseReport(Evaluate(state), state.facts);
    if (!outcome.report) return 0;
    for (const CornerRow& row : outcome.report->worstCase.corners) {
        if (!(row.min <= row.typical && row.typical <= row.max))
            Fail("a corner out of order: " + std::string(row.key));
    }
    constexpr std::uint64_t kSeed = 34063;
    const MonteCarloSummary first = RunMonteCarlo(outcome.report->worstCase, 20, kSeed);
    const MonteCarloSummary second = RunMonteCarlo(outcome.report->worstCase, 20, kSeed);
    Require(first.designs == 20 && first.meeting == second.meeting &&
                first.outputVoltage.sum == second.outputVoltage.sum,
            "the same seed gave another summary");
    return 0;
}
