#pragma once

// Number texts of the window: fixed-point text and engineering notation with SI prefix.
// All texts are UTF-8; the micro prefix is U+00B5 MICRO SIGN.

#include <string>
#include <string_view>

namespace ferolan {

// The one decimal separator of the process, "." until the window sets the regional one.
// Held as UTF-8 text of a single character, so separators outside ASCII work too.
void SetDecimalSeparator(std::string_view utf8Character);
const std::string& DecimalSeparator();

// x rounded half away from zero on its 18-digit decimal expansion to at most `precision`
// significant figures and at most `digits` decimals; exponent form ("1,23E4") when the
// integer part needs more figures than `precision`.
std::string FormatFixed(long double x, int precision, int digits);

// |x| scaled by powers of 1000 into [1, 1000), FormatFixed, then a blank and the SI prefix.
std::string EngFormat(int precision, int digits, double x);

// EngFormat followed directly by the unit text.
std::string EngFormatUnit(int precision, int digits, double x, std::string_view unit);

}  // namespace ferolan
