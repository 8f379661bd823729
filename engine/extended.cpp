#include "engine/extended.h"

namespace ferolan {

namespace {

// The smallest magnitude that rounds to infinity as a double: halfway between the largest double
// (53 one bits) and 2^1024, where ties-to-even goes up because the largest double is odd.
constexpr long double kDoubleOverflow = 0x1.fffffffffffff8p+1023L;

}  // namespace

std::string_view CauseText(FaultCause cause) {
    switch (cause) {
        case FaultCause::divisionByZero:
            return causes::kDivisionByZero;
        case FaultCause::noNumber:
            return causes::kNoNumber;
        case FaultCause::overflow:
            return causes::kOverflow;
        case FaultCause::none:
            break;
    }
    return {};
}

Extended IntegerProduct(int a, int b) {
    int product = 0;
    if (__builtin_mul_overflow(a, b, &product)) return Extended::Faulted(FaultCause::overflow);
    return Extended(product);
}

Fault Store(std::string_view step, Extended x, double& into) {
    if (x.faulted()) return ArithmeticFault{step, CauseText(x.cause())};
    if (std::fabs(x.value()) >= kDoubleOverflow) return ArithmeticFault{step, causes::kOverflow};
    into = static_cast<double>(x.value());
    return std::nullopt;
}

}  // namespace ferolan
