#pragma once

// The bill of materials: which parts each topology's schematic holds, named as the schematic
// names them, with the design value, series and rating lines of each.

#include <vector>

#include "engine/designstate.h"
#include "engine/ratings.h"
#include "ui/report/report.h"

namespace ferolan {

// The rows for the state's mode: the parts of the power path from the input to the output,
// then the divider, the timing capacitor and the MC34063.
// Values only for a computed design, rating lines only with ratings.
std::vector<BomRow> BillOfMaterials(const DesignState& state, const Evaluation& evaluation,
                                    const Ratings* ratings);

}  // namespace ferolan
