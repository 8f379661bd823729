#pragma once

// The integer texts of the spin edits: what counts as an integer, and the one decimal form the
// spin edits write.

#include <QString>
#include <QStringView>
#include <optional>

namespace ferolan {

// The integer a spin edit's text stands for: after leading blanks (space or tab) an optional
// "+" or "-", then one or more ASCII digits and nothing else, within the 32-bit signed range.
// Anything else is no integer: empty text, a lone sign, trailing blanks, a decimal separator,
// letters, digits of other scripts, a number beyond the range (however many digits it has).
// Hexadecimal forms that a paste can bring in ("$1F", "0x1F") are deliberately no integer:
// a field showing "$1F" would otherwise compute with 31 while looking like nonsense.
std::optional<int> IntegerOfText(QStringView text);

// The canonical text of v: "-" for negatives, no leading zeros, no "+", no separators.
QString DecimalText(int v);

// a + b, held at the ends of the 32-bit range instead of overflowing.
int SaturatedSum(int a, long long b);

}  // namespace ferolan
