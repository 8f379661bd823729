#pragma once

// The project's own symbol library, drawn by the program: each symbol with the pins and pin
// numbers of the real part (circuit/circuit.h), so that the schematic needs no library of
// KiCad's. Coordinates are KiCad's: millimetres, in the library with y upwards; every pin ends
// on the 1.27 mm grid, so that wires drawn on it meet the pins.

#include <string>
#include <string_view>
#include <vector>

#include "kicad/sexpr.h"

namespace ferolan::kicad {

// The library's name in the sym-lib-table, and so the prefix of every symbol in a schematic.
inline constexpr std::string_view kLibraryName = "ferolan";
inline constexpr std::string_view kLibraryFile = "ferolan.kicad_sym";

// The symbols' names.
namespace symbols {
inline constexpr std::string_view kResistor = "R";
inline constexpr std::string_view kCapacitor = "C";
inline constexpr std::string_view kPolarisedCapacitor = "C_Polarised";
inline constexpr std::string_view kInductor = "L";
inline constexpr std::string_view kSchottky = "D_Schottky";
inline constexpr std::string_view kPnp = "PNP";
inline constexpr std::string_view kRegulator = "MC34063";
inline constexpr std::string_view kSource = "V_Source";
inline constexpr std::string_view kConnector = "Conn_01x02";
inline constexpr std::string_view kGround = "GND";
inline constexpr std::string_view kPowerFlag = "PWR_FLAG";
}  // namespace symbols

struct SymbolPin {
    std::string_view number;
    std::string_view name;  // "~" for none
    std::string_view type;  // KiCad's electrical type: "passive", "power_in", ...
    double x = 0;           // where a wire meets it
    double y = 0;
    int angle = 0;  // the direction from that end into the body: 0 right, 90 up, ...
    double length = 0;
};

struct Symbol {
    std::string_view name;
    std::string_view reference;  // the reference's prefix; "#PWR" for a power symbol
    std::string_view value;
    bool power = false;  // a power symbol: a global net named by its value
    bool showPinNumbers = false;
    bool showPinNames = false;
    std::vector<SymbolPin> pins;
    std::vector<Expr> drawing;
    // Half the body's extent in x and in y, for placing the texts beside it.
    double halfWidth = 0;
    double halfHeight = 0;

    const SymbolPin* Pin(std::string_view number) const;
};

// Every symbol of the library, in its order.
const std::vector<Symbol>& Symbols();
// The symbol of that name; every name of symbols:: has one.
const Symbol& SymbolNamed(std::string_view name);

// The symbol's definition, named as in the library ("R") or as a schematic embeds it
// ("ferolan:R").
Expr SymbolDefinition(const Symbol& symbol, std::string_view name);

// The library file's text.
std::string SymbolLibraryText();

}  // namespace ferolan::kicad
