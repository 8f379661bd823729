#include "engine/worstcasereport.h"

#include "engine/ratingstexts.h"

namespace ferolan {

WorstCaseReportOutcome ComputeWorstCaseReport(const Evaluation& evaluation,
                                              const PartFacts& facts) {
    WorstCaseReportOutcome outcome;
    if (evaluation.inputVoltagesRed) {
        outcome.reason = Sentence{ratingtexts::kMinAboveMax, {}};
        return outcome;
    }
    BuiltOutcome built = BuildConverter(evaluation.record, facts);
    if (!built.converter) {
        outcome.reason = std::move(built.reason);
        return outcome;
    }
    const BuiltConverter& c = *built.converter;
    WorstCaseReport r;
    r.worstCase = WorstCaseOf(c);
    r.asBuilt = AsBuiltRows(r.worstCase);
    r.fullLoad = LossesAt(c, TypicalDraw(RangesOf(c)), c.vin_min_V, c.output_current_A);
    r.stress = StressOf(c);
    r.efficiency = EfficiencyCurves(c);
    r.lossesOverInput = LossesOverInput(c);
    outcome.report = std::move(r);
    return outcome;
}

}  // namespace ferolan
