/*
 * Assembles a Report from a design's state, its evaluation and its ratings as display texts: the
 * conditions, bill of materials, the two checks, messages, ratings, summary, waveform and
 * worst-case section. Labels are German source strings, translated through Qt in the context
 * ferolan::Report. When ratings are missing, BuildReport stops after the checks and messages and
 * puts the reason in noRatings and in the worst-case section. The one-argument BuildReport
 * evaluates and rates the state first.
 */
#include "ui/report/report.h"

#include <QCoreApplication>
#include <array>

#include "engine/checks.h"
#include "engine/inputs.h"
#include "engine/mc34063.h"
#include "engine/modepresets.h"
#include "engine/topology.h"
#include "engine/units.h"
#include "series/engformat.h"
#include "ui/report/reportparts.h"
#include "ui/report/reporttext.h"
#include "ui/utf8text.h"

namespace ferolan {

namespace {

// The report's texts for Qt's translation, all in the context "ferolan::Report".
struct Texts {
    // Gives Texts::tr the same context as the QT_TRANSLATE_NOOP marks in kConditions, so
    // tr(row.label) finds their translations at run time.
    Q_DECLARE_TR_FUNCTIONS(ferolan::Report)
};

QString FigureText(double x, std::string_view unit) {
    return FromUtf8(Figure(x, unit));
}

// An input given as the integer its control holds, in the control's unit times `scale` in SI.
struct ConditionRow {
    const char* label;
    Input input;
    // Multiplies the control's integer to reach the SI value passed to FigureText; it is 1 for a
    // unitless figure such as the transistor's current gain.
    double scale;
    std::string_view unit;
    // Rows marked so are skipped unless the mode's topology is step-up/down.
    bool stepUpDownOnly;
};

// clang-format off
constexpr std::array kConditions = std::to_array<ConditionRow>({
    {QT_TRANSLATE_NOOP("ferolan::Report", "Ausgangsstrom"), Input::current, 1.0 / kMilli,
     kAmpere, false},
    {QT_TRANSLATE_NOOP("ferolan::Report", "Welligkeit der Ausgangsspannung"), Input::ripple,
     1.0 / kMilli, kVoltPeakToPeak, false},
    {QT_TRANSLATE_NOOP("ferolan::Report", "Minimale Oszillatorfrequenz"), Input::freq, kKilo,
     kHertz, false},
    {QT_TRANSLATE_NOOP("ferolan::Report", "Flussspannung der Diode"), Input::uf, 1.0 / kMilli,
     kVolt, false},
    {QT_TRANSLATE_NOOP("ferolan::Report", "Sättigungsspannung des Schalters"), Input::usat,
     1.0 / kMilli, kVolt, false},
    {QT_TRANSLATE_NOOP("ferolan::Report", "Strom durch den Spannungsteiler"), Input::divcur,
     1.0 / kMicro, kAmpere, false},
    {QT_TRANSLATE_NOOP("ferolan::Report", "Stromverstärkung des Transistors"), Input::thfe, 1, "",
     true},
    {QT_TRANSLATE_NOOP("ferolan::Report", "Sättigungsspannung des Transistors"), Input::tusat,
     1.0 / kMilli, kVolt, true},
});
// clang-format on

std::vector<ReportLine> Conditions(const DesignState& state) {
    std::vector<ReportLine> lines;
    const double minimum = MinimumInputVoltage(state);
    const double maximum = MaximumInputVoltage(state);
    // Shows one figure when both ends of the input range are equal, otherwise a range of the two.
    lines.push_back({Texts::tr("Eingangsspannung"),
                     minimum == maximum
                         ? FigureText(minimum, kVolt)
                         : QStringLiteral("%1 … %2").arg(FigureText(minimum, kVolt),
                                                         FigureText(maximum, kVolt))});
    double output = 0;
    const int volts = state.at(Input::ua);
    // The output voltage line is added only when OutputVoltage returns false, with the sign of the
    // control's value passed along; otherwise the report has no such line.
    if (!OutputVoltage(Sign(volts), volts, state.at(Input::uan), output))
        lines.push_back({Texts::tr("Ausgangsspannung"), FigureText(output, kVolt)});
    const bool stepUpDown = Topology(state.mode) == cmStepUpDown;
    for (const ConditionRow& row : kConditions) {
        if (row.stepUpDownOnly && !stepUpDown) continue;
        lines.push_back(
            {Texts::tr(row.label), FigureText(state.at(row.input) * row.scale, row.unit)});
    }
    return lines;
}

// The two checks, with the figures they judged: the pass's duty cycle, and the switch's highest
// peak over the input range with the input voltage that sets it (the window judges Ipeak, at
// the minimum input voltage, alone). A design with negative switching times has a negative duty
// cycle and a peak worked from a negative ratio: neither check says anything about it. None
// for a design that was not computed.
std::vector<CheckLine> Checks(const Evaluation& evaluation) {
    if (!evaluation.Computed()) return {};
    const PassRecord& record = evaluation.record;
    const TDesignResult& d = record.result;
    const HighestPeak peak = HighestPeakOf(record);
    const QString atMost = Texts::tr("höchstens %1");
    // When the highest peak lies at the maximum input voltage, the shown figure comes from the
    // ed_ipeak2 field instead of ed_cpeak.
    std::vector<CheckLine> checks = {
        {Texts::tr("Tastverhältnis Ton/(Ton+Toff)"), FromUtf8(FormatFixed(d.duty, 3, 3)),
         atMost.arg(FromUtf8(FormatFixed(kMaxDutyCycle, 3, 3))),
         DutyCycleCheck(d.duty).colour == FontColour::Black},
        {Texts::tr("Höchster Spitzenstrom des Schalters, bei Uin = %1")
             .arg(FigureText(peak.input_V, kVolt)),
         FromUtf8(evaluation.text(peak.atMaximumInput ? Field::ed_ipeak2 : Field::ed_cpeak)),
         atMost.arg(FigureText(static_cast<double>(mc34063::kMaxSwitchCurrent), kAmpere)),
         PeakCurrentCheck(peak.current_A).colour == FontColour::Black},
    };
    // Written as a negation so that zero and NaN times fall into it too: both checks then neither
    // pass nor count as judged.
    if (!(d.ton > 0 && d.toff > 0)) {
        for (CheckLine& check : checks) check.passed = check.judged = false;
    }
    return checks;
}

std::vector<ReportLine> RatingLines(const Ratings& ratings, TConverterMode mode) {
    std::vector<ReportLine> lines;
    // Keys come in RatingKeys' order; those that do not apply to the mode are left out.
    for (const RatingKey& key : RatingKeys()) {
        if (AppliesTo(key, mode))
            lines.push_back({Described(key, mode), RatingValue(key, ratings)});
    }
    return lines;
}

ReportSummary Summary(const Ratings& ratings, const std::vector<BomRow>& bom) {
    // Reads the rating through the key's pointer to a Ratings member and formats it in the key's
    // unit.
    const auto value = [](const RatingKey* key, const Ratings& r) {
        return RatingFigure(r.*key->value, key->unit);
    };
    ReportSummary summary;
    summary.efficiency = value(KeyOfFigure(&Ratings::efficiency), ratings);
    summary.icPower = value(KeyOfFigure(&Ratings::ic_power_W), ratings);
    summary.outputVoltage = value(KeyOfFigure(&Ratings::output_voltage_V), ratings);
    // The range text comes from the low output voltage's key and is formatted by RatingValue
    // rather than RatingFigure.
    summary.outputRange = RatingValue(*KeyOfFigure(&Ratings::output_voltage_low_V), ratings);
    QString r1, r2;
    // Picks the chosen values of R1 and R2 by reference name; a missing row leaves its text empty,
    // and a repeated name keeps the last row's value.
    for (const BomRow& row : bom) {
        if (row.reference.name == QLatin1String("R1")) r1 = row.chosen;
        if (row.reference.name == QLatin1String("R2")) r2 = row.chosen;
    }
    summary.divider = Texts::tr("R1 = %1, R2 = %2").arg(r1, r2);
    return summary;
}

}  // namespace

std::vector<ReportLine> SummaryLines(const ReportSummary& summary) {
    return {
        {Texts::tr("Ausgangsspannung mit dem gewählten Teiler"),
         Texts::tr("%1 (%2), Bereich %3")
             .arg(summary.outputVoltage, summary.divider, summary.outputRange)},
        {Texts::tr("Wirkungsgrad"), summary.efficiency},
        {Texts::tr("Verlustleistung im MC34063"), summary.icPower},
    };
}

QString EfficiencyNote() {
    return Texts::tr("Der Wirkungsgrad enthält die Verluste in Spule und Kondensatoren nicht.");
}

QString CheckVerdict(const CheckLine& check) {
    if (!check.judged) return Texts::tr("nicht bewertbar");
    return check.passed ? Texts::tr("eingehalten") : Texts::tr("überschritten");
}

QString PartReference::Plain() const {
    // A reference named L with subscript 1 reads L_1; without a subscript it is just the name.
    return subscript.isEmpty() ? name : name + u'_' + subscript;
}

Report BuildReport(const DesignState& state, const Evaluation& evaluation,
                   const RatingsOutcome& ratings) {
    Report report;
    report.mode = state.mode;
    // Without a preset for the topology, the title and picture stay empty.
    if (const ModePreset* preset = PresetOf(Topology(state.mode))) {
        report.title = FromUtf8(preset->title);
        report.picture = FromUtf8(preset->picture);
    }
    report.conditions = Conditions(state);
    // Null marks a design without ratings; the bill of materials is built either way.
    const Ratings* figures = ratings.ratings ? &*ratings.ratings : nullptr;
    report.bom = BillOfMaterials(state, evaluation, figures);
    report.checks = Checks(evaluation);
    for (const std::string& message : evaluation.messages)
        report.messages.append(FromUtf8(Translated(message)));
    if (evaluation.fault) report.fault = FromUtf8(Describe(*evaluation.fault));
    if (figures == nullptr) {
        // A minimum above the maximum runs no pass, so its record cannot say so itself.
        const Sentence minAboveMax{ratingtexts::kMinAboveMax, {}};
        // Red input voltages outrank the ratings' own reason, which outranks the generic text.
        report.noRatings = evaluation.inputVoltagesRed ? Said(minAboveMax)
                           : ratings.reason            ? Said(*ratings.reason)
                                                       : Texts::tr("Keine Bauteilbelastungen.");
        // The worst-case section shows the same text, and the report returns without ratings,
        // warnings, summary or waveform.
        report.worstCase.none = report.noRatings;
        return report;
    }
    report.ratings = RatingLines(*figures, state.mode);
    for (const Sentence& warning : ratings.warnings) report.warnings.append(Said(warning));
    report.summary = Summary(*figures, report.bom);
    const TDesignResult& d = evaluation.record.result;
    // The waveform takes its switching times and peak current from the pass's result, the
    // saturation voltage from the pass's input and the switch-off voltage from the ratings.
    report.waveform = WaveformShape{d.ton, d.toff, d.cpeak, evaluation.record.input.usat,
                                    figures->switch_off_voltage_V};
    report.worstCase = BuildWorstCaseSection(evaluation, state.facts);
    return report;
}

Report BuildReport(const DesignState& state) {
    // Evaluates and rates the state itself, for callers that hold no evaluation.
    const Evaluation evaluation = Evaluate(state);
    return BuildReport(state, evaluation, ComputeRatings(evaluation.record, state.facts));
}

}  // namespace ferolan
