#pragma once

// The arithmetic of the design steps: extended precision (64-bit significand), with the faults
// of a floating-point unit that traps division by zero, invalid operations and overflow, and
// ignores underflow and inexact results.
//
// An Extended carries the first fault met while computing it; every later operation passes that
// fault on unchanged, so an equation can be written as it reads and checked once, when its
// result is stored as a double (Store). No operation on an Extended is undefined behaviour,
// whatever the operands.

#include <cmath>
#include <string_view>

#include "engine/fault.h"

namespace ferolan {

enum class FaultCause : unsigned char { none, divisionByZero, noNumber, overflow };

std::string_view CauseText(FaultCause cause);

class Extended {
  public:
    // Implicit, so that doubles, integers and constants enter an equation as extended values.
    // A value that is not a number, or infinite, is already a fault.
    Extended(long double value) : value_(value), cause_(Classify(value)) {}

    static Extended Faulted(FaultCause cause) { return Extended(0.0L, cause); }

    long double value() const { return value_; }
    FaultCause cause() const { return cause_; }
    bool faulted() const { return cause_ != FaultCause::none; }

    friend Extended operator+(Extended a, Extended b) {
        if (const Extended* fault = Either(a, b)) return *fault;
        return Extended(a.value_ + b.value_);
    }
    friend Extended operator-(Extended a, Extended b) {
        if (const Extended* fault = Either(a, b)) return *fault;
        return Extended(a.value_ - b.value_);
    }
    friend Extended operator*(Extended a, Extended b) {
        if (const Extended* fault = Either(a, b)) return *fault;
        return Extended(a.value_ * b.value_);
    }
    // x / 0 is a division by zero; 0 / 0 has no numeric result (an invalid operation).
    friend Extended operator/(Extended a, Extended b) {
        if (const Extended* fault = Either(a, b)) return *fault;
        if (b.value_ == 0) {
            return Faulted(a.value_ == 0 ? FaultCause::noNumber : FaultCause::divisionByZero);
        }
        return Extended(a.value_ / b.value_);
    }
    friend Extended Abs(Extended a) { return a.faulted() ? a : Extended(std::fabs(a.value_)); }

  private:
    Extended(long double value, FaultCause cause) : value_(value), cause_(cause) {}

    static FaultCause Classify(long double value) {
        if (std::isnan(value)) return FaultCause::noNumber;
        if (std::isinf(value)) return FaultCause::overflow;
        return FaultCause::none;
    }
    // The operand whose fault an operation passes on, the left one first; null when neither.
    static const Extended* Either(const Extended& a, const Extended& b) {
        if (a.faulted()) return &a;
        if (b.faulted()) return &b;
        return nullptr;
    }

    long double value_;
    FaultCause cause_;
};

// a × b taken in 32-bit integers, as the equations ask for; a product outside the int range is
// an overflow.
Extended IntegerProduct(int a, int b);

// Stores x as the double a later step will use. Faults: the one x carries, or an overflow when
// x lies beyond the double range (it would round to infinity). `into` is left untouched then.
Fault Store(std::string_view step, Extended x, double& into);

}  // namespace ferolan
