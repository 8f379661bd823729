#include "engine/fault.h"

namespace ferolan {

std::string Describe(const ArithmeticFault& fault) {
    std::string text = "Rechenfehler bei ";
    text += fault.step;
    text += ": ";
    text += fault.cause;
    return text;
}

}  // namespace ferolan
