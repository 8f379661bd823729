#include "simulation/verdicts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/mc34063.h"
#include "engine/units.h"
#include "series/engformat.h"
#include "simulation/simulationtexts.h"

namespace ferolan {

namespace {

namespace texts = simulationtexts;

std::string Percent(double fraction) {
    return FormatFixed(fraction * kPercent, 3, 2) + " " + std::string(kPercentSign);
}

std::string Millivolts(double mVpp) {
    return Figure(mVpp / kMilli, kVoltPeakToPeak);
}

Verdict Regulation(const Figures& f, const Prediction& p) {
    const double deviation =
        std::fabs(f.output_voltage_mean_V - p.output_voltage_V) / std::fabs(p.output_voltage_V);
    const bool held = deviation <= kRegulationBand;
    return {checks::kRegulates,
            held,
            {held ? texts::kRegulates : texts::kDoesNotRegulate,
             {Figure(f.output_voltage_mean_V, kVolt), Percent(deviation),
              Figure(p.output_voltage_V, kVolt)}}};
}

Verdict Ripple(const Figures& f, const Prediction& p) {
    const bool held = f.output_ripple_mVpp <= p.ripple_request_mVpp;
    return {checks::kRipple,
            held,
            {held ? texts::kRippleWithin : texts::kRippleAbove,
             {Millivolts(f.output_ripple_mVpp), Millivolts(p.ripple_request_mVpp)}}};
}

Verdict Inductor(const Figures& f, const Prediction& p) {
    const double peak = std::max(f.inductor_peak_A, f.inductor_peak_startup_A);
    const bool held = peak <= p.inductor_rating_A;
    return {checks::kInductor,
            held,
            {held ? texts::kInductorWithin : texts::kInductorAbove,
             {Figure(f.inductor_peak_A, kAmpere), Figure(f.inductor_peak_startup_A, kAmpere),
              Figure(p.inductor_rating_A, kAmpere),
              Figure(double(mc34063::kCurrentSense.max), kVolt)}}};
}

Verdict Settling(const Figures& f) {
    return {checks::kSettled,
            f.settled,
            {f.settled ? texts::kSettled : texts::kNotSettled, {Percent(f.output_change)}}};
}

}  // namespace

std::vector<Verdict> Judge(const Figures& figures, const Prediction& predicted) {
    return {Regulation(figures, predicted), Ripple(figures, predicted),
            Inductor(figures, predicted), Settling(figures)};
}

}  // namespace ferolan
