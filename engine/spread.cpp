#include "engine/spread.h"

namespace ferolan {

namespace {

using mc34063::Spread;

Spread Toleranced(const BuiltPart& part) {
    const long double v = part.value;
    return {v * (1 - part.tolerance), v, v * (1 + part.tolerance)};
}

Spread Saturation(const BuiltConverter& c) {
    const Spread& table = c.topology == cmStepUp || c.topology == cmStepUpDown
                              ? mc34063::kSaturationDriven
                              : mc34063::kSaturationDarlington;
    const long double usat = c.saturation_V;
    return {usat * table.min / table.typical, usat, usat * table.max / table.typical};
}

}  // namespace

SpreadRanges RangesOf(const BuiltConverter& c) {
    SpreadRanges r{};
    const auto set = [&r](Spreading s, Spread spread) { r[static_cast<int>(s)] = spread; };
    set(Spreading::Ct, Toleranced(c.ct));
    set(Spreading::L, Toleranced(c.l));
    set(Spreading::Cout, Toleranced(c.cout));
    set(Spreading::Rsc, Toleranced(c.rsc));
    set(Spreading::R1, Toleranced(c.r1));
    set(Spreading::R2, Toleranced(c.r2));
    set(Spreading::ChargeCurrent, mc34063::kChargeCurrent);
    set(Spreading::DischargeRatio, mc34063::kDischargeToChargeRatio);
    set(Spreading::SenseThreshold, mc34063::kCurrentSense);
    set(Spreading::Reference, mc34063::kReferenceAt25C);
    set(Spreading::Saturation, Saturation(c));
    set(Spreading::SupplyCurrent, mc34063::kSupplyCurrent);
    return r;
}

Draw TypicalDraw(const SpreadRanges& ranges) {
    Draw draw{};
    for (int i = 0; i < kSpreadingCount; ++i) draw[i] = double(ranges[i].typical);
    return draw;
}

}  // namespace ferolan
