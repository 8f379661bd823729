#include "engine/worstcase.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/checks.h"
#include "engine/mc34063.h"
#include "engine/units.h"
#include "engine/worstcasetexts.h"
#include "series/engformat.h"

namespace ferolan {

namespace {

namespace texts = worstcasetexts;

using O = Operating;

// The figures of one draw with each spreading alone at its lowest and at its highest value.
struct Sensitivities {
    std::array<Operating, kSpreadingCount> low;
    std::array<Operating, kSpreadingCount> high;
};

struct Range {
    double min;
    double max;
};

// Each spreading at the end that moves `member` the way `upwards` says; one that does not move
// it stays typical.
Draw Corner(const SpreadRanges& ranges, const Sensitivities& s, double O::*member, bool upwards) {
    Draw draw = TypicalDraw(ranges);
    for (int i = 0; i < kSpreadingCount; ++i) {
        const double low = s.low[i].*member;
        const double high = s.high[i].*member;
        if (low == high) continue;
        draw[i] = double((high > low) == upwards ? ranges[i].max : ranges[i].min);
    }
    return draw;
}

class Corners {
  public:
    explicit Corners(const BuiltConverter& c)
        : c_(c), ranges_(RangesOf(c)), typical_(Operate(c, TypicalDraw(ranges_))) {
        for (int i = 0; i < kSpreadingCount; ++i) {
            Draw draw = TypicalDraw(ranges_);
            draw[i] = double(ranges_[i].min);
            s_.low[i] = Operate(c, draw);
            draw[i] = double(ranges_[i].max);
            s_.high[i] = Operate(c, draw);
        }
    }

    const Operating& Typical() const { return typical_; }

    Range Of(double O::*member) const {
        const double low = Operate(c_, Corner(ranges_, s_, member, false)).*member;
        const double high = Operate(c_, Corner(ranges_, s_, member, true)).*member;
        const double typical = typical_.*member;
        return {std::min({low, high, typical}), std::max({low, high, typical})};
    }

    const SpreadRanges& Ranges() const { return ranges_; }

  private:
    const BuiltConverter& c_;
    SpreadRanges ranges_;
    Operating typical_;
    Sensitivities s_;
};

std::string Percent(double fraction) {
    return FormatFixed(fraction * kPercent, 3, 1) + " " + std::string(kPercentSign);
}

struct RowSpec {
    std::string_view key;
    std::string_view name;
    std::string_view unit;
    double O::*member;
};

CornerRow RowOf(const Corners& corners, const RowSpec& spec) {
    CornerRow row;
    row.key = spec.key;
    row.name = spec.name;
    row.unit = spec.unit;
    const Range range = corners.Of(spec.member);
    row.min = range.min;
    row.typical = corners.Typical().*spec.member;
    row.max = range.max;
    return row;
}

// A row held to `limit` from above (AtMost) or below (AtLeast), its reason the held or the
// failed sentence with the figure that decides and the limit.
void Check(CornerRow& row, CornerCheck check, double limit, std::string_view held,
           std::string_view failed) {
    row.check = check;
    row.limit = limit;
    const double decisive = check == CornerCheck::AtMost ? row.max : row.min;
    row.held = check == CornerCheck::AtMost ? decisive <= limit : decisive >= limit;
    row.reason = {row.held ? held : failed, {Shown(decisive, row.unit), Shown(limit, row.unit)}};
}

void Informs(CornerRow& row, Sentence reason) {
    row.reason = std::move(reason);
}

// clang-format off
constexpr RowSpec kFrequency{"frequency_Hz", texts::kFrequency, kHertz, &O::frequency_Hz};
constexpr RowSpec kOnTime{"on_time_s", texts::kOnTime, kSecond, &O::on_time_s};
constexpr RowSpec kOffTime{"off_time_s", texts::kOffTime, kSecond, &O::off_time_s};
constexpr RowSpec kTonToff{"ton_toff", texts::kTonToff, "", &O::ton_toff};
constexpr RowSpec kDuty{"duty_cycle", texts::kDutyCycle, "", &O::duty_cycle};
constexpr RowSpec kPeak{"switch_peak_A", texts::kSwitchPeak, kAmpere, &O::switch_peak_A};
constexpr RowSpec kLimit{"current_limit_A", texts::kCurrentLimit, kAmpere, &O::current_limit_A};
constexpr RowSpec kInductor{"inductor_current_max_A", texts::kInductorMax, kAmpere,
                            &O::inductor_max_A};
constexpr RowSpec kOutputCurrent{"output_current_max_A", texts::kOutputCurrentMax, kAmpere,
                                 &O::output_current_max_A};
constexpr RowSpec kOutputVoltage{"output_voltage_V", texts::kOutputVoltage, kVolt,
                                 &O::output_voltage_V};
constexpr RowSpec kRipple{"ripple_Vpp", texts::kRipple, kVoltPeakToPeak, &O::ripple_Vpp};
constexpr RowSpec kJunction{"junction_temperature_C", texts::kJunction, kCelsius, &O::junction_C};
constexpr RowSpec kSupply{"supply_voltage_V", texts::kSupplyVoltage, kVolt, &O::supply_voltage_V};
constexpr RowSpec kSwitchVoltage{"switch_off_voltage_V", texts::kSwitchVoltage, kVolt,
                                 &O::switch_off_voltage_V};
// clang-format on

CornerRow JunctionRow(const Corners& corners) {
    CornerRow row = RowOf(corners, kJunction);
    const double most = double(mc34063::kMaxJunction);
    row.check = CornerCheck::AtMost;
    row.limit = most;
    row.held = row.max <= most;
    row.warning = row.held && row.max > kJunctionWarning;
    const std::string_view text = !row.held     ? texts::kJunctionFailed
                                  : row.warning ? texts::kJunctionWarm
                                                : texts::kJunctionHeld;
    row.reason = {
        text, {Shown(row.max, kCelsius), Shown(kJunctionWarning, kCelsius), Shown(most, kCelsius)}};
    return row;
}

}  // namespace

std::string Shown(double x, std::string_view unit) {
    if (unit == kCelsius) return FormatFixed(x, 4, 1) + " " + std::string(kCelsius);
    if (unit.empty()) return FormatFixed(x, 4, 3);
    return Figure(x, unit);
}

bool WorstCase::AllHeld() const {
    return std::all_of(corners.begin(), corners.end(), [](const CornerRow& r) { return r.held; });
}

const CornerRow* WorstCase::Row(std::string_view key) const {
    for (const CornerRow& row : corners) {
        if (row.key == key) return &row;
    }
    return nullptr;
}

WorstCase WorstCaseOf(const BuiltConverter& c) {
    const Corners corners(c);
    WorstCase w;
    w.converter = c;
    w.typical = corners.Typical();
    const double switchRating = double(mc34063::kMaxSwitchCurrent);
    const double voltageRating = double(mc34063::kMaxVoltage);
    const Sentence oscillator{texts::kOscillatorSpread, {Percent(c.ct.tolerance)}};

    for (const RowSpec& spec : {kFrequency, kOnTime, kOffTime, kTonToff}) {
        CornerRow row = RowOf(corners, spec);
        Informs(row, oscillator);
        w.corners.push_back(std::move(row));
    }
    CornerRow duty = RowOf(corners, kDuty);
    Check(duty, CornerCheck::AtMost, double(kMaxDutyCycle), texts::kDutyHeld, texts::kDutyFailed);
    w.corners.push_back(std::move(duty));

    CornerRow peak = RowOf(corners, kPeak);
    Check(peak, CornerCheck::AtMost, switchRating, texts::kPeakHeld, texts::kPeakFailed);
    w.corners.push_back(std::move(peak));
    CornerRow limit = RowOf(corners, kLimit);
    Check(limit, CornerCheck::AtMost, switchRating, texts::kLimitHeld, texts::kLimitFailed);
    w.corners.push_back(std::move(limit));
    CornerRow inductor = RowOf(corners, kInductor);
    Informs(inductor, {texts::kInductorNeeds, {Shown(inductor.max, kAmpere)}});
    w.corners.push_back(std::move(inductor));
    CornerRow output = RowOf(corners, kOutputCurrent);
    Check(output, CornerCheck::AtLeast, c.output_current_A, texts::kOutputHeld,
          texts::kOutputFailed);
    w.corners.push_back(std::move(output));

    CornerRow voltage = RowOf(corners, kOutputVoltage);
    Informs(voltage, {texts::kOutputVoltageSpread, {Percent(c.r1.tolerance)}});
    w.corners.push_back(std::move(voltage));
    CornerRow ripple = RowOf(corners, kRipple);
    Check(ripple, CornerCheck::AtMost, c.ripple_request_V, texts::kRippleHeld,
          texts::kRippleFailed);
    w.corners.push_back(std::move(ripple));

    w.corners.push_back(JunctionRow(corners));
    CornerRow supply = RowOf(corners, kSupply);
    Check(supply, CornerCheck::AtMost, voltageRating, texts::kSupplyHeld, texts::kSupplyFailed);
    w.corners.push_back(std::move(supply));
    CornerRow off = RowOf(corners, kSwitchVoltage);
    Check(off, CornerCheck::AtMost, voltageRating, texts::kSwitchVoltageHeld,
          texts::kSwitchVoltageFailed);
    w.corners.push_back(std::move(off));
    return w;
}

WorstCaseOutcome ComputeWorstCase(const PassRecord& record, const PartFacts& facts) {
    WorstCaseOutcome outcome;
    BuiltOutcome built = BuildConverter(record, facts);
    if (!built.converter) {
        outcome.reason = std::move(built.reason);
        return outcome;
    }
    outcome.worstCase = WorstCaseOf(*built.converter);
    return outcome;
}

}  // namespace ferolan
