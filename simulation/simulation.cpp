#include "simulation/simulation.h"

#include <cmath>
#include <limits>
#include <string>

#include "circuit/designcircuit.h"
#include "circuit/mc34063model.h"
#include "circuit/spicenumber.h"
#include "engine/mc34063.h"
#include "engine/modepresets.h"
#include "engine/partsinhand.h"
#include "engine/ratings.h"
#include "engine/topology.h"
#include "engine/units.h"
#include "simulation/measurescript.h"
#include "simulation/runplan.h"
#include "simulation/simulationtexts.h"

namespace ferolan {

namespace {

namespace texts = simulationtexts;

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// What a run saves and reads back, in the order of Waveforms; the latch's node counts against
// the IC's ground (pin 4), which in the Inverter is the negative output, saved last.
struct Probes {
    std::vector<std::string> saved;    // .save expressions
    std::vector<std::string> vectors;  // the vectors' names, "time" first
    std::string source;                // the source's element
    std::string latch;                 // the latch against the IC's ground, as an expression
};

Probes ProbesOf(const Circuit& circuit) {
    const Part& inductor = *circuit.Find(references::kInductor);
    const Part& source = *circuit.Find(references::kSource);
    const Part& regulator = *circuit.Find(references::kRegulator);
    Probes p;
    p.saved = {SaveVoltage(nets::kOutput), SaveCurrent(inductor), SaveVoltage(nets::kSwitch),
               SaveCurrent(source), SaveInternal(regulator, kLatchNode)};
    p.vectors = {"time",
                 VoltageVector(nets::kOutput),
                 CurrentVector(inductor),
                 VoltageVector(nets::kSwitch),
                 CurrentVector(source),
                 InternalVector(regulator, kLatchNode)};
    p.latch = SaveInternal(regulator, kLatchNode);
    const std::string_view icGround = regulator.Net(4);
    if (icGround != nets::kGround) {
        if (icGround != nets::kOutput) p.saved.push_back(SaveVoltage(icGround));
        p.vectors.push_back(VoltageVector(icGround));
        p.latch += " - " + SaveVoltage(icGround);
    }
    p.source = ElementName(source);
    return p;
}

std::string Title(const DesignState& state, double inputVoltage) {
    const ModePreset* preset = PresetOf(Topology(state.mode));
    const std::string_view mode = preset != nullptr ? preset->title : "";
    return "Ferolan " + std::string(mode) + ", " + SpiceNumber(inputVoltage) + " V input";
}

// The design with the parts it is built with, which the figures are judged against: the
// divider in hand sets the output voltage, the Rsc in hand the current limit, the Cout in hand
// the settling time.
Prediction Predict(const PassRecord& record, const RatingsOutcome& ratings) {
    const TDesignResult& d = record.result;
    Prediction p;
    p.output_voltage_V = DividerOutputVoltage(record.input.mode, d);
    p.ripple_request_mVpp = record.input.ripple;
    p.ripple_equation_mVpp = ratings.ratings ? ratings.ratings->cout_ripple_mVpp : kNone;
    p.ipeak_A = d.cpeak;
    p.ipeak_at_max_A = d.ipeak2;
    // The limit and the inductor's rating as the part ratings give them: the typical chip's
    // limit, and the saturation current the inductor needs (the highest limit, never below the
    // highest peak).
    p.current_limit_A = ratings.ratings ? ratings.ratings->current_limit_A
                                        : double(mc34063::kCurrentSense.typical) / d.e_rsc;
    p.inductor_rating_A = ratings.ratings ? ratings.ratings->inductor_saturation_A
                                          : double(mc34063::kCurrentSense.max) / d.e_rsc;
    p.ton_s = d.ton;
    p.efficiency = ratings.ratings ? ratings.ratings->efficiency : kNone;
    return p;
}

std::string Words(const std::string& message) {
    return message.empty() ? Translated(texts::kNoMessage) : message;
}

Sentence Reason(const RunResult& r, const RunPlan& plan, const RunLimits& limits) {
    const std::string reached = Figure(r.reached, kSecond);
    const std::string stop = Figure(plan.transient.stop, kSecond);
    switch (r.status) {
        case RunStatus::NoNgspice:
            return {texts::kNoNgspice, {Words(r.message)}};
        case RunStatus::Refused:
            return {texts::kRefused, {Words(r.message)}};
        case RunStatus::SolverGaveUp:
            return {texts::kSolverGaveUp, {reached, stop, Words(r.message)}};
        case RunStatus::Watchdog:
            return {texts::kWatchdog,
                    {Figure(double(limits.watchdog.count()) / 1000, kSecond), reached, stop}};
        case RunStatus::Cancelled:
            return {texts::kCancelled, {}};
        case RunStatus::Ended:
        case RunStatus::Finished:
            break;
    }
    return {texts::kEnded, {Words(r.message)}};
}

// The vectors of a finished run as waveforms; false when one is missing or short.
bool ReadWaveforms(RunResult& r, Waveforms& w) {
    if (r.vectors.size() < 6) return false;
    const std::size_t length = r.vectors.front().size();
    for (const std::vector<double>& v : r.vectors) {
        if (v.size() != length || length < 2) return false;
    }
    w.time = std::move(r.vectors[0]);
    w.output = std::move(r.vectors[1]);
    w.inductor = std::move(r.vectors[2]);
    w.switchNode = std::move(r.vectors[3]);
    w.inputCurrent = std::move(r.vectors[4]);
    // ngspice counts a source's current into its positive terminal.
    for (double& i : w.inputCurrent) i = -i;
    w.latch = std::move(r.vectors[5]);
    if (r.vectors.size() > 6) {
        for (std::size_t k = 0; k < length; ++k) w.latch[k] -= r.vectors[6][k];
    }
    return true;
}

SimulationRun RunAt(const DesignState& state, const PassRecord& built, const Circuit& circuit,
                    const Prediction& predicted, double inputVoltage, std::stop_token stop,
                    const RunLimits& limits) {
    SimulationRun run;
    run.inputVoltage = inputVoltage;
    run.predicted = predicted;
    const RunPlan plan = PlanRun(built);
    const Probes probes = ProbesOf(circuit);
    const NetlistOutcome netlist =
        WriteNetlist(circuit, Title(state, inputVoltage), plan.transient, probes.saved);
    if (netlist.refusal) {
        run.status = RunStatus::Refused;
        run.reason = netlist.refusal;
        return run;
    }
    RunResult result =
        RunTransient(netlist.lines, probes.vectors, plan.transient.stop, stop, limits);
    run.status = result.status;
    if (result.status == RunStatus::Finished && !ReadWaveforms(result, run.waveforms)) {
        run.status = RunStatus::Refused;
    }
    if (run.status != RunStatus::Finished) {
        result.status = run.status;
        run.reason = Reason(result, plan, limits);
        return run;
    }
    const double load = circuit.Find(references::kLoad)->Value(values::kResistance);
    run.figures = Measure(run.waveforms, plan, inputVoltage, predicted.output_voltage_V, load);
    run.figures.cpu_s = result.cpuSeconds;
    run.verdicts = Judge(run.figures, predicted);
    return run;
}

}  // namespace

bool SimulationRun::AllHeld() const {
    if (!HasFigures()) return false;
    for (const Verdict& v : verdicts) {
        if (!v.held) return false;
    }
    return true;
}

bool Simulation::AllHeld() const {
    if (reason || runs.empty()) return false;
    for (const SimulationRun& run : runs) {
        if (!run.AllHeld()) return false;
    }
    return true;
}

std::vector<double> SimulatedInputVoltages(const DesignState& state) {
    const double low = MinimumInputVoltage(state);
    const double high = MaximumInputVoltage(state);
    if (high == low) return {low};
    return {low, high};
}

Simulation Simulate(const DesignState& state, const PartFacts& facts, std::stop_token stop,
                    const RunLimits& limits) {
    Simulation simulation;
    const Evaluation evaluation = Evaluate(state);
    const PassRecord built = WithPartsInHand(evaluation.record, facts);
    const RatingsOutcome ratings = evaluation.Computed() ? ComputeRatings(built) : RatingsOutcome{};
    for (const double input : SimulatedInputVoltages(state)) {
        CircuitOutcome circuit = DesignCircuit(state, evaluation, facts, input);
        if (!circuit.circuit) {
            simulation.runs.clear();
            simulation.reason = circuit.reason;
            return simulation;
        }
        simulation.runs.push_back(
            RunAt(state, built, *circuit.circuit, Predict(built, ratings), input, stop, limits));
    }
    return simulation;
}

NetlistOutcome StandaloneNetlist(const DesignState& state, const PartFacts& facts) {
    const Evaluation evaluation = Evaluate(state);
    const std::vector<double> inputs = SimulatedInputVoltages(state);
    CircuitOutcome circuit = DesignCircuit(state, evaluation, facts, inputs.front());
    if (!circuit.circuit) return {{}, circuit.reason};
    const Circuit& c = *circuit.circuit;
    const PassRecord built = WithPartsInHand(evaluation.record, facts);
    const RunPlan plan = PlanRun(built);
    const Probes probes = ProbesOf(c);
    const Part& source = *c.Find(references::kSource);
    ScriptSubject subject;
    subject.inputVoltages = inputs;
    subject.ramp = source.Value(values::kRiseTime);
    subject.source = probes.source;
    subject.output = probes.saved[0];
    subject.inductor = probes.saved[1];
    subject.inputCurrent = "-" + probes.saved[3];
    subject.latch = probes.latch;
    subject.target = DividerOutputVoltage(c.topology, built.result);
    subject.load = c.Find(references::kLoad)->Value(values::kResistance);
    return WriteNetlist(c, Title(state, inputs.front()), plan.transient, probes.saved,
                        MeasureScript(subject, plan));
}

}  // namespace ferolan
