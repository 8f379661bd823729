#pragma once

// The MC34063's own figures, which the design equations, the checks and the part ratings
// compute with and warn against (data sheet values; the power limits hold at 25 °C ambient).

namespace ferolan::mc34063 {

inline constexpr long double kSenseThreshold = 0.33L;  // V across Rsc that ends the on-time
inline constexpr long double kReference = 1.25L;       // V, the comparator's reference, nominal
inline constexpr long double kReferenceLow = 1.225L;   // V, and its spread
inline constexpr long double kReferenceHigh = 1.275L;
inline constexpr long double kSupplyCurrent = 0.004L;  // A, the highest supply current

inline constexpr long double kMaxVoltage = 40;          // V, Vcc to GND, and across the switch
inline constexpr long double kMaxSwitchCurrent = 1.5L;  // A through the switch
inline constexpr long double kMaxPowerSo8 = 0.625L;     // W dissipated in the SO-8 package
inline constexpr long double kMaxPowerDip8 = 1.25L;     // W dissipated in the DIP-8 package

}  // namespace ferolan::mc34063
