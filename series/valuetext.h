#pragma once

// A part's value as a user types it and reads it back: a number with the process's decimal
// separator, an optional exponent ("1e-3"), an optional SI prefix from p to M (the micro sign,
// the Greek mu or "u" for micro) and optionally the unit after it, blanks allowed between them:
// "220µ", "220 uH", "0,1", "4,7k", "-40". The window's texts never hold a thousands separator,
// so neither does a value typed here.

#include <optional>
#include <string>
#include <string_view>

namespace ferolan {

// The value, or none for a text that is not one (empty, a stray character, a second
// separator, a prefix or unit that is not the given one, not finite). `unit` is the unit the
// text may end in ("H", "Ohm"); its alternatives are given as further units ("Ω").
std::optional<double> ReadValueText(std::string_view text, std::string_view unit = {},
                                    std::string_view otherUnit = {});

// The value as ReadValueText reads it back: up to six significant figures with no trailing
// zeros, scaled to an SI prefix when `prefixed` (220e-6 gives "220 µ", 0.1 gives "100 m"),
// else plain ("0,1", "-40", "1000").
std::string ValueText(double value, bool prefixed);

}  // namespace ferolan
