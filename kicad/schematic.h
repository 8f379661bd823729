#pragma once

// The schematic of a circuit as a KiCad 9 sheet (.kicad_sch): the topology's layout with the
// project's own symbols, every part with its fields (kicad/partfields.h), wires with a junction
// wherever three meet, the net labels Vin, Vout and GND, ground symbols and power flags, and two
// texts: the notes about the design and the directives KiCad's simulator runs.

#include <string>
#include <string_view>
#include <vector>

#include "circuit/circuit.h"
#include "engine/partfacts.h"
#include "engine/ratings.h"

namespace ferolan::kicad {

struct SheetTexts {
    std::string title;
    std::vector<std::string> notes;
    std::vector<std::string> directives;  // ".tran ...", one a line
};

std::string SchematicText(const Circuit& circuit, const Ratings& ratings, Package package,
                          std::string_view project, const SheetTexts& texts);

}  // namespace ferolan::kicad
