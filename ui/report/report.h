#pragma once

// The design report as plain data: what the report window shows and every export writes, built
// from one design, its evaluation and its part ratings. The window, the HTML, CSV and text
// writers and the PDF all read this one record, so they never disagree; none of them computes.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "engine/designstate.h"
#include "engine/ratings.h"
#include "ui/report/simulationreport.h"
#include "ui/report/waveform.h"
#include "ui/report/worstcasesection.h"

namespace ferolan {

// A part's reference as the schematic writes it: "Ct", "D1", or "R" with the subscript "BE".
struct PartReference {
    QString name;
    QString subscript;

    // "R_BE" where text has no subscripts; the name alone without one.
    QString Plain() const;
    friend bool operator==(const PartReference&, const PartReference&) = default;
};

// One row of the bill of materials. The values are the window's texts (empty where the design
// computes none, or where it could not be computed); the ratings are short lines such as
// "Sättigungsstrom ≥ 1,21 A".
struct BomRow {
    PartReference reference;
    QString part;
    QString computed;
    QString chosen;
    QString series;  // "E6"; empty for a part the design chooses no value for
    QStringList ratings;

    friend bool operator==(const BomRow&, const BomRow&) = default;
};

// A labelled figure: an input, a rating, a check.
struct ReportLine {
    QString label;
    QString value;

    friend bool operator==(const ReportLine&, const ReportLine&) = default;
};

// One of the two checks, with the figure it judged and its limit.
struct CheckLine {
    QString label;
    QString value;  // empty when the pass did not get that far
    QString limit;
    bool passed = true;  // the check held
    // False for a design whose switching times are not positive: its figures hold a limit only
    // by being negative, which says nothing (and passed is false then too).
    bool judged = true;

    friend bool operator==(const CheckLine&, const CheckLine&) = default;
};

// The figures the report gives first: what the builder most wants to know of a design with
// ratings.
struct ReportSummary {
    QString efficiency;  // "78,4 %"
    QString icPower;
    QString outputVoltage;  // with the chosen divider
    QString outputRange;    // "4,9 V … 5,13 V"
    QString divider;        // "R1 = 1,2 kOhm, R2 = 3,6 kOhm"

    friend bool operator==(const ReportSummary&, const ReportSummary&) = default;
};

struct Report {
    TConverterMode mode = cmStepDown;
    QString title;    // "Step-Down"
    QString picture;  // the schematic's name, "STEPDOWN"
    std::vector<ReportLine> conditions;
    std::vector<BomRow> bom;
    std::vector<CheckLine> checks;
    QStringList messages;  // the window's message list
    QString fault;         // the arithmetic fault the window reports in its error box
    std::vector<ReportLine> ratings;
    QStringList warnings;
    // Why the design has no ratings, which the report says first: such a design cannot be
    // built as it stands. Empty when it has ratings.
    QString noRatings;
    std::optional<ReportSummary> summary;
    std::optional<WaveformShape> waveform;
    // The section "Simulation", where the report has one: the report window's, which simulates
    // the design it shows. None in the report of a design file written without the window.
    std::optional<SimulationReport> simulation;
    WorstCaseSection worstCase;  // its Monte Carlo left for the window or the export to run

    bool HasRatings() const { return noRatings.isEmpty(); }
    friend bool operator==(const Report&, const Report&) = default;
};

// The summary as labelled lines, and the note that belongs to the efficiency.
std::vector<ReportLine> SummaryLines(const ReportSummary& summary);
QString EfficiencyNote();

// "eingehalten", "überschritten" or, for a check not judged, "nicht bewertbar".
QString CheckVerdict(const CheckLine& check);

// The report of a design as `Evaluate(state)` and `ComputeRatings(evaluation.record)` give it.
// Numbers use the process's decimal separator, as the window's fields do.
Report BuildReport(const DesignState& state, const Evaluation& evaluation,
                   const RatingsOutcome& ratings);

// Evaluates the state and computes its ratings first.
Report BuildReport(const DesignState& state);

}  // namespace ferolan
