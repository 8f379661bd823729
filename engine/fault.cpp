#include "engine/fault.h"

#include "engine/sentence.h"

namespace ferolan {

namespace {

// %1 the design step, %2 the cause.
constexpr std::string_view kArithmeticError = FEROLAN_TEXT("Ferolan", "Rechenfehler bei %1: %2");

}  // namespace

std::string Describe(const ArithmeticFault& fault) {
    return Filled({kArithmeticError, {Translated(fault.step), Translated(fault.cause)}});
}

}  // namespace ferolan
