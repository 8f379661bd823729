// --netlist OUT: the design of a file (or the start-up design) with its settings as a netlist
// that stands alone: `ngspice -b OUT` runs the simulation --simulate runs and prints its
// figures. Exit status 0 when written, 1 when the design has no circuit (the reason on the
// error output), 2 for a bad call or a file that cannot be written.

#include "circuit/netlist.h"

#include "cli/console.h"
#include "cli/designsource.h"
#include "cli/outputfile.h"
#include "cli/simulatetexts.h"
#include "cli/verbs.h"
#include "simulation/simulation.h"

namespace ferolan {

int RunNetlist(const Invocation& invocation, Console& console) {
    const std::optional<DesignState> state =
        LoadDesign(invocation.file, invocation.settings, console);
    if (!state) return kExitBadCall;
    const NetlistOutcome netlist = StandaloneNetlist(*state, state->facts);
    if (netlist.refusal) {
        console.Tell(*netlist.refusal);
        return kExitNotComputed;
    }
    std::string text;
    for (const std::string& line : netlist.lines) {
        text += line;
        text += '\n';
    }
    std::string reason;
    if (!WriteOutputFile(invocation.value, text, reason)) {
        console.Error({simulatetexts::kNetlistNotWritten, {invocation.value, reason}});
        return kExitBadCall;
    }
    return kExitComputed;
}

}  // namespace ferolan
