#include "engine/worstcase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "engine/checks.h"
#include "engine/mc34063.h"
#include "engine/units.h"
#include "engine/worstcasetexts.h"
#include "series/engformat.h"

namespace ferolan {

namespace {

namespace texts = worstcasetexts;

using O = Operating;

struct Range {
    double min;
    double max;
};

// How a quantity depends on the spreadings: each moves it one way over its whole range
// (Monotone), or it changes its regime within the ranges (Piecewise): pulses that start from
// zero or on top of the last one, a peak that the on-time or the limit ends, an output current
// that the pulses no longer carry.
enum class Shape { Monotone, Piecewise };

constexpr int kRefinementRounds = 4;

struct RowKind {
    std::string_view key;
    std::string_view name;
    std::string_view unit;
    double O::*member;
    Shape shape = Shape::Monotone;
};

// A draw and its figures.
struct Point {
    Draw draw{};
    Operating figures;
};

// The corners of every row. First the typical draw and each spreading alone at either end of
// its range; from these, for each row, the draw with each spreading at the end that moved the
// row's quantity up (or down), one that did not move it kept typical. A monotone quantity has
// its extremes at those two draws. For a piecewise one the extreme over every draw evaluated so
// far (another row's corner often reaches the regime that matters) is refined: each spreading
// in turn is tried at its lowest, typical and highest value and kept where it moves the
// quantity further, until a round changes nothing.
class Corners {
  public:
    Corners(const BuiltConverter& c, std::span<const RowKind> rows) : c_(c), ranges_(RangesOf(c)) {
        const Draw typical = TypicalDraw(ranges_);
        points_.push_back(Evaluate(typical));
        for (int i = 0; i < kSpreadingCount; ++i) {
            for (const long double end : {ranges_[i].min, ranges_[i].max}) {
                Draw draw = typical;
                draw[i] = double(end);
                points_.push_back(Evaluate(draw));
            }
        }
        for (const RowKind& row : rows) {
            for (const bool upwards : {false, true}) {
                points_.push_back(Evaluate(Corner(row.member, upwards)));
            }
        }
    }

    const Operating& Typical() const { return points_.front().figures; }

    Range Of(const RowKind& row) const {
        double O::*member = row.member;
        const auto below = [member](const Point& a, const Point& b) {
            return a.figures.*member < b.figures.*member;
        };
        const auto [low, high] = std::minmax_element(points_.begin(), points_.end(), below);
        if (row.shape == Shape::Monotone) return {low->figures.*member, high->figures.*member};
        return {Refined(*low, member, false), Refined(*high, member, true)};
    }

  private:
    Point Evaluate(const Draw& draw) const { return {draw, Operate(c_, draw)}; }

    // The probes of spreading i at its lowest and highest value.
    const Point& Probe(int i, bool high) const { return points_[1 + 2 * i + (high ? 1 : 0)]; }

    Draw Corner(double O::*member, bool upwards) const {
        Draw draw = points_.front().draw;
        for (int i = 0; i < kSpreadingCount; ++i) {
            const double low = Probe(i, false).figures.*member;
            const double high = Probe(i, true).figures.*member;
            if (low == high) continue;
            draw[i] = double((high > low) == upwards ? ranges_[i].max : ranges_[i].min);
        }
        return draw;
    }

    double Refined(Point from, double O::*member, bool upwards) const {
        const auto further = [upwards](double x, double than) {
            return upwards ? x > than : x < than;
        };
        Draw draw = from.draw;
        double value = from.figures.*member;
        for (int round = 0; round < kRefinementRounds; ++round) {
            bool changed = false;
            for (int i = 0; i < kSpreadingCount; ++i) {
                const mc34063::Spread& range = ranges_[i];
                for (const long double level : {range.min, range.typical, range.max}) {
                    if (double(level) == draw[i]) continue;
                    Draw trial = draw;
                    trial[i] = double(level);
                    const double x = Operate(c_, trial).*member;
                    if (!further(x, value)) continue;
                    draw = trial;
                    value = x;
                    changed = true;
                }
            }
            if (!changed) break;
        }
        return value;
    }

    const BuiltConverter& c_;
    SpreadRanges ranges_;
    std::vector<Point> points_;
};

std::string Percent(double fraction) {
    return FormatFixed(fraction * kPercent, 3, 1) + " " + std::string(kPercentSign);
}

CornerRow RowOf(const Corners& corners, const RowKind& kind) {
    CornerRow row;
    row.key = kind.key;
    row.name = kind.name;
    row.unit = kind.unit;
    const Range range = corners.Of(kind);
    row.min = range.min;
    row.typical = corners.Typical().*kind.member;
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
constexpr RowKind kFrequency{"frequency_Hz", texts::kFrequency, kHertz, &O::frequency_Hz};
constexpr RowKind kOnTime{"on_time_s", texts::kOnTime, kSecond, &O::on_time_s};
constexpr RowKind kOffTime{"off_time_s", texts::kOffTime, kSecond, &O::off_time_s};
constexpr RowKind kTonToff{"ton_toff", texts::kTonToff, "", &O::ton_toff};
constexpr RowKind kDuty{"duty_cycle", texts::kDutyCycle, "", &O::duty_cycle};
constexpr RowKind kPeak{"switch_peak_A", texts::kSwitchPeak, kAmpere, &O::switch_peak_A,
                        Shape::Piecewise};
constexpr RowKind kLimit{"current_limit_A", texts::kCurrentLimit, kAmpere, &O::current_limit_A};
constexpr RowKind kInductor{"inductor_current_max_A", texts::kInductorMax, kAmpere,
                            &O::inductor_max_A, Shape::Piecewise};
constexpr RowKind kOutputCurrent{"output_current_max_A", texts::kOutputCurrentMax, kAmpere,
                                 &O::output_current_max_A, Shape::Piecewise};
constexpr RowKind kOutputVoltage{"output_voltage_V", texts::kOutputVoltage, kVolt,
                                 &O::output_voltage_V};
constexpr RowKind kRipple{"ripple_Vpp", texts::kRipple, kVoltPeakToPeak, &O::ripple_Vpp,
                          Shape::Piecewise};
constexpr RowKind kJunction{"junction_temperature_C", texts::kJunction, kCelsius, &O::junction_C,
                            Shape::Piecewise};
constexpr RowKind kSupply{"supply_voltage_V", texts::kSupplyVoltage, kVolt, &O::supply_voltage_V};
constexpr RowKind kSwitchVoltage{"switch_off_voltage_V", texts::kSwitchVoltage, kVolt,
                                 &O::switch_off_voltage_V};
// clang-format on

constexpr std::array kRows = {kFrequency, kOnTime,   kOffTime,  kTonToff,       kDuty,
                              kPeak,      kLimit,    kInductor, kOutputCurrent, kOutputVoltage,
                              kRipple,    kJunction, kSupply,   kSwitchVoltage};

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

std::optional<double> RowFigure(const Operating& figures, std::string_view key) {
    for (const RowKind& row : kRows) {
        if (row.key == key) return figures.*row.member;
    }
    return std::nullopt;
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
    const Corners corners(c, kRows);
    WorstCase w;
    w.converter = c;
    w.typical = corners.Typical();
    const double switchRating = double(mc34063::kMaxSwitchCurrent);
    const double voltageRating = double(mc34063::kMaxVoltage);
    const Sentence oscillator{texts::kOscillatorSpread, {Percent(c.ct.tolerance)}};

    for (const RowKind& kind : {kFrequency, kOnTime, kOffTime, kTonToff}) {
        CornerRow row = RowOf(corners, kind);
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
