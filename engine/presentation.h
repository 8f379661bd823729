#pragma once

// The presentation table: which result field shows which quantity, rounded to which series,
// in which text. One row per field, in the order in which a pass writes them; the pass walks
// the table instead of spelling out each field.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/design.h"
#include "engine/fault.h"
#include "engine/pass.h"
#include "series/series.h"

namespace ferolan {

using Quantity = double TDesignResult::*;

// The step of the pass that writes a row.
enum class WrittenBy {
    topology,      // the transistor drive, Step-Up/Down only, each as soon as it is known
    divider,       // R1, R2 and the ratio error
    presentation,  // every other field, from the rounded Ct to the computed Cout
};

enum class TextMaker {
    engFormat,      // EngFormat: engineering notation, no unit
    engFormatUnit,  // EngFormatUnit: engineering notation followed by the unit
    formatFixed,    // FormatFixed: fixed-point text, followed by the unit if there is one
};

// A rounded row: the series chosen in `box`, the rounding kind, the computed quantity it rounds
// and the step name a fault would carry. Rbe, Rb, R1 and R2 are rounded by the step that computes
// them (the rounded value feeds the next equation); the presentation step rounds Ct, Lmin, Cout
// and Rsc itself.
struct Rounding {
    SeriesBox box;
    TRoundKind kind;
    Quantity computed;
    std::string_view step;
};

// The decimals of a row: a fixed count, or two when the computed quantity `judge` is 1 or more
// and none below (so 1,20 A but 281 mA).
struct Digits {
    int fixed = 0;
    Quantity judge = nullptr;
};

struct PresentationRow {
    Field field;
    Quantity shown;
    std::optional<Rounding> rounding;
    TextMaker maker;
    int precision;  // significant figures
    Digits digits;
    std::string_view unit;
    WrittenBy writtenBy;
};

// All 23 rows, in field order.
std::span<const PresentationRow> PresentationRows();

// The row that shows `quantity`; null when no row does.
const PresentationRow* RowShowing(Quantity quantity);

// The decimals a row uses for the quantities in `result`.
int DigitsOf(const PresentationRow& row, const TDesignResult& result);

// The text of a row for the quantities in `result`.
std::string RowText(const PresentationRow& row, const TDesignResult& result);

// Writes every row that `step` writes, in table order. Rows the presentation step rounds
// itself read their series box just before the rounding and store the rounded value in
// `result` first.
Fault WriteRows(WrittenBy step, TDesignResult& result, DesignPanel& panel);

// Writes one row from the quantities in `result`, without rounding anything.
void WriteRow(const PresentationRow& row, const TDesignResult& result, DesignPanel& panel);

}  // namespace ferolan
