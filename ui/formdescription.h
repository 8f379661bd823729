#pragma once

// The window's controls as data: one row per control, group by group. TForm1 walks these tables
// once to build itself, so the whole layout reads in a minute. Positions are left, top, width,
// height in pixels at 96 dpi, relative to the parent.

#include <span>

#include "engine/pass.h"

namespace ferolan::form {

struct Box {
    int left, top, width, height;
};

struct GroupRow {
    const char* name;
    const char* caption;  // empty: no caption
    Box box;
};

enum class LabelLook {
    Normal,       // the window's font, sized to its text
    Bold,         // row labels of the result group
    Comma,        // the large comma between volts and tenths
    Title,        // the mode title, centred
    Wrapped,      // fixed size, wrapped onto two lines
    TooltipText,  // "h" of hfe, in the tooltip text colour
};

// Every label but those whose box size is part of the layout takes the size of its text.
constexpr bool SizedToText(LabelLook look) {
    return look != LabelLook::Title && look != LabelLook::Wrapped && look != LabelLook::Comma;
}

struct LabelRow {
    const char* parent;  // nullptr: the window itself
    const char* name;
    const char* caption;
    Box box;
    LabelLook look;
};

// A spin edit of the window: where it stands and what it says. Its object name, kind (plain or
// clamped), range, step, start value and step-menu tag come from the engine's input table.
struct SpinRow {
    const char* parent;
    Input input;
    Box box;
    const char* hint;        // tooltip
    const char* spokenName;  // accessible name: what the field holds, and its unit
};

enum class Background { Result, Tooltip };

struct ResultRow {
    const char* parent;
    const char* name;
    Box box;
    Background background;
    const char* spokenName;
};

// A series selector; its name, start item and offered series come from the engine's table.
struct SeriesRow {
    SeriesBox box;
    Box geometry;
    const char* spokenName;
};

struct ModeRow {
    const char* name;
    const char* caption;
    Box box;
    int tag;  // the converter mode it selects
};

// In the order of their tab order (the Tab key walks the groups in this order).
std::span<const GroupRow> Groups();
std::span<const ModeRow> ModeButtons();
std::span<const LabelRow> Labels();
// Spin edits and series selectors in tab order within their groups.
std::span<const SpinRow> SpinEdits();
std::span<const SeriesRow> SeriesSelectors();
std::span<const ResultRow> ResultFields();

}  // namespace ferolan::form
