// --simulate: the design of a file (or the start-up design) with its settings, simulated in
// ngspice at its lowest and highest input voltage, in one format. Exit status 0 when every
// verdict of every run holds, 1 when one fails or a run has no figures (its reason on the
// error output), 2 for a bad call.

#include <array>

#include "cli/clitexts.h"
#include "cli/console.h"
#include "cli/designsource.h"
#include "cli/simulated.h"
#include "cli/simulatetexts.h"
#include "cli/verbs.h"
#include "engine/units.h"
#include "simulation/simulation.h"

namespace ferolan {

namespace {

struct Format {
    std::string_view name;
    std::string (*write)(const Simulation& simulation);
};

constexpr std::array kFormats = std::to_array<Format>({
    {"text", SimulationText},
    {"json", SimulationJson},
    {"csv", SimulationCsv},
});

const Format* FindFormat(std::string_view name) {
    for (const Format& format : kFormats) {
        if (format.name == name) return &format;
    }
    return nullptr;
}

// Why the simulation does not say the converter works: the design's reason, each run's reason,
// the verdicts that fail.
void SayWhatFailed(const Simulation& simulation, Console& console) {
    if (simulation.reason) console.Tell(*simulation.reason);
    for (const SimulationRun& run : simulation.runs) {
        const std::string input = Figure(run.inputVoltage, kVolt);
        if (run.reason) console.Tell({simulatetexts::kAtInput, {input, Filled(*run.reason)}});
        for (const Verdict& v : run.verdicts) {
            if (!v.held) console.Tell({simulatetexts::kAtInput, {input, Filled(v.reason)}});
        }
    }
}

}  // namespace

int RunSimulate(const Invocation& invocation, Console& console) {
    const std::string name = invocation.format.value_or(std::string(kFormats.front().name));
    const Format* format = FindFormat(name);
    if (format == nullptr) {
        console.Error({simulatetexts::kUnknownFormat, {name}});
        console.Tell({clitexts::kSeeHelp, {}});
        return kExitBadCall;
    }
    const std::optional<DesignState> state =
        LoadDesign(invocation.file, invocation.settings, console);
    if (!state) return kExitBadCall;
    const Simulation simulation = Simulate(*state, state->facts);
    console.Out(format->write(simulation));
    SayWhatFailed(simulation, console);
    return simulation.AllHeld() ? kExitComputed : kExitNotComputed;
}

}  // namespace ferolan
