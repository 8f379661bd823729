#pragma once

namespace ferolan {

// The double nearest to the exact power 10^exponent: 0 below the double range, infinity above
// it. pow(10, n) may be off by an ulp, and the series values must not drift by one.
double NearestPowerOfTen(int exponent);

}  // namespace ferolan
