#include "engine/driverresistor.h"

#include <cmath>
#include <cstdint>
#include <span>

#include "engine/mc34063.h"
#include "engine/topology.h"
#include "series/seriestables.h"

namespace ferolan {

namespace {

using namespace mc34063;

// The largest value of the series not above x > 0. A series table holds one decade as mantissa
// × 100 and closes with 1000, so the decade's last entry not above x's mantissa is the value.
double SeriesValueNotAbove(int series, double x) {
    const std::span<const std::int16_t> table = SeriesTable(series);
    const int decade = static_cast<int>(std::floor(std::log10(x)));
    const double scale = std::pow(10.0, decade) / 100;
    const double mantissa = x / scale;
    double chosen = table.front();
    for (const std::int16_t entry : table) {
        // A mantissa that is a table entry but for rounding counts as the entry.
        if (entry <= mantissa * (1 + 1e-9)) chosen = entry;
    }
    return chosen * scale;
}

}  // namespace

std::optional<DriverResistor> ComputeDriverResistor(const PassRecord& record) {
    if (!record.completed || Topology(record.input.mode) != cmStepUp) return std::nullopt;
    const TDesignInput& in = record.input;
    const TDesignResult& d = record.result;
    const double ipeak = d.cpeak;
    const double drive = in.ui_min - ipeak * d.e_rsc - kDriverVoltage;
    if (!(ipeak > 0) || !(drive > 0) || !(d.duty > 0)) return std::nullopt;
    DriverResistor r;
    r.r = drive * double(kDrivenForcedGain) / ipeak;
    if (!std::isfinite(r.r)) return std::nullopt;
    r.e_r = SeriesValueNotAbove(kDriverResistorSeries, r.r);
    // The most current flows at the highest input; Rsc's drop, which would lower it, is left out.
    r.current_A = (in.ui_max - kDriverVoltage) / r.e_r;
    r.power_W = r.current_A * r.current_A * r.e_r * d.duty;
    return r;
}

}  // namespace ferolan
