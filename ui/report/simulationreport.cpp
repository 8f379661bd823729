/*
 * Turns a simulated design into the report's texts. DescribeSimulation returns one reason when the
 * design is pending, cancelled or failed, or when every run failed alike. Otherwise it returns one
 * report per run and keeps the shared design so Traces can hand out the pictures' data. Each run
 * gets a heading at its input voltage, then either its reason or its figures set beside the
 * engine's prediction, with its verdicts. A figure that is not finite shows as a dash.
 */
#include "ui/report/simulationreport.h"

#include <QCoreApplication>
#include <cmath>
#include <string_view>

#include "engine/sentence.h"
#include "engine/units.h"
#include "simulation/simulationcache.h"
#include "simulation/simulationtexts.h"
#include "ui/report/reporttext.h"
#include "ui/utf8text.h"

namespace ferolan {

namespace {

// The report's texts for Qt's translation, all in the context "ferolan::Report".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ferolan::Report)
};

// NaN and infinities count as absent figures.
bool Has(double x) {
    return std::isfinite(x);
}

QString FigureText(double x, std::string_view unit) {
    return Has(x) ? FromUtf8(Figure(x, unit)) : QStringLiteral("–");
}

// The fraction is scaled by kPercent and the formatted number is trimmed before " %" is appended.
QString PercentText(double fraction) {
    return Has(fraction)
               ? FromUtf8(Figure(fraction * kPercent, "")).trimmed() + QStringLiteral(" %")
               : QStringLiteral("–");
}

std::vector<SimulationFigure> FiguresOf(const Figures& f, const Prediction& p) {
    // The equation's ripple appears only when it is finite; the requested ripple always does.
    const QString ripple =
        Has(p.ripple_equation_mVpp)
            ? Texts::tr("gefordert %1, nach der Gleichung %2")
                  .arg(FigureText(p.ripple_request_mVpp / kMilli, "Vpp"),
                       FigureText(p.ripple_equation_mVpp / kMilli, "Vpp"))
            : Texts::tr("gefordert %1").arg(FigureText(p.ripple_request_mVpp / kMilli, "Vpp"));
    // Each entry carries a label, the raw value with its unit, the shown text and a comparison
    // text, which is empty where nothing is compared. The efficiency's raw value is given already
    // in percent.
    return {
        {Texts::tr("Mittlere Ausgangsspannung"), f.output_voltage_mean_V, "V",
         FigureText(f.output_voltage_mean_V, kVolt),
         Texts::tr("%1 mit dem gewählten Teiler").arg(FigureText(p.output_voltage_V, kVolt))},
        {Texts::tr("Restwelligkeit"), f.output_ripple_mVpp, "mVpp",
         FigureText(f.output_ripple_mVpp / kMilli, "Vpp"), ripple},
        {Texts::tr("Spitzenstrom der Spule im Betrieb"), f.inductor_peak_A, "A",
         FigureText(f.inductor_peak_A, kAmpere),
         Texts::tr("Ipeak %1, Strombegrenzung %2")
             .arg(FigureText(p.ipeak_A, kAmpere), FigureText(p.current_limit_A, kAmpere))},
        {Texts::tr("Spitzenstrom der Spule beim Einschalten"), f.inductor_peak_startup_A, "A",
         FigureText(f.inductor_peak_startup_A, kAmpere),
         Texts::tr("Nennstrom der Spule %1").arg(FigureText(p.inductor_rating_A, kAmpere))},
        {Texts::tr("Längste Einschaltzeit"), f.on_time_max_s, "s",
         FigureText(f.on_time_max_s, kSecond),
         Texts::tr("ton %1").arg(FigureText(p.ton_s, kSecond))},
        {Texts::tr("Pulsrate"), f.pulse_rate_Hz, "Hz", FigureText(f.pulse_rate_Hz, kHertz),
         Texts::tr("zur Information: der MC34063 lässt Takte aus")},
        {Texts::tr("Anlaufzeit bis 90 % der Ausgangsspannung"), f.startup_time_s, "s",
         Has(f.startup_time_s) ? FigureText(f.startup_time_s, kSecond)
                               : Texts::tr("nicht erreicht"),
         QString()},
        {Texts::tr("Mittlerer Eingangsstrom"), f.input_current_mean_A, "A",
         FigureText(f.input_current_mean_A, kAmpere), QString()},
        {Texts::tr("Wirkungsgrad"), f.efficiency * kPercent, "%", PercentText(f.efficiency),
         Has(p.efficiency)
             ? Texts::tr("Schätzung der Bauteilbelastungen %1").arg(PercentText(p.efficiency))
             : QString()},
    };
}

// targetVoltage is the predicted output, which the power-on picture draws as its dashed line.
SimulationRunReport RunReport(const SimulationRun& run) {
    SimulationRunReport report;
    report.inputVoltage = run.inputVoltage;
    report.targetVoltage = run.predicted.output_voltage_V;
    report.heading = Texts::tr("Bei %1 Eingang").arg(FigureText(run.inputVoltage, kVolt));
    // A run without figures reports only its reason, with no figures or verdicts.
    if (!run.HasFigures()) {
        report.reason = Said(*run.reason);
        return report;
    }
    report.figures = FiguresOf(run.figures, run.predicted);
    for (const Verdict& verdict : run.verdicts)
        report.verdicts.push_back({Said(verdict.reason), verdict.held});
    return report;
}

}  // namespace

// Returns null for no design, an index out of range, or a run with no power-on samples, so callers
// skip the picture.
const RunTraces* SimulationReport::Traces(std::size_t run) const {
    if (simulated == nullptr || run >= simulated->traces.size()) return nullptr;
    const RunTraces& traces = simulated->traces[run];
    return traces.powerOn.time.empty() ? nullptr : &traces;
}

SimulationReport DescribeSimulation(SimulationReport::State state,
                                    std::shared_ptr<const SimulatedDesign> simulated,
                                    const PartFacts& facts) {
    SimulationReport report;
    report.state = state;
    // The circuit sentence is set in every state, including pending and failed ones.
    report.circuit = Texts::tr(
                         "Im Schaltkreis hat die Spule %1 Gleichstromwiderstand und der "
                         "Ausgangskondensator %2 ESR.")
                         .arg(FigureText(facts.inductor_resistance_Ohm, kOhm),
                              FigureText(facts.cout_esr_Ohm, kOhm));
    // Anything short of a finished run with a design shows the pending text.
    if (state != SimulationReport::State::Done || simulated == nullptr) {
        report.reason = SimulationPending(state);
        return report;
    }
    const Simulation& simulation = simulated->simulation;
    if (simulation.reason) {
        report.reason = Said(*simulation.reason);
        return report;
    }
    for (const SimulationRun& run : simulation.runs) report.runs.push_back(RunReport(run));
    // Runs that fail alike (no ngspice) say so once.
    bool alike = !report.runs.empty();
    for (const SimulationRunReport& run : report.runs)
        alike = alike && !run.reason.isEmpty() && run.reason == report.runs.front().reason;
    if (alike) {
        report.reason = report.runs.front().reason;
        report.runs.clear();
        return report;
    }
    // The design is kept only when there are runs to show, so Traces returns null in every other
    // case.
    report.simulated = std::move(simulated);
    return report;
}

QString SimulationPending(SimulationReport::State state) {
    // Cancelled uses the simulation's own text; every other state is treated as not yet simulated.
    if (state == SimulationReport::State::Cancelled) return Said({simulationtexts::kCancelled, {}});
    return Texts::tr("Dieser Entwurf ist noch nicht simuliert.");
}

QString SimulationTitle() {
    return Texts::tr("Simulation");
}

QString PowerOnTitle() {
    return Texts::tr("Einschalten: Ausgangsspannung über die ganze Simulation");
}

QString LastWindowTitle() {
    return Texts::tr("Die letzten 200 µs: Ausgangsspannung, Spulenstrom, Schalterspannung");
}

}  // namespace ferolan
