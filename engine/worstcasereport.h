#pragma once

// Everything the report and the command line show about whether a design survives being
// built: the as-built column, the corner table, the losses at full load, the stresses the part
// ratings leave out and the curves. One call computes it for a design.

#include <optional>
#include <vector>

#include "engine/asbuilt.h"
#include "engine/designstate.h"
#include "engine/losses.h"
#include "engine/partstress.h"
#include "engine/worstcase.h"

namespace ferolan {

struct WorstCaseReport {
    WorstCase worstCase;
    std::vector<AsBuiltRow> asBuilt;
    Losses fullLoad;  // at the lowest input voltage, where the currents are highest
    PartStress stress;
    std::vector<EfficiencyCurve> efficiency;
    LossCurve lossesOverInput;
};

struct WorstCaseReportOutcome {
    std::optional<WorstCaseReport> report;
    std::optional<Sentence> reason;  // why there is none
};

// The report of a computed design with its part facts; none, with the reason, for a design
// that was not computed or has no part ratings.
WorstCaseReportOutcome ComputeWorstCaseReport(const Evaluation& evaluation, const PartFacts& facts);

}  // namespace ferolan
