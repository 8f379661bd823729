#pragma once

// A design as a KiCad 9 project, as texts: the project (NAME.kicad_pro), its schematic
// (NAME.kicad_sch), the program's own symbol library (ferolan.kicad_sym) and the sym-lib-table
// naming it with ${KIPRJMOD}, so that the schematic opens on any machine without further
// libraries, and the models KiCad's simulator reads (the MC34063's behavioural subcircuit, and
// Cout and L with their losses). The schematic's circuit is the simulation's, at the lowest
// input voltage, with the transient the simulation runs.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/designstate.h"

namespace ferolan::kicad {

struct ProjectFile {
    std::string name;
    std::string text;
};

// The project, or why the design has none: the window's reasons, in the language chosen.
struct ProjectOutcome {
    std::vector<ProjectFile> files;
    std::vector<std::string> reasons;

    bool Made() const { return reasons.empty(); }
};

// `name`: the project's name, as ProjectName gives it.
ProjectOutcome MakeProject(const DesignState& state, std::string_view name);

// A name KiCad takes for a project, from a design file's name: its last component without the
// extension, with umlauts and ß written out, every other character but ASCII letters, digits,
// '-' and '_' as '_'. "ferolan" for no name.
std::string ProjectName(std::string_view designFile);

// The name the schematic gives the output's net, as KiCad's netlists name a label's net.
inline constexpr std::string_view kOutputNetName = "/Vout";
// The measurement the schematic's directives add: the output's mean in the simulation's last
// window.
inline constexpr std::string_view kMeanMeasurement = "vout_mean";

}  // namespace ferolan::kicad
