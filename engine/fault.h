#pragma once

// An arithmetic fault (division by zero, no numeric result, overflow) in one design step.
// Faults are values, not exceptions: the step that meets one returns it and the pass ends there.

#include <optional>
#include <string>
#include <string_view>

#include "engine/translation.h"

namespace ferolan {

struct ArithmeticFault {
    std::string_view
        step;  // the design step, as the equations name it, e.g. "toff = T / (Ton/Toff + 1)"
    std::string_view cause;  // "Division durch Null", "kein Zahlenwert", "Überlauf"
};

// Empty when the step went through.
using Fault = std::optional<ArithmeticFault>;

// The causes, as the error box names them.
namespace causes {
inline constexpr std::string_view kDivisionByZero = FEROLAN_TEXT("Ferolan", "Division durch Null");
inline constexpr std::string_view kNoNumber = FEROLAN_TEXT("Ferolan", "kein Zahlenwert");
inline constexpr std::string_view kOverflow = FEROLAN_TEXT("Ferolan", "Überlauf");
}  // namespace causes

// The text the window shows in its error box, e.g.
// "Rechenfehler bei toff = T / (Ton/Toff + 1): Division durch Null".
std::string Describe(const ArithmeticFault& fault);

}  // namespace ferolan
