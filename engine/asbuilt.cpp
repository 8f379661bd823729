#include "engine/asbuilt.h"

#include "engine/losses.h"
#include "engine/units.h"
#include "engine/worstcasetexts.h"

namespace ferolan {

namespace texts = worstcasetexts;

std::vector<AsBuiltRow> AsBuiltRows(const WorstCase& w) {
    const BuiltConverter& c = w.converter;
    const TDesignResult& d = c.design;
    const Operating& o = w.typical;
    const Losses full = LossesAt(c, TypicalDraw(RangesOf(c)), c.vin_min_V, c.output_current_A);
    // The design's current limit is where its 0.33 V over the computed Rsc puts it: I'peak.
    // Its efficiency counts the switch, diodes, Rsc and the supply alone, as the ratings do;
    // the built one adds the inductor, Cout, the drive and the divider.
    const double designPeak = d.ipeak2 >= d.cpeak ? d.ipeak2 : d.cpeak;
    return {
        {"frequency_Hz", texts::kFrequency, kHertz, 1 / d.period, o.frequency_Hz},
        {"on_time_s", texts::kOnTime, kSecond, d.ton, o.on_time_s},
        {"off_time_s", texts::kOffTime, kSecond, d.toff, o.off_time_s},
        {"ton_toff", texts::kTonToff, "", d.tratio, o.ton_toff},
        {"peak_at_vin_min_A", texts::kPeakAtVinMin, kAmpere, d.cpeak, o.peak_at_vin_min_A},
        {"switch_peak_A", texts::kSwitchPeak, kAmpere, designPeak, o.switch_peak_A},
        {"current_limit_A", texts::kCurrentLimit, kAmpere, d.ipeak2, o.current_limit_A},
        {"output_current_max_A", texts::kOutputCurrentMax, kAmpere, c.output_current_A,
         o.output_current_max_A},
        {"output_voltage_V", texts::kOutputVoltage, kVolt, c.output_target_V, o.output_voltage_V},
        {"ripple_Vpp", texts::kRipple, kVoltPeakToPeak, c.ripple_request_V, o.ripple_Vpp},
        {"efficiency", texts::kEfficiency, "", c.design_efficiency, full.efficiency},
    };
}

}  // namespace ferolan
