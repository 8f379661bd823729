#pragma once

// Will it survive: the built converter over its parts' tolerances and the MC34063's spread,
// corner by corner. Each row gives a quantity's lowest, typical and highest value, the limit it
// is held to (if any), whether it holds, and why, in one sentence.
//
// A row's lowest and highest values come from two draws: each spreading at the end of its range
// that lowers (raises) the quantity, found by moving it alone from the typical draw. Most
// quantities move one way with each spreading, so that these draws are their corners. The
// peak, the output current, the ripple and the junction temperature change their regime
// within the ranges (see pulses.h); their corners are searched on from the extreme draw met so
// far. For a design that carries its output current at every corner the search reaches the
// extremes the Monte Carlo meets; for one that does not, a draw may lie beyond them.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/builtconverter.h"
#include "engine/operating.h"
#include "engine/partfacts.h"
#include "engine/pass.h"
#include "engine/sentence.h"

namespace ferolan {

// How a row is checked: not at all, its highest value at most the limit, or its lowest value at
// least the limit.
enum class CornerCheck { None, AtMost, AtLeast };

struct CornerRow {
    std::string_view key;   // "frequency_Hz", as the command line's output names it
    std::string_view name;  // German, translated where shown
    std::string_view unit;  // as Figure writes it after the number
    double min = 0;
    double typical = 0;
    double max = 0;
    CornerCheck check = CornerCheck::None;
    double limit = 0;      // with a check only
    bool held = true;      // a row without a check holds
    bool warning = false;  // holds, but close to its limit (the junction above 125 °C)
    Sentence reason;
};

struct WorstCase {
    BuiltConverter converter;
    Operating typical;  // the converter as built, at typical figures
    std::vector<CornerRow> corners;

    bool AllHeld() const;
    const CornerRow* Row(std::string_view key) const;
};

struct WorstCaseOutcome {
    std::optional<WorstCase> worstCase;
    std::optional<Sentence> reason;  // why there is none
};

WorstCase WorstCaseOf(const BuiltConverter& converter);

// The figure of a converter that the row named `key` ranges over; none for another key.
std::optional<double> RowFigure(const Operating& figures, std::string_view key);
WorstCaseOutcome ComputeWorstCase(const PassRecord& record, const PartFacts& facts);

// The unit symbol of a temperature, and a figure with it ("85,3 °C"): engineering prefixes make
// no sense for it.
inline constexpr std::string_view kCelsius = "°C";
std::string Shown(double x, std::string_view unit);

}  // namespace ferolan
