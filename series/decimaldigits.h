#pragma once

// The 18-digit decimal expansion on which FormatFixed rounds.

namespace ferolan {

struct DecimalDigits {
    char digits[18];  // '0' ... '9', the first one not '0'
    int exponent;     // value = 0.d1 d2 ... d18 × 10^exponent, i.e. floor(log10 value) + 1
};

// The first 18 significant digits of a positive finite value, the 18th rounded to nearest with
// ties to even. Exact for every long double; values from 0.01 to 10^18, which is every number
// the notation writes, take an integer path that is several times faster than printf.
DecimalDigits ExpandTo18Digits(long double positive);

// The same expansion by the C library's "%.17Le", the reference for the fast path.
DecimalDigits ExpandTo18DigitsByPrintf(long double positive);

}  // namespace ferolan
