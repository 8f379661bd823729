#include "ui/report/worstcasesection.h"

#include <QCoreApplication>

#include "engine/ratingstexts.h"
#include "engine/units.h"
#include "engine/worstcasereport.h"
#include "engine/worstcasetexts.h"
#include "series/engformat.h"
#include "ui/report/reporttext.h"
#include "ui/utf8text.h"

namespace ferolan {

namespace {

// The report's texts for Qt's translation, all in the context "ferolan::Report".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ferolan::Report)
};

QString Name(std::string_view german) {
    return FromUtf8(Translated(german));
}

QString Percent(double share) {
    return FromUtf8(FormatFixed(share * kPercent, 3, 1)) + QStringLiteral(" %");
}

QString Value(double x, std::string_view unit) {
    return FromUtf8(Shown(x, unit));
}

std::vector<AsBuiltLine> AsBuilt(const WorstCaseReport& r) {
    std::vector<AsBuiltLine> lines;
    for (const AsBuiltRow& row : r.asBuilt) {
        const bool share = row.key == "efficiency";
        lines.push_back({Name(row.name), share ? Percent(row.design) : Value(row.design, row.unit),
                         share ? Percent(row.built) : Value(row.built, row.unit)});
    }
    return lines;
}

std::vector<SectionLine> Parts(const BuiltConverter& c) {
    std::vector<SectionLine> lines;
    for (int i = 0; i < kHandPartCount; ++i) {
        const HandPart part = HandPart(i);
        if (!HasPart(c.topology, part)) continue;
        const BuiltPart& built = PartOf(c, part);
        const QString value = QStringLiteral("%1 ± %2").arg(
            FromUtf8(Figure(built.value, PartUnit(part))), Percent(built.tolerance));
        lines.push_back({FromUtf8(HandPartKey(part)),
                         built.fromHand ? Texts::tr("%1 (vom Benutzer)").arg(value) : value});
    }
    return lines;
}

QString VerdictOf(const CornerRow& row) {
    if (row.check == CornerCheck::None) return {};
    if (!row.held) return Texts::tr("nicht erfüllt");
    return row.warning ? Texts::tr("Warnung") : Texts::tr("erfüllt");
}

std::vector<CornerLine> Corners(const WorstCase& w) {
    std::vector<CornerLine> lines;
    for (const CornerRow& row : w.corners) {
        const bool checked = row.check != CornerCheck::None;
        lines.push_back({Name(row.name), Value(row.min, row.unit), Value(row.typical, row.unit),
                         Value(row.max, row.unit),
                         checked ? (row.check == CornerCheck::AtMost ? QStringLiteral("≤ ")
                                                                     : QStringLiteral("≥ ")) +
                                       Value(row.limit, row.unit)
                                 : QString(),
                         VerdictOf(row), Said(row.reason), row.held, row.warning});
    }
    return lines;
}

std::vector<SectionLine> LossLines(const WorstCaseReport& r) {
    std::vector<SectionLine> lines;
    const TConverterMode topology = r.worstCase.converter.topology;
    for (int i = 0; i < kLossPartCount; ++i) {
        const LossPart part = LossPart(i);
        if (HasLoss(topology, part))
            lines.push_back({Name(LossName(part)), FromUtf8(Figure(r.fullLoad.of(part), kWatt))});
    }
    lines.push_back(
        {Texts::tr("Verluste insgesamt"), FromUtf8(Figure(r.fullLoad.Total_W(), kWatt))});
    lines.push_back(
        {Texts::tr("Wirkungsgrad mit allen Verlusten"), Percent(r.fullLoad.efficiency)});
    return lines;
}

std::vector<SectionLine> Stresses(const WorstCaseReport& r) {
    const PartStress& s = r.stress;
    const auto figure = [](double x, std::string_view unit) { return FromUtf8(Figure(x, unit)); };
    std::vector<SectionLine> lines{
        {Texts::tr("Eingangskondensator für %1 Restwelligkeit (1 % der minimalen "
                   "Eingangsspannung)")
             .arg(figure(s.input_ripple_Vpp, kVoltPeakToPeak)),
         Texts::tr("mindestens %1, Rippelstrom %2 (effektiv)")
             .arg(figure(s.input_capacitor_F, kFarad),
                  figure(s.input_capacitor_ripple_A, kAmpere))},
        {Texts::tr("Verlustleistung je Diode"), figure(s.diode_power_W, kWatt)},
    };
    if (r.worstCase.converter.topology == cmStepUpDown) {
        lines.push_back({Texts::tr("Verlustleistung des PNP-Transistors"),
                         figure(s.transistor_power_W, kWatt)});
        lines.push_back({Texts::tr("Verlustleistung von Rb"), figure(s.rb_power_W, kWatt)});
        lines.push_back({Texts::tr("Verlustleistung von Rbe"), figure(s.rbe_power_W, kWatt)});
        lines.push_back({Texts::tr("Basisstrom des PNP-Transistors, den Rsc zusätzlich führt"),
                         figure(s.rsc_drive_current_A, kAmpere)});
    }
    lines.push_back({Texts::tr("Verlustleistung von Rsc"), figure(s.rsc_power_W, kWatt)});
    return lines;
}

LineChart EfficiencyChart(const WorstCaseReport& r) {
    LineChart chart;
    chart.title = Texts::tr("Wirkungsgrad über dem Ausgangsstrom");
    chart.xName = Texts::tr("Ausgangsstrom");
    chart.xUnit = kAmpere;
    chart.logarithmicX = true;
    chart.yName = Texts::tr("Wirkungsgrad");
    chart.yFormat = AxisFormat::Percent;
    for (const EfficiencyCurve& curve : r.efficiency) {
        // A design for one input voltage has its three curves at the same voltage: one shows.
        if (!chart.lines.empty() && curve.input_V == r.efficiency.front().input_V) continue;
        chart.lines.push_back({Texts::tr("Uin = %1").arg(FromUtf8(Figure(curve.input_V, kVolt))),
                               curve.output_A, curve.efficiency});
    }
    return chart;
}

LineChart LossChart(const WorstCaseReport& r) {
    LineChart chart;
    chart.title = Texts::tr("Verluste bei Volllast über der Eingangsspannung");
    chart.xName = Texts::tr("Eingangsspannung");
    chart.xUnit = kVolt;
    chart.yName = Texts::tr("Verlustleistung");
    chart.yUnit = kWatt;
    const LossCurve& curve = r.lossesOverInput;
    const TConverterMode topology = r.worstCase.converter.topology;
    ChartLine total{Texts::tr("Insgesamt"), curve.input_V, {}, true};
    for (const auto& watts : curve.by_part_W) {
        double sum = 0;
        for (const double w : watts) sum += w;
        total.y.push_back(sum);
    }
    chart.lines.push_back(total);
    for (int i = 0; i < kLossPartCount; ++i) {
        if (!HasLoss(topology, LossPart(i))) continue;
        ChartLine line{Name(LossName(LossPart(i))), curve.input_V, {}};
        for (const auto& watts : curve.by_part_W) line.y.push_back(watts[std::size_t(i)]);
        chart.lines.push_back(std::move(line));
    }
    return chart;
}

HistogramChart HistogramOf(std::string_view name, std::string_view unit, const Statistics& s,
                           const Histogram& bins, double typical) {
    return {Name(name),
            unit,
            bins.low,
            bins.high,
            bins.counts,
            typical,
            Texts::tr("Mittel %1, von %2 bis %3; gestrichelt: typisch %4")
                .arg(Value(s.Mean(), unit), Value(s.min, unit), Value(s.max, unit),
                     Value(typical, unit))};
}

}  // namespace

bool WorstCaseSection::AllHeld() const {
    for (const CornerLine& corner : corners) {
        if (!corner.held) return false;
    }
    return true;
}

WorstCaseSection BuildWorstCaseSection(const Evaluation& evaluation, const PartFacts& facts) {
    WorstCaseSection section;
    if (evaluation.inputVoltagesRed) {
        section.none = Said({ratingtexts::kMinAboveMax, {}});
        return section;
    }
    const WorstCaseReportOutcome outcome = ComputeWorstCaseReport(evaluation, facts);
    if (!outcome.report) {
        section.none =
            outcome.reason ? Said(*outcome.reason) : Texts::tr("Kein ungünstigster Fall.");
        return section;
    }
    const WorstCaseReport& r = *outcome.report;
    section.asBuilt = AsBuilt(r);
    section.parts = Parts(r.worstCase.converter);
    section.corners = Corners(r.worstCase);
    if (const CornerRow* junction = r.worstCase.Row("junction_temperature_C"))
        section.junctionMax = Value(junction->max, kCelsius);
    section.lossesCondition =
        Texts::tr("bei %1 Eingangsspannung und %2 Ausgangsstrom")
            .arg(FromUtf8(Figure(r.worstCase.converter.vin_min_V, kVolt)),
                 FromUtf8(Figure(r.worstCase.converter.output_current_A, kAmpere)));
    section.lossesAt = {
        {Texts::tr("Eingangsspannung"), FromUtf8(Figure(r.worstCase.converter.vin_min_V, kVolt))},
        {Texts::tr("Ausgangsstrom"),
         FromUtf8(Figure(r.worstCase.converter.output_current_A, kAmpere))}};
    section.losses = LossLines(r);
    section.stresses = Stresses(r);
    section.efficiencyCurves = EfficiencyChart(r);
    section.lossCurves = LossChart(r);
    return section;
}

std::optional<WorstCase> DesignWorstCase(const DesignState& state) {
    const Evaluation evaluation = EvaluateNumbers(state);
    if (evaluation.inputVoltagesRed) return std::nullopt;
    return ComputeWorstCase(evaluation.record, state.facts).worstCase;
}

MonteCarloRun RunMonteCarloOver(const WorstCase& worstCase, long long designs, std::uint64_t seed) {
    return {RunMonteCarlo(worstCase, designs, seed), worstCase.typical};
}

std::optional<MonteCarloRun> RunMonteCarloOf(const DesignState& state, long long designs,
                                             std::uint64_t seed) {
    const std::optional<WorstCase> worstCase = DesignWorstCase(state);
    if (!worstCase) return std::nullopt;
    return RunMonteCarloOver(*worstCase, designs, seed);
}

MonteCarloFigures FiguresOf(const MonteCarloRun& run) {
    const MonteCarloSummary& summary = run.summary;
    MonteCarloFigures figures;
    figures.seed = summary.seed;
    figures.designs = summary.designs;
    figures.meeting = summary.meeting;
    figures.histograms = {
        HistogramOf(worstcasetexts::kOutputVoltage, kVolt, summary.outputVoltage,
                    summary.outputVoltageBins, run.typical.output_voltage_V),
        HistogramOf(worstcasetexts::kFrequency, kHertz, summary.frequency, summary.frequencyBins,
                    run.typical.frequency_Hz),
        HistogramOf(worstcasetexts::kCurrentLimit, kAmpere, summary.currentLimit,
                    summary.currentLimitBins, run.typical.current_limit_A),
    };
    return figures;
}

QString MonteCarloLine(const MonteCarloFigures& figures) {
    return Texts::tr(
               "%1 gebaute Wandler, gezogen innerhalb der Toleranzen und der Streuung des "
               "MC34063 aus dem Startwert %2: %3 davon (%4) erfüllen die Prüfungen des "
               "Entwurfs.")
        .arg(figures.designs)
        .arg(figures.seed)
        .arg(figures.meeting)
        .arg(Percent(figures.ShareMeeting()));
}

std::vector<SectionLine> MonteCarloLines(const std::optional<MonteCarloFigures>& figures) {
    const QString pending = QStringLiteral("…");
    return {
        {Texts::tr("Gebaute Wandler, gezogen innerhalb der Toleranzen und der Streuung"),
         figures ? QString::number(figures->designs) : pending},
        {Texts::tr("Startwert"), figures ? QString::number(figures->seed) : pending},
        {Texts::tr("Davon erfüllen die Prüfungen des Entwurfs"),
         figures
             ? QStringLiteral("%1 (%2)").arg(figures->meeting).arg(Percent(figures->ShareMeeting()))
             : pending},
    };
}

}  // namespace ferolan
