/*
 * Draws each symbol of the project's library in code and renders it as KiCad S-expressions. Each
 * factory fills a Symbol with its name, reference prefix, value, pins, drawing and half extents.
 * AllSymbols builds them into the static list that Symbols, SymbolNamed and SymbolLibraryText
 * read. SymbolDefinition renders one Symbol, with its drawing in the common unit and its pins in
 * unit 1, under the bare name for the library file or under a prefixed name for a schematic.
 */
#include "kicad/symbols.h"

#include <utility>

namespace ferolan::kicad {

namespace {

constexpr double kTextSize = 1.27;     // mm, KiCad's usual 50 mil
constexpr double kLine = 0.254;        // mm, a body's outline
constexpr double kThick = 0.508;       // mm, a capacitor's plates, a transistor's base
constexpr double kPinNameGap = 1.016;  // mm between a pin's end in the body and its name

struct Point {
    double x;
    double y;
};

Expr Stroke(double width) {
    return Expr::List("stroke", {Expr::List("width", {Expr::Number(width)}),
                                 Expr::List("type", {Expr::Word("default")})});
}

Expr Fill(std::string_view type) {
    return Expr::List("fill", {Expr::List("type", {Expr::Word(type)})});
}

// Points are joined in order, so a closed outline repeats its first point, as the diode's triangle
// and the transistor's arrow do. The fill word, "none", "outline" or "background", is passed
// through unchanged.
Expr Polyline(std::initializer_list<Point> points, double width = kLine,
              std::string_view fill = "none") {
    Expr pts = Expr::List("pts");
    for (const Point& p : points) pts.Add(Xy(p.x, p.y));
    return Expr::List("polyline", {std::move(pts), Stroke(width), Fill(fill)});
}

Expr Rectangle(Point a, Point b, std::string_view fill = "none") {
    return Expr::List("rectangle", {Expr::List("start", {Expr::Number(a.x), Expr::Number(a.y)}),
                                    Expr::List("end", {Expr::Number(b.x), Expr::Number(b.y)}),
                                    Stroke(kLine), Fill(fill)});
}

Expr Circle(Point centre, double radius, std::string_view fill = "none") {
    return Expr::List("circle",
                      {Expr::List("center", {Expr::Number(centre.x), Expr::Number(centre.y)}),
                       Expr::List("radius", {Expr::Number(radius)}), Stroke(kLine), Fill(fill)});
}

// A "+" of half-size `h` centred on `c`, marking a positive side.
std::vector<Expr> Plus(Point c, double h) {
    std::vector<Expr> marks;
    marks.push_back(Polyline({{c.x - h, c.y}, {c.x + h, c.y}}));
    marks.push_back(Polyline({{c.x, c.y - h}, {c.x, c.y + h}}));
    return marks;
}

// Appends b's expressions after a's, keeping their order; the symbols use it to add Plus's two
// strokes to a drawing.
std::vector<Expr> Joined(std::vector<Expr> a, std::vector<Expr> b) {
    for (Expr& e : b) a.push_back(std::move(e));
    return a;
}

// Two-pin parts stand upright: pin 1 at the top, pin 2 at the bottom, `reach` from the centre.
std::vector<SymbolPin> Upright(double reach, double body, std::string_view name1 = "~",
                               std::string_view name2 = "~") {
    // Each pin's length is reach − body, so its inner end lands on the body. For the resistor,
    // 3.81 − 2.54 = 1.27 ends at y = ±2.54, where its rectangle starts; for the capacitor, 3.81 −
    // 0.508 = 3.302 ends on its plates.
    return {{"1", name1, "passive", 0, reach, 270, reach - body},
            {"2", name2, "passive", 0, -reach, 90, reach - body}};
}

Symbol Named(std::string_view name, std::string_view reference, std::string_view value) {
    Symbol s;
    s.name = name;
    s.reference = reference;
    s.value = value;
    return s;
}

Symbol Resistor() {
    Symbol s = Named(symbols::kResistor, "R", "R");
    s.pins = Upright(3.81, 2.54);
    s.drawing.push_back(Rectangle({-1.016, 2.54}, {1.016, -2.54}));
    s.halfWidth = 1.016;
    s.halfHeight = 3.81;
    return s;
}

Symbol Capacitor() {
    Symbol s = Named(symbols::kCapacitor, "C", "C");
    s.pins = Upright(3.81, 0.508);
    s.drawing.push_back(Polyline({{-2.032, 0.508}, {2.032, 0.508}}, kThick));
    s.drawing.push_back(Polyline({{-2.032, -0.508}, {2.032, -0.508}}, kThick));
    s.halfWidth = 2.032;
    s.halfHeight = 3.81;
    return s;
}

// Pin 1 is the positive side, as the design's Cout.
Symbol PolarisedCapacitor() {
    Symbol s = Named(symbols::kPolarisedCapacitor, "C", "C");
    s.pins = Upright(3.81, 0.889, "+", "-");
    // The positive plate is an open rectangle and the negative plate a filled one. Their outer
    // edges at ±0.889 are where Upright's pins end, and the plus sits left of the top pin.
    s.drawing.push_back(Rectangle({-2.032, 0.889}, {2.032, 0.381}));
    s.drawing.push_back(Rectangle({-2.032, -0.381}, {2.032, -0.889}, "outline"));
    s.drawing = Joined(std::move(s.drawing), Plus({-2.794, 2.032}, 0.508));
    s.halfWidth = 2.032;
    s.halfHeight = 3.81;
    return s;
}

// The inductor as the window's picture draws it: a filled bar.
Symbol Inductor() {
    Symbol s = Named(symbols::kInductor, "L", "L");
    s.pins = Upright(5.08, 3.81);
    s.drawing.push_back(Rectangle({-0.762, 3.81}, {0.762, -3.81}, "outline"));
    s.halfWidth = 0.762;
    s.halfHeight = 5.08;
    return s;
}

// Lying: the anode (2) left, the cathode (1) right, as the circuit numbers a diode's pins.
Symbol Schottky() {
    Symbol s = Named(symbols::kSchottky, "D", "D_Schottky");
    // Pin 1 enters from the right (angle 180) and pin 2 from the left (angle 0), each 2.54 long.
    // They end at x = ±1.27: pin 1 on the bar, pin 2 on the triangle's base, and the triangle's
    // tip touches the bar.
    s.pins = {{"1", "K", "passive", 3.81, 0, 180, 2.54}, {"2", "A", "passive", -3.81, 0, 0, 2.54}};
    s.drawing.push_back(
        Polyline({{-1.27, 1.27}, {-1.27, -1.27}, {1.27, 0}, {-1.27, 1.27}}, kLine, "outline"));
    s.drawing.push_back(Polyline({{0.635, 0.762},
                                  {0.635, 1.27},
                                  {1.27, 1.27},
                                  {1.27, -1.27},
                                  {1.905, -1.27},
                                  {1.905, -0.762}}));
    s.halfWidth = 3.81;
    s.halfHeight = 1.27;
    return s;
}

// Base (1) left, emitter (2) up, collector (3) down: the pins of a SOT-23 case.
Symbol Pnp() {
    Symbol s = Named(symbols::kPnp, "Q", "PNP");
    // The base pin is 4.445 long, so it ends at x = −0.635 on the thick base bar. Emitter and
    // collector end at (2.54, ±2.54), the outer ends of the two slanted leads.
    s.pins = {{"1", "B", "passive", -5.08, 0, 0, 4.445},
              {"2", "E", "passive", 2.54, 5.08, 270, 2.54},
              {"3", "C", "passive", 2.54, -5.08, 90, 2.54}};
    s.drawing.push_back(Circle({0.635, 0}, 2.794));
    s.drawing.push_back(Polyline({{-0.635, 1.905}, {-0.635, -1.905}}, kThick));
    s.drawing.push_back(Polyline({{-0.635, 0.635}, {2.54, 2.54}}));
    s.drawing.push_back(Polyline({{-0.635, -0.635}, {2.54, -2.54}}));
    // The emitter's arrow points into the base.
    s.drawing.push_back(Polyline({{0.223, 1.150}, {0.824, 2.094}, {1.339, 1.236}, {0.223, 1.150}},
                                 kLine, "outline"));
    // halfWidth is the circle's right edge, 0.635 + 2.794 = 3.429, because SymbolDefinition places
    // the texts to its right.
    s.halfWidth = 3.429;
    s.halfHeight = 5.08;
    return s;
}

// The MC34063 as the window's picture draws it: pins 8 to 5 down the left side, 1 to 4 down
// the right, named as the data sheet names them.
Symbol Regulator() {
    Symbol s = Named(symbols::kRegulator, "IC", "MC34063");
    s.showPinNumbers = true;
    s.showPinNames = true;
    // Every pin runs 2.54 from x = ±12.7 and ends on the body's side at ±10.16. The rows at ±11.43
    // and ±3.81 are multiples of 1.27, which keeps all eight pin ends on the grid.
    constexpr double kEnd = 12.7;
    constexpr double kLength = 2.54;
    s.pins = {{"8", "DrC", "open_collector", -kEnd, 11.43, 0, kLength},
              {"7", "Ipk", "input", -kEnd, 3.81, 0, kLength},
              {"6", "Vcc", "power_in", -kEnd, -3.81, 0, kLength},
              {"5", "CII", "input", -kEnd, -11.43, 0, kLength},
              {"1", "SwC", "open_collector", kEnd, 11.43, 180, kLength},
              {"2", "SwE", "passive", kEnd, 3.81, 180, kLength},
              {"3", "TC", "passive", kEnd, -3.81, 180, kLength},
              {"4", "GND", "power_in", kEnd, -11.43, 180, kLength}};
    s.drawing.push_back(Rectangle({-10.16, 15.24}, {10.16, -15.24}, "background"));
    s.halfWidth = 12.7;
    s.halfHeight = 15.24;
    return s;
}

// The simulation's input source: pin 1 positive, at the top.
Symbol Source() {
    Symbol s = Named(symbols::kSource, "V", "V");
    // The pins end on the circle (5.08 − 2.54 = 2.54). The plus and the short minus stroke sit
    // inside the circle, above and below its centre.
    s.pins = Upright(5.08, 2.54, "+", "-");
    s.drawing.push_back(Circle({0, 0}, 2.54));
    s.drawing = Joined(std::move(s.drawing), Plus({0, 1.27}, 0.635));
    s.drawing.push_back(Polyline({{-0.635, -1.27}, {0.635, -1.27}}));
    s.halfWidth = 2.54;
    s.halfHeight = 5.08;
    return s;
}

// A two-way terminal: pins 1 and 2 on its right side, one below the other.
Symbol Connector() {
    Symbol s = Named(symbols::kConnector, "J", "Conn_01x02");
    s.showPinNumbers = true;
    // Both pins enter from the right and are 3.81 long, so they end at x = 1.27 on the body's
    // right edge, 2.54 apart.
    s.pins = {{"1", "~", "passive", 5.08, 0, 180, 3.81},
              {"2", "~", "passive", 5.08, -2.54, 180, 3.81}};
    s.drawing.push_back(Rectangle({-1.27, 1.27}, {1.27, -3.81}, "background"));
    s.halfWidth = 1.27;
    s.halfHeight = 2.54;
    return s;
}

Symbol Ground() {
    Symbol s = Named(symbols::kGround, "#PWR", "GND");
    // As a power symbol, its pins are hidden by SymbolDefinition and it is kept out of the BOM and
    // the board. The pin has length 0 at the origin, so a wire meets it at the symbol's anchor.
    s.power = true;
    s.pins = {{"1", "GND", "power_in", 0, 0, 270, 0}};
    s.drawing.push_back(Polyline({{0, 0}, {0, -1.27}}));
    s.drawing.push_back(Polyline({{-1.905, -1.27}, {1.905, -1.27}}));
    s.drawing.push_back(Polyline({{-1.27, -1.905}, {1.27, -1.905}}));
    s.drawing.push_back(Polyline({{-0.635, -2.54}, {0.635, -2.54}}));
    s.halfWidth = 1.905;
    s.halfHeight = 2.54;
    return s;
}

// Tells the electrical rules check that a net is powered from outside the sheet (the input
// connector, the supply).
Symbol PowerFlag() {
    Symbol s = Named(symbols::kPowerFlag, "#FLG", "PWR_FLAG");
    s.power = true;
    // The power_out pin also has length 0 at the origin; it points up (angle 90) into the flag,
    // which is drawn from y = 0 to 2.54.
    s.pins = {{"1", "pwr", "power_out", 0, 0, 90, 0}};
    s.drawing.push_back(
        Polyline({{0, 0}, {0, 1.27}, {-1.016, 1.905}, {0, 2.54}, {1.016, 1.905}, {0, 1.27}}));
    s.halfWidth = 1.016;
    s.halfHeight = 2.54;
    return s;
}

// This order is the library file's order. Its first entry, the resistor, is what SymbolNamed
// returns for a name it does not find.
std::vector<Symbol> AllSymbols() {
    return {Resistor(),  Capacitor(), PolarisedCapacitor(), Inductor(), Schottky(), Pnp(),
            Regulator(), Source(),    Connector(),          Ground(),   PowerFlag()};
}

Expr Property(std::string_view name, std::string_view value, double x, double y, bool hidden) {
    return Expr::List(
        "property", {Expr::Text(name), Expr::Text(value), At(x, y, 0), Effects(kTextSize, hidden)});
}

Expr PinExpr(const SymbolPin& pin, bool hidden) {
    Expr e =
        Expr::List("pin", {Expr::Word(pin.type), Expr::Word("line"), At(pin.x, pin.y, pin.angle),
                           Expr::List("length", {Expr::Number(pin.length)})});
    if (hidden) e.Add(YesNo("hide", true));
    e.Add(Expr::List("name", {Expr::Text(pin.name), Effects(kTextSize)}));
    e.Add(Expr::List("number", {Expr::Text(pin.number), Effects(kTextSize)}));
    return e;
}

}  // namespace

// A linear search by pin number; a number the symbol lacks gives nullptr.
const SymbolPin* Symbol::Pin(std::string_view number) const {
    for (const SymbolPin& pin : pins) {
        if (pin.number == number) return &pin;
    }
    return nullptr;
}

const std::vector<Symbol>& Symbols() {
    // Built on the first call and kept for the program's lifetime, so the references that Symbols
    // and SymbolNamed hand out stay valid.
    static const std::vector<Symbol> symbols = AllSymbols();
    return symbols;
}

const Symbol& SymbolNamed(std::string_view name) {
    for (const Symbol& symbol : Symbols()) {
        if (symbol.name == name) return symbol;
    }
    return Symbols().front();
}

Expr SymbolDefinition(const Symbol& s, std::string_view name) {
    Expr e = Expr::List("symbol", {Expr::Text(name)});
    if (s.power) e.Add(Expr::List("power"));
    Expr numbers = Expr::List("pin_numbers");
    // Pin numbers and names are hidden unless the symbol asks for them. Only the regulator shows
    // both, and the connector shows its numbers.
    if (!s.showPinNumbers) numbers.Add(YesNo("hide", true));
    Expr names = Expr::List("pin_names", {Expr::List("offset", {Expr::Number(kPinNameGap)})});
    if (!s.showPinNames) names.Add(YesNo("hide", true));
    e.Add({std::move(numbers), std::move(names), YesNo("exclude_from_sim", false),
           YesNo("in_bom", !s.power), YesNo("on_board", !s.power)});
    // A part's texts stand 1.27 to the right of its body, the reference above the axis and the
    // value below; the resistor's 1.016 puts both at x = 2.286. A power symbol centres them
    // instead: the reference hidden 3.81 below, and the value 3.81 above, hidden only for the
    // ground.
    const double textX = s.halfWidth + 1.27;
    e.Add(Property("Reference", s.reference, s.power ? 0 : textX, s.power ? -3.81 : 1.27, s.power));
    e.Add(Property("Value", s.value, s.power ? 0 : textX, s.power ? 3.81 : -1.27,
                   s.name == symbols::kGround));
    e.Add(Property("Footprint", "", 0, 0, true));
    e.Add(Property("Datasheet", "", 0, 0, true));
    e.Add(Property("Description", "", 0, 0, true));
    // KiCad names a symbol's units "NAME_UNIT_STYLE": unit 0 is common to all units.
    const std::string base(s.name);
    // The units take the bare symbol name even when `name` carries the library prefix, so
    // "ferolan:R" holds "R_0_1" and "R_1_1".
    Expr body = Expr::List("symbol", {Expr::Text(base + "_0_1")});
    for (const Expr& d : s.drawing) body.Add(d);
    Expr pins = Expr::List("symbol", {Expr::Text(base + "_1_1")});
    for (const SymbolPin& pin : s.pins) pins.Add(PinExpr(pin, s.power));
    e.Add({std::move(body), std::move(pins), YesNo("embedded_fonts", false)});
    return e;
}

std::string SymbolLibraryText() {
    // The version and generator words are written as given; every symbol follows under its bare
    // name, in the library's order.
    Expr lib =
        Expr::List("kicad_symbol_lib", {Expr::List("version", {Expr::Word("20241209")}),
                                        Expr::List("generator", {Expr::Text("ferolan")}),
                                        Expr::List("generator_version", {Expr::Text("1.0")})});
    for (const Symbol& s : Symbols()) lib.Add(SymbolDefinition(s, s.name));
    return lib.Written();
}

}  // namespace ferolan::kicad
