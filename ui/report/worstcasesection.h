#pragma once

// The report's section "Worst case" as plain data: the design as built beside the computed
// one, the corner table with each row's verdict and reason, the losses by part and the
// efficiency, the stresses the part ratings leave out, the curves, and the Monte Carlo's
// histograms once a run has found them. The window, the HTML, the PDF, the CSV and the text
// read this one record; none of them computes.

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/designstate.h"
#include "engine/montecarlo.h"
#include "ui/report/charts.h"

namespace ferolan {

struct AsBuiltLine {
    QString quantity;
    QString design;
    QString built;

    friend bool operator==(const AsBuiltLine&, const AsBuiltLine&) = default;
};

struct CornerLine {
    QString quantity;
    QString min;
    QString typical;
    QString max;
    QString limit;    // empty for a row without a check
    QString verdict;  // empty for a row without a check
    QString reason;
    bool held = true;
    bool warning = false;  // held, but without reserve

    friend bool operator==(const CornerLine&, const CornerLine&) = default;
};

// A labelled figure and, for the CSV, the figure in SI units.
struct SectionLine {
    QString label;
    QString value;

    friend bool operator==(const SectionLine&, const SectionLine&) = default;
};

// A Monte Carlo run: its seed, how many converters it drew and how many meet the design's
// checks, and three histograms: output voltage, switching frequency, current limit.
struct MonteCarloFigures {
    std::uint64_t seed = 0;
    long long designs = 0;
    long long meeting = 0;
    std::vector<HistogramChart> histograms;

    double ShareMeeting() const { return designs > 0 ? double(meeting) / double(designs) : 0; }
    friend bool operator==(const MonteCarloFigures&, const MonteCarloFigures&) = default;
};

struct WorstCaseSection {
    // Why the design has no worst case; empty when it has one.
    QString none;
    std::vector<AsBuiltLine> asBuilt;
    std::vector<SectionLine> parts;  // the parts it is built with, "L: 220 µH ± 20 %"
    std::vector<CornerLine> corners;
    QString junctionMax;                // the IC's highest junction temperature, "84,3 °C"
    QString lossesCondition;            // at which input voltage and output current
    std::vector<SectionLine> lossesAt;  // the same as two figures: input voltage, output current
    std::vector<SectionLine> losses;    // by part, then the total and the efficiency
    std::vector<SectionLine> stresses;
    LineChart efficiencyCurves;
    LineChart lossCurves;
    // Filled in by whoever ran it: the window after its run, an export before it writes.
    std::optional<MonteCarloFigures> monteCarlo;

    bool Has() const { return none.isEmpty(); }
    bool AllHeld() const;
    friend bool operator==(const WorstCaseSection&, const WorstCaseSection&) = default;
};

// The section of a design as `Evaluate(state)` gives it, with the state's part facts.
WorstCaseSection BuildWorstCaseSection(const Evaluation& evaluation, const PartFacts& facts);

// `designs` converters of the state's design from `seed`: what the window runs off its thread
// and an export runs before it writes. None for a design without a worst case.
struct MonteCarloRun {
    MonteCarloSummary summary;
    Operating typical;
};
std::optional<MonteCarloRun> RunMonteCarloOf(const DesignState& state, long long designs,
                                             std::uint64_t seed);
// The same in two steps: the worst case, whose reasons are texts in the language chosen (so it
// is worked out on the window's thread); then the run over it, numbers only, which may run on
// any thread.
std::optional<WorstCase> DesignWorstCase(const DesignState& state);
MonteCarloRun RunMonteCarloOver(const WorstCase& worstCase, long long designs, std::uint64_t seed);
// The run as the report shows it, in the language chosen.
MonteCarloFigures FiguresOf(const MonteCarloRun& run);

// The "N designs from the seed S: P % meet the checks" line.
QString MonteCarloLine(const MonteCarloFigures& figures);
// The same as labelled figures: the count of converters, the seed, how many meet the checks;
// without a result the figures are "…".
std::vector<SectionLine> MonteCarloLines(const std::optional<MonteCarloFigures>& figures);

}  // namespace ferolan
