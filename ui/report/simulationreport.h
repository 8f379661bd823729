#pragma once

// The report's section "Simulation" as plain data: each run's figures beside what the design
// predicts, its verdicts in plain sentences, and its traces for the two pictures; or why there
// is nothing to show yet. The window, the HTML, the PDF, the CSV and the text all read it.

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "engine/partfacts.h"

namespace ferolan {

// simulation/simulationcache.h: kept out of the report's header, which every export includes.
struct SimulatedDesign;
struct RunTraces;

// A figure of a run: its value in SI units with the unit, as text, and what the design says.
struct SimulationFigure {
    QString label;
    double value = 0;  // NaN where the run has no such figure
    QString unit;      // of `value`: "V", "A", "s", "Hz", "%"; "mVpp" for the ripple
    QString simulated;
    QString design;

    friend bool operator==(const SimulationFigure&, const SimulationFigure&) = default;
};

struct SimulationVerdict {
    QString sentence;
    bool held = false;

    friend bool operator==(const SimulationVerdict&, const SimulationVerdict&) = default;
};

struct SimulationRunReport {
    QString heading;  // "Bei 12 V Eingang"
    double inputVoltage = 0;
    double targetVoltage = 0;  // the chosen divider's, dashed in the power-on
    QString reason;            // why the run has no figures; empty where it has them
    std::vector<SimulationFigure> figures;
    std::vector<SimulationVerdict> verdicts;

    friend bool operator==(const SimulationRunReport&, const SimulationRunReport&) = default;
};

struct SimulationReport {
    enum class State {
        Pending,    // the design is not simulated yet
        Cancelled,  // its simulation was cancelled
        Done,
    };
    State state = State::Pending;
    QString circuit;  // the parts' losses the circuit holds, as a sentence
    QString reason;   // why there are no runs, or the one reason every run gives
    std::vector<SimulationRunReport> runs;
    // The runs' traces, in their order; null unless Done.
    std::shared_ptr<const SimulatedDesign> simulated;

    const RunTraces* Traces(std::size_t run) const;
    friend bool operator==(const SimulationReport&, const SimulationReport&) = default;
};

SimulationReport DescribeSimulation(SimulationReport::State state,
                                    std::shared_ptr<const SimulatedDesign> simulated,
                                    const PartFacts& facts);

// The sentence the report gives where the design has no simulation to show yet.
QString SimulationPending(SimulationReport::State state);

// The section's title and its pictures' titles.
QString SimulationTitle();
QString PowerOnTitle();
QString LastWindowTitle();

}  // namespace ferolan
