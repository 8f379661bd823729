#pragma once

// The design as built: the window computes each part and rounds it to its series (or the
// builder solders in a part of his own), and the converter then runs with those parts. Each row
// sets a figure of the computed design beside the same figure of the built converter at
// typical values.

#include <string_view>
#include <vector>

#include "engine/worstcase.h"

namespace ferolan {

struct AsBuiltRow {
    std::string_view key;   // as the command line's output names it
    std::string_view name;  // German, translated where shown
    std::string_view unit;
    double design = 0;  // as the design equations have it
    double built = 0;   // with the chosen parts, at typical figures
};

std::vector<AsBuiltRow> AsBuiltRows(const WorstCase& worstCase);

}  // namespace ferolan
