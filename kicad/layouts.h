#pragma once

// Where each topology's parts stand on the sheet, as the window's picture draws the circuit:
// the MC34063 in the middle with pins 8 to 5 on its left and 1 to 4 on its right, the input
// (Rsc, pins 6 and 7) on the left, the power path across the top and right, the divider and
// the output along the bottom. Positions are on KiCad's 1.27 mm grid, y downwards; wires are
// drawn between grid points, and the schematic splits them where a pin or another wire meets
// them.

#include <string_view>
#include <vector>

#include "engine/design.h"

namespace ferolan::kicad {

inline constexpr double kGrid = 1.27;  // mm

struct GridPoint {
    int x = 0;
    int y = 0;

    friend bool operator==(const GridPoint&, const GridPoint&) = default;
    friend auto operator<=>(const GridPoint&, const GridPoint&) = default;
};

// Where a part's reference and value stand.
enum class TextSide { Right, Left, Above, Below, Inside };

struct PlacedSymbol {
    std::string_view reference;
    std::string_view symbol;
    GridPoint at;
    int angle = 0;          // counter-clockwise, as KiCad turns a symbol
    bool mirrored = false;  // left and right swapped
    TextSide side = TextSide::Right;
};

struct NetLabel {
    std::string_view net;
    GridPoint at;
};

// A ground symbol or a power flag.
struct PowerMark {
    std::string_view symbol;
    GridPoint at;
    int angle = 0;
};

struct Layout {
    // Every part of the topology's circuit by its reference, and the connectors J1 (input) and
    // J2 (output).
    std::vector<PlacedSymbol> parts;
    std::vector<std::vector<GridPoint>> wires;
    std::vector<NetLabel> labels;
    std::vector<PowerMark> power;
    GridPoint notes;  // the top left corner of the text about the design
};

const Layout& LayoutOf(TConverterMode topology);

// The connectors and the nets on their pins 1 and 2.
inline constexpr std::string_view kInputConnector = "J1";
inline constexpr std::string_view kOutputConnector = "J2";

}  // namespace ferolan::kicad
