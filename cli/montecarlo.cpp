// --monte-carlo N [--seed S]: N built converters of the design drawn at random within the
// parts' tolerances and the MC34063's spread, one CSV line each, streamed as they are drawn so
// that a million of them take no more memory than ten; then the summary on the error output:
// the seed, the share that meets the design's checks, and the output voltage, switching
// frequency and current limit of all of them, each with its histogram over the range the worst
// case gives it.
//
// Exit status: 0 when the design can be built (whatever share meets the checks), 1 when it
// cannot, 2 for a bad call (N outside 1 ... 10,000,000, a seed that is no whole number).

#include "engine/montecarlo.h"

#include <charconv>
#include <limits>

#include "cli/clitexts.h"
#include "cli/console.h"
#include "cli/csv.h"
#include "cli/designsource.h"
#include "cli/verbs.h"
#include "cli/worstcaseclitexts.h"
#include "engine/ratingstexts.h"
#include "engine/units.h"
#include "engine/worstcasetexts.h"
#include "series/engformat.h"

namespace ferolan {

namespace {

namespace texts = worstcaseclitexts;

constexpr std::size_t kFlushBytes = 64 * 1024;

// A whole number of decimal digits alone, no sign, no blanks.
template <typename Number>
std::optional<Number> WholeNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<long long> CountOf(const std::string& given, Console& console) {
    const std::optional<long long> count = WholeNumber<long long>(given);
    if (count && *count >= 1 && *count <= kMostDesigns) return count;
    console.Error({texts::kBadCount, {given, std::to_string(kMostDesigns)}});
    console.Tell({clitexts::kSeeHelp, {}});
    return std::nullopt;
}

std::optional<std::uint64_t> SeedOf(const std::optional<std::string>& given, Console& console) {
    if (!given) return kDefaultSeed;
    const std::optional<std::uint64_t> seed = WholeNumber<std::uint64_t>(*given);
    if (seed) return seed;
    console.Error(
        {texts::kBadSeed, {*given, std::to_string(std::numeric_limits<std::uint64_t>::max())}});
    console.Tell({clitexts::kSeeHelp, {}});
    return std::nullopt;
}

void Header(CsvLine& line) {
    for (const std::string_view header :
         {"design", "output_voltage_V", "frequency_Hz", "current_limit_A", "switch_peak_A",
          "output_current_max_A", "ripple_Vpp", "junction_temperature_C", "meets_checks"}) {
        line.Text(header);
    }
    line.End();
}

void Row(CsvLine& line, long long index, const Sample& s) {
    const Operating& o = s.figures;
    line.Integer(index);
    for (const double x : {o.output_voltage_V, o.frequency_Hz, o.current_limit_A, o.switch_peak_A,
                           o.output_current_max_A, o.ripple_Vpp, o.junction_C}) {
        line.Number(x);
    }
    line.Integer(s.meetsChecks ? 1 : 0);
    line.End();
}

void SayQuantity(Console& console, std::string_view name, const Statistics& statistics,
                 const Histogram& bins, double typical, std::string_view unit) {
    console.Tell({texts::kMonteCarloStatistics,
                  {Translated(name), Figure(statistics.Mean(), unit), Figure(statistics.min, unit),
                   Figure(statistics.max, unit), Figure(typical, unit)}});
    for (int bin = 0; bin < int(bins.counts.size()); ++bin) {
        console.Tell({texts::kHistogramBin,
                      {Figure(bins.BinLow(bin), unit), Figure(bins.BinLow(bin + 1), unit),
                       std::to_string(bins.counts[std::size_t(bin)])}});
    }
}

void SaySummary(Console& console, const MonteCarloSummary& summary, const Operating& typical) {
    console.Tell(
        {texts::kMonteCarloSummary,
         {std::to_string(summary.designs), std::to_string(summary.seed),
          std::to_string(summary.meeting),
          FormatFixed(summary.ShareMeeting() * kPercent, 3, 1) + " " + std::string(kPercentSign)}});
    SayQuantity(console, worstcasetexts::kOutputVoltage, summary.outputVoltage,
                summary.outputVoltageBins, typical.output_voltage_V, kVolt);
    SayQuantity(console, worstcasetexts::kFrequency, summary.frequency, summary.frequencyBins,
                typical.frequency_Hz, kHertz);
    SayQuantity(console, worstcasetexts::kCurrentLimit, summary.currentLimit,
                summary.currentLimitBins, typical.current_limit_A, kAmpere);
}

}  // namespace

int RunMonteCarlo(const Invocation& invocation, Console& console) {
    const std::optional<long long> count = CountOf(invocation.value, console);
    if (!count) return kExitBadCall;
    const std::optional<std::uint64_t> seed = SeedOf(invocation.seed, console);
    if (!seed) return kExitBadCall;
    const std::optional<DesignState> state =
        LoadDesign(invocation.file, invocation.settings, console);
    if (!state) return kExitBadCall;
    const WorstCaseOutcome outcome = [&state] {
        const Evaluation evaluation = EvaluateNumbers(*state);
        if (evaluation.inputVoltagesRed) {
            return WorstCaseOutcome{std::nullopt, Sentence{ratingtexts::kMinAboveMax, {}}};
        }
        return ComputeWorstCase(evaluation.record, state->facts);
    }();
    if (!outcome.worstCase) {
        console.Tell(*outcome.reason);
        return kExitNotComputed;
    }
    const WorstCase& w = *outcome.worstCase;

    std::string text;
    CsvLine line(text);
    Header(line);
    MonteCarloSummary summary(w, *seed);
    MonteCarlo draws(w.converter, *seed);
    for (long long i = 0; i < *count; ++i) {
        const Sample sample = draws.Next();
        summary.Add(sample);
        Row(line, i + 1, sample);
        if (text.size() >= kFlushBytes) {
            console.Out(text);
            text.clear();
        }
    }
    console.Out(text);
    SaySummary(console, summary, w.typical);
    return kExitComputed;
}

}  // namespace ferolan
