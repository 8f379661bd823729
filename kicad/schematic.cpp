/*
 * Produces the KiCad schematic text for a circuit from its topology's fixed layout. SheetWriter
 * places library symbols, power marks, net labels, wires, junctions and two text blocks, then
 * renders the s-expression tree in one pass through Write. Building the symbols records each pin's
 * grid point in pins_, and building the labels records label points. Segments and Junctions read
 * both, so symbols and labels must be built before wires even though they are written later in the
 * file. Identifiers come from a counter that starts afresh for each writer, so the same design
 * always gives the same text.
 */
#include "kicad/schematic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <utility>

#include "kicad/layouts.h"
#include "kicad/partfields.h"
#include "kicad/sexpr.h"
#include "kicad/symbols.h"

namespace ferolan::kicad {

namespace {

constexpr double kTextSize = 1.27;    // mm
constexpr double kNotesSize = 1.524;  // mm, the notes a little larger than the parts' texts
constexpr double kTextGap = 1.27;     // mm between a body and its texts
// With Left and Right, the reference and the value sit half a step above and below the symbol's
// centre.
constexpr double kLineStep = 2.54;    // mm between a reference and its value

// Sheet coordinates in millimetres, y downwards.
struct Mm {
    double x;
    double y;
};

using Segment = std::pair<GridPoint, GridPoint>;

// For example, grid point (10, 4) becomes (12.7, 5.08) mm.
Mm ToMm(GridPoint p) {
    return {p.x * kGrid, p.y * kGrid};
}

// A point of a library symbol (y upwards) on the sheet (y downwards), with the symbol turned
// counter-clockwise by its angle and, when mirrored, its left and right swapped first.
Mm OnSheet(const PlacedSymbol& placed, double x, double y) {
    // Example: a pin at library (0, 2.54) lands 2.54 mm above the origin at angle 0. At 90° it
    // lands 2.54 mm to the left, since sy = -2.54 and the turn gives (sy, -sx). Any angle other
    // than 90, 180 or 270 is left unturned.
    const double sx = placed.mirrored ? -x : x;
    const double sy = -y;
    Mm turned{sx, sy};
    switch (placed.angle) {
        case 90:
            turned = {sy, -sx};
            break;
        case 180:
            turned = {-sx, -sy};
            break;
        case 270:
            turned = {-sy, sx};
            break;
        default:
            break;
    }
    const Mm at = ToMm(placed.at);
    return {at.x + turned.x, at.y + turned.y};
}

GridPoint ToGrid(Mm p) {
    // Rounds to the nearest grid point, so pins slightly off the grid still meet wires at whole
    // points.
    return {static_cast<int>(std::lround(p.x / kGrid)), static_cast<int>(std::lround(p.y / kGrid))};
}

// Deterministic identifiers: the same design gives the same files.
class Uuids {
  public:
    std::string Next() {
        char text[40];
        // Pre-increment makes the first identifier end in ...000000000001, and the constructor
        // takes that one for the root; the count is printed in hex.
        std::snprintf(text, sizeof text, "f3e01a00-0000-4000-8000-%012x", ++count_);
        return text;
    }

  private:
    unsigned count_ = 0;
};

Expr Stroke() {
    return Expr::List("stroke", {Expr::List("width", {Expr::Number(0)}),
                                 Expr::List("type", {Expr::Word("default")})});
}

class SheetWriter {
  public:
    SheetWriter(const Circuit& circuit, const Ratings& ratings, Package package,
                std::string_view project)
        : circuit_(circuit),
          ratings_(ratings),
          package_(package),
          project_(project),
          layout_(LayoutOf(circuit.topology)) {
        // Taken in the constructor, so the root always holds the first identifier.
        root_ = uuids_.Next();
    }

    std::string Write(const SheetTexts& texts) {
        Expr sheet =
            Expr::List("kicad_sch", {Expr::List("version", {Expr::Word("20250114")}),
                                     Expr::List("generator", {Expr::Text("ferolan")}),
                                     Expr::List("generator_version", {Expr::Text("1.0")}),
                                     Uuid(root_), Expr::List("paper", {Expr::Text("A4")})});
        sheet.Add(Expr::List("title_block", {Expr::List("title", {Expr::Text(texts.title)}),
                                             Expr::List("company", {Expr::Text("Ferolan")})}));
        sheet.Add(LibrarySymbols());
        std::vector<Expr> symbols;
        // Must run before Segments, since building each symbol records its pins.
        for (const PlacedSymbol& placed : layout_.parts) symbols.push_back(PartSymbol(placed));
        for (const PowerMark& mark : layout_.power) symbols.push_back(PowerSymbol(mark));
        std::vector<Expr> labels;
        // Also before Segments, which splits wires at label points.
        for (const NetLabel& label : layout_.labels) labels.push_back(Label(label));
        const std::vector<Segment> segments = Segments();
        sheet.Add(Junctions(segments));
        sheet.Add(Wires(segments));
        sheet.Add(std::move(labels));
        sheet.Add(Text(texts.notes, layout_.notes, kNotesSize, true));
        GridPoint directives = layout_.notes;
        // Two grid steps (2.54 mm) per notes line plus two for a gap. For example, 5 notes lines
        // put the directives 12 steps, 15.24 mm, below the notes' corner.
        directives.y += static_cast<int>(texts.notes.size()) * 2 + 2;
        // The notes are excluded from simulation, but the directives are not, so KiCad's simulator
        // reads them.
        sheet.Add(Text(texts.directives, directives, kTextSize, false));
        sheet.Add(std::move(symbols));
        sheet.Add(Expr::List(
            "sheet_instances",
            {Expr::List("path", {Expr::Text("/"), Expr::List("page", {Expr::Text("1")})})}));
        sheet.Add(YesNo("embedded_fonts", false));
        return sheet.Written();
    }

  private:
    // Defines only the symbols the parts and power marks use, in the order of Symbols() rather
    // than the order of use.
    Expr LibrarySymbols() {
        std::set<std::string_view> used;
        for (const PlacedSymbol& placed : layout_.parts) used.insert(placed.symbol);
        for (const PowerMark& mark : layout_.power) used.insert(mark.symbol);
        Expr lib = Expr::List("lib_symbols");
        for (const Symbol& symbol : Symbols()) {
            if (used.count(symbol.name) == 0) continue;
            lib.Add(SymbolDefinition(symbol, LibraryId(symbol.name)));
        }
        return lib;
    }

    static std::string LibraryId(std::string_view name) {
        return std::string(kLibraryName) + ":" + std::string(name);
    }

    // Records each pin's sheet point, rounded to the grid, for splitting wires and placing
    // junctions.
    void NotePin(const PlacedSymbol& placed, const Symbol& symbol) {
        for (const SymbolPin& pin : symbol.pins) {
            pins_.push_back(ToGrid(OnSheet(placed, pin.x, pin.y)));
        }
    }

    Expr Property(std::string_view name, std::string_view value, Mm at, double angle, bool hidden,
                  std::string_view justify = {}) {
        return Expr::List("property", {Expr::Text(name), Expr::Text(value), At(at.x, at.y, angle),
                                       Effects(kTextSize, hidden, justify)});
    }

    // The reference and the value beside the body, on the side the layout names. KiCad turns
    // a field with its symbol: a field at 90° reads level on a symbol turned by 90° or 270°,
    // and its justification is mirrored on a symbol turned by 180° or mirrored.
    std::pair<Expr, Expr> ShownFields(const PlacedSymbol& placed, const Symbol& symbol,
                                      std::string_view reference, std::string_view value) {
        const bool turned = placed.angle == 90 || placed.angle == 270;
        // On a symbol turned by 90° or 270°, its width and height swap on the sheet.
        const double halfWidth = turned ? symbol.halfHeight : symbol.halfWidth;
        const double halfHeight = turned ? symbol.halfWidth : symbol.halfHeight;
        // Example: at 90°, unmirrored, flipped is true, so text on the right side is written
        // right-justified and KiCad's turn shows it left-justified.
        const bool flipped = (placed.angle == 180 || placed.angle == 90) != placed.mirrored;
        const double angle = turned ? 90 : 0;
        const Mm at = ToMm(placed.at);
        Mm r = at;
        Mm v = at;
        std::string_view justify;
        switch (placed.side) {
            case TextSide::Right:
            case TextSide::Left: {
                const bool right = placed.side == TextSide::Right;
                // Example: a body centred at x = 50.8 mm with half-width 2.54 puts both texts at x
                // = 54.61 mm, the reference at y - 1.27 and the value at y + 1.27.
                const double x = right ? at.x + halfWidth + kTextGap : at.x - halfWidth - kTextGap;
                r = {x, at.y - kLineStep / 2};
                v = {x, at.y + kLineStep / 2};
                justify = (right != flipped) ? "left" : "right";
                break;
            }
            case TextSide::Above:
                r = {at.x, at.y - halfHeight - kTextGap - kLineStep};
                v = {at.x, at.y - halfHeight - kTextGap};
                break;
            case TextSide::Below:
                r = {at.x, at.y + halfHeight + kTextGap};
                v = {at.x, at.y + halfHeight + kTextGap + kLineStep};
                break;
            case TextSide::Inside:
                // Reference one line step below the body's top edge, value two.
                r = {at.x, at.y - halfHeight + kLineStep};
                v = {at.x, at.y - halfHeight + 2 * kLineStep};
                break;
        }
        return {Property("Reference", reference, r, angle, false, justify),
                Property("Value", value, v, angle, false, justify)};
    }

    // A symbol that is not simulated is excluded from simulation; onBoard sets both in_bom and
    // on_board.
    Expr Instance(const PlacedSymbol& placed, const Symbol& symbol, bool simulated, bool onBoard) {
        Expr e = Expr::List("symbol", {Expr::List("lib_id", {Expr::Text(LibraryId(symbol.name))}),
                                       At(ToMm(placed.at).x, ToMm(placed.at).y, placed.angle)});
        if (placed.mirrored) e.Add(Expr::List("mirror", {Expr::Word("y")}));
        e.Add({Expr::List("unit", {Expr::Number(1)}), YesNo("exclude_from_sim", !simulated),
               YesNo("in_bom", onBoard), YesNo("on_board", onBoard), YesNo("dnp", false),
               Uuid(uuids_.Next())});
        return e;
    }

    // Gives every symbol pin its own identifier and ties the instance to the project under the
    // root sheet path "/" plus the root identifier.
    Expr Finish(Expr e, const Symbol& symbol, std::string_view reference) {
        for (const SymbolPin& pin : symbol.pins) {
            e.Add(Expr::List("pin", {Expr::Text(pin.number), Uuid(uuids_.Next())}));
        }
        e.Add(Expr::List(
            "instances",
            {Expr::List("project",
                        {Expr::Text(project_),
                         Expr::List("path", {Expr::Text("/" + root_),
                                             Expr::List("reference", {Expr::Text(reference)}),
                                             Expr::List("unit", {Expr::Number(1)})})})}));
        return e;
    }

    Expr PartSymbol(const PlacedSymbol& placed) {
        const Symbol& symbol = SymbolNamed(placed.symbol);
        NotePin(placed, symbol);
        // A layout reference missing from the circuit is treated as a connector: the input one if
        // it equals kInputConnector, otherwise the output one. Connectors are not simulated.
        const Part* part = circuit_.Find(placed.reference);
        const PartFields fields =
            part != nullptr ? FieldsOf(*part, ratings_, package_)
                            : ConnectorFields(placed.reference == kInputConnector, package_);
        const bool simulated = part != nullptr;
        Expr e = Instance(placed, symbol, simulated, !fields.simulationOnly);
        auto [reference, value] = ShownFields(placed, symbol, placed.reference, fields.value);
        e.Add({std::move(reference), std::move(value)});
        const Mm at = ToMm(placed.at);
        // The remaining fields are hidden and placed at the symbol's origin.
        e.Add(Property("Footprint", fields.footprint, at, 0, true));
        e.Add(Property("Datasheet", "", at, 0, true));
        e.Add(Property("Description", fields.description, at, 0, true));
        for (const Field& f : fields.parameters) e.Add(Property(f.name, f.value, at, 0, true));
        for (const Field& f : fields.ratings) e.Add(Property(f.name, f.value, at, 0, true));
        for (const Field& f : fields.simulation) e.Add(Property(f.name, f.value, at, 0, true));
        return Finish(std::move(e), symbol, placed.reference);
    }

    Expr PowerSymbol(const PowerMark& mark) {
        const Symbol& symbol = SymbolNamed(mark.symbol);
        // Only position, angle and mirroring of this PlacedSymbol matter for pins and the
        // instance; its side is never read here.
        const PlacedSymbol placed{"", mark.symbol, mark.at, mark.angle, false, TextSide::Below};
        NotePin(placed, symbol);
        const bool flag = mark.symbol == symbols::kPowerFlag;
        char reference[16];
        // Grounds and flags are counted separately from 1, so the third ground is "#PWR03".
        std::snprintf(reference, sizeof reference, "%s%02d", flag ? "#FLG" : "#PWR",
                      flag ? ++flags_ : ++grounds_);
        // Power marks take part in simulation but stay off the BOM and the board.
        Expr e = Instance(placed, symbol, true, false);
        const Mm at = ToMm(mark.at);
        e.Add(Property("Reference", reference, at, 0, true));
        e.Add(Property("Value", symbol.value, {at.x, at.y + 3.81}, 0, true));
        e.Add(Property("Footprint", "", at, 0, true));
        e.Add(Property("Datasheet", "", at, 0, true));
        e.Add(Property("Description", "", at, 0, true));
        return Finish(std::move(e), symbol, reference);
    }

    Expr Label(const NetLabel& label) {
        // Recorded so that a wire passing the label is split there.
        labels_.push_back(label.at);
        const Mm at = ToMm(label.at);
        return Expr::List("label", {Expr::Text(label.net), At(at.x, at.y, 0),
                                    Effects(kTextSize, false, "left bottom"), Uuid(uuids_.Next())});
    }

    Expr Text(const std::vector<std::string>& lines, GridPoint corner, double size,
              bool excludedFromSimulation) {
        std::string text;
        // Lines are joined by '\n' with none at the end.
        for (const std::string& line : lines) {
            if (!text.empty()) text += '\n';
            text += line;
        }
        const Mm at = ToMm(corner);
        return Expr::List(
            "text", {Expr::Text(text), YesNo("exclude_from_sim", excludedFromSimulation),
                     At(at.x, at.y, 0), Effects(size, false, "left top"), Uuid(uuids_.Next())});
    }

    // The layout's wires as straight segments, split wherever a pin, a label or the end of
    // another segment lies on them: KiCad joins a wire at its ends only.
    std::vector<Segment> Segments() const {
        // Each wire polyline becomes one segment per pair of neighbouring points.
        std::vector<Segment> drawn;
        for (const std::vector<GridPoint>& wire : layout_.wires) {
            for (std::size_t k = 0; k + 1 < wire.size(); ++k)
                drawn.push_back({wire[k], wire[k + 1]});
        }
        std::set<GridPoint> stops(pins_.begin(), pins_.end());
        stops.insert(labels_.begin(), labels_.end());
        // Every segment end is a stop, so a wire that ends on the middle of another splits it.
        for (const auto& [a, b] : drawn) {
            stops.insert(a);
            stops.insert(b);
        }
        std::vector<Segment> split;
        for (const auto& [a, b] : drawn) {
            std::vector<GridPoint> on{a};
            // Example: a wire (0,0)-(10,0) with a pin at (4,0) and another wire ending at (7,0)
            // becomes (0,0)-(4,0), (4,0)-(7,0) and (7,0)-(10,0).
            for (const GridPoint& p : stops) {
                if (Inside(a, b, p)) on.push_back(p);
            }
            on.push_back(b);
            // Only the interior points are sorted, keeping a first and b last. The stops come from
            // a std::set ordered by x, then y, so a wire drawn from right to left or bottom to top
            // needs this ordering from a.
            std::sort(on.begin() + 1, on.end() - 1, [from = a](GridPoint p, GridPoint q) {
                return Distance(from, p) < Distance(from, q);
            });
            for (std::size_t k = 0; k + 1 < on.size(); ++k) split.push_back({on[k], on[k + 1]});
        }
        return split;
    }

    // Manhattan distance, which equals the distance along a horizontal or vertical segment.
    static int Distance(GridPoint a, GridPoint b) {
        return std::abs(a.x - b.x) + std::abs(a.y - b.y);
    }

    // Whether p lies on the straight segment a-b, not at its ends.
    static bool Inside(GridPoint a, GridPoint b, GridPoint p) {
        if (p == a || p == b) return false;
        // The product is negative only strictly between the ends; a diagonal segment is never
        // split.
        if (a.x == b.x) return p.x == a.x && (p.y - a.y) * (p.y - b.y) < 0;
        if (a.y == b.y) return p.y == a.y && (p.x - a.x) * (p.x - b.x) < 0;
        return false;
    }

    std::vector<Expr> Wires(const std::vector<Segment>& segments) {
        std::vector<Expr> wires;
        for (const auto& [a, b] : segments) {
            const Mm p = ToMm(a);
            const Mm q = ToMm(b);
            wires.push_back(Expr::List("wire", {Expr::List("pts", {Xy(p.x, p.y), Xy(q.x, q.y)}),
                                                Stroke(), Uuid(uuids_.Next())}));
        }
        return wires;
    }

    // A dot wherever three or more wire ends and pins meet.
    std::vector<Expr> Junctions(const std::vector<Segment>& segments) {
        // Counts the segment ends meeting at each point.
        std::map<GridPoint, int> ends;
        for (const auto& [a, b] : segments) {
            ++ends[a];
            ++ends[b];
        }
        for (const GridPoint& pin : pins_) {
            // A pin counts only where a segment already ends. For example, a wire split at a pin
            // it passes gives 2 ends plus the pin, so 3 and a dot. A wire ending on a pin gives 2,
            // so no dot. Labels are not counted.
            if (ends.count(pin) != 0) ++ends[pin];
        }
        std::vector<Expr> dots;
        for (const auto& [point, count] : ends) {
            if (count < 3) continue;
            const Mm at = ToMm(point);
            dots.push_back(
                Expr::List("junction", {Expr::List("at", {Expr::Number(at.x), Expr::Number(at.y)}),
                                        Expr::List("diameter", {Expr::Number(0)}),
                                        Expr::List("color", {Expr::Number(0), Expr::Number(0),
                                                             Expr::Number(0), Expr::Number(0)}),
                                        Uuid(uuids_.Next())}));
        }
        return dots;
    }

    // The circuit and ratings are held by reference and must outlive the writer; SchematicText
    // uses a temporary writer within one expression.
    const Circuit& circuit_;
    const Ratings& ratings_;
    Package package_;
    std::string project_;
    const Layout& layout_;
    Uuids uuids_;
    std::string root_;
    // Filled while building symbols and labels; read by Segments and Junctions.
    std::vector<GridPoint> pins_;
    std::vector<GridPoint> labels_;
    int grounds_ = 0;
    int flags_ = 0;
};

}  // namespace

// A fresh writer per call restarts the identifiers and the #PWR and #FLG counters, so repeated
// calls give identical text.
std::string SchematicText(const Circuit& circuit, const Ratings& ratings, Package package,
                          std::string_view project, const SheetTexts& texts) {
    return SheetWriter(circuit, ratings, package, project).Write(texts);
}

}  // namespace ferolan::kicad
