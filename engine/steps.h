#pragma once

// The names of the design steps that can meet an arithmetic fault, written as the equations
// read. An ArithmeticFault carries one of them, and the error box shows it to the user.

#include <string_view>

#include "engine/translation.h"

namespace ferolan::steps {

// Forming the inputs (before the validity condition).
inline constexpr std::string_view kUout = "Uout = Ua + s × Uan / 10";
inline constexpr std::string_view kPeriod = "T = 1 / (f × 1000)";
inline constexpr std::string_view kRratio = "R2/R1 = |Uout| / 1,25 - 1";

// The voltages of the topology table, per topology.
inline constexpr std::string_view kDminStepDown = "Dmin = Uinmin - Usat - Uout";
inline constexpr std::string_view kDmaxStepDown = "Dmax = Uinmax - Usat - Uout";
inline constexpr std::string_view kNStepDown = "N = Uout + Uf";
inline constexpr std::string_view kDminStepUp = "Dmin = Uinmin - Usat";
inline constexpr std::string_view kDmaxStepUp = "Dmax = Uinmax - Usat";
inline constexpr std::string_view kNStepUp = "N = Uout + Uf - Uinmin";
inline constexpr std::string_view kDminInverter = kDminStepUp;
inline constexpr std::string_view kDmaxInverter = kDmaxStepUp;
inline constexpr std::string_view kNInverter = "N = |Uout| + Uf";
inline constexpr std::string_view kDminStepUpDown = "Dmin = Uinmin - 2 × Usat";
inline constexpr std::string_view kDmaxStepUpDown = "Dmax = Uinmax - 2 × Usat";
inline constexpr std::string_view kNStepUpDown = "N = Uout + 2 × Uf";

// The switching design of every topology, from ton/toff to Cout.
inline constexpr std::string_view kTratio = "Ton/Toff = N / Dmin";
inline constexpr std::string_view kToff = "toff = T / (Ton/Toff + 1)";
inline constexpr std::string_view kTon = "ton = T - toff";
inline constexpr std::string_view kCt = "Ct = 4 × ton / 100000";
inline constexpr std::string_view kIpeakStepDown = "Ipeak = 2 × Iout / 1000";
inline constexpr std::string_view kIpeak = "Ipeak = 2 × Iout × (Ton/Toff + 1) / 1000";
inline constexpr std::string_view kLmin = "Lmin = Dmin × ton / Ipeak";
inline constexpr std::string_view kIpeak2 = "I'peak = Dmax × ton / Lmin";
inline constexpr std::string_view kRsc = "Rsc = 0,33 / I'peak";
inline constexpr std::string_view kCoutStepDown = "Cout = Ipeak × T / (8 × Urip / 1000)";
inline constexpr std::string_view kCout = "Cout = Iout / Urip × ton";

// Steps 11 to 16, the drive of the external transistor (Step-Up/Down).
inline constexpr std::string_view kIb = "Ib = Ipeak / hfe";
inline constexpr std::string_view kRbe = "Rbe = 10 × hfe / Ipeak";
inline constexpr std::string_view kERbe = "e_rbe = SeriesValue(rbe_series, rkNearest, Rbe)";
inline constexpr std::string_view kIbe = "Ibe = 0,8 / e_rbe";
inline constexpr std::string_view kRb = "Rb = (Uinmin - Usat - Rsc × Ipeak - 0,8) / (Ib + Ibe)";
inline constexpr std::string_view kERb = "e_rb = SeriesValue(rb_series, rkUp, Rb)";

// The design check and the feedback divider.
inline constexpr std::string_view kDuty =
    FEROLAN_TEXT("Ferolan", "Tastverhältnis = ton / (ton + toff)");
inline constexpr std::string_view kR1 = "R1 = 1,25 / (divcur / 10^6)";
inline constexpr std::string_view kER1 = "e_r1 = SeriesValue(div_series, rkNearest, R1)";
inline constexpr std::string_view kR2 = "R2 = e_r1 × R2/R1";
inline constexpr std::string_view kER2 = "e_r2 = SeriesValue(div_series, rkNearest, R2)";
inline constexpr std::string_view kError =
    FEROLAN_TEXT("Ferolan", "Fehler = (R2/R1 - e_r2 / e_r1) × 100 / R2/R1");

// The presentation's own roundings.
inline constexpr std::string_view kECap = "e_cap = SeriesValue(cap_series, rkNearest, Ct)";
inline constexpr std::string_view kECoil = "e_coil = SeriesValue(coil_series, rkUp, Lmin)";
inline constexpr std::string_view kECout = "e_cout = SeriesValue(cout_series, rkUp, Cout)";
inline constexpr std::string_view kERsc = "e_rsc = SeriesValue(rsc_series, rkNearest, Rsc)";

}  // namespace ferolan::steps
