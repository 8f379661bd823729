#include "engine/montecarlo.h"

#include <algorithm>
#include <cmath>

namespace ferolan {

namespace {

constexpr int kMantissaBits = 53;
constexpr int kDroppedBits = 64 - kMantissaBits;
const double kUnitScale = std::ldexp(1.0, -kMantissaBits);

}  // namespace

double UnitInterval(std::uint64_t bits) {
    return double(bits >> kDroppedBits) * kUnitScale;
}

MonteCarlo::MonteCarlo(const BuiltConverter& converter, std::uint64_t seed)
    : converter_(converter), ranges_(RangesOf(converter)), generator_(seed) {}

Sample MonteCarlo::Next() {
    Sample s;
    for (int i = 0; i < kSpreadingCount; ++i) {
        const double low = double(ranges_[i].min);
        const double high = double(ranges_[i].max);
        s.draw[i] = low + (high - low) * UnitInterval(generator_());
    }
    s.figures = Operate(converter_, s.draw);
    s.meetsChecks = MeetsChecks(converter_, s.figures);
    return s;
}

Histogram::Histogram(double low, double high, int bins)
    : low(low), high(high), counts(std::size_t(bins), 0) {}

void Histogram::Add(double x) {
    if (counts.empty()) return;
    const double bins = double(counts.size());
    // The position in bins, held within them before it becomes an index (a value far outside,
    // or not a number, counts in an end bin).
    const double position = high > low ? (x - low) / (high - low) * bins : 0;
    const double held = position >= 0 ? std::min(position, bins - 1) : 0;
    ++counts[std::size_t(held)];
}

double Histogram::BinLow(int bin) const {
    return low + (high - low) * bin / double(counts.size());
}

void Statistics::Add(double x) {
    min = count == 0 ? x : std::min(min, x);
    max = count == 0 ? x : std::max(max, x);
    sum += x;
    ++count;
}

namespace {

Histogram BinsOver(const WorstCase& w, std::string_view key) {
    const CornerRow* row = w.Row(key);
    return row ? Histogram(row->min, row->max, kHistogramBins) : Histogram();
}

}  // namespace

MonteCarloSummary::MonteCarloSummary(const WorstCase& w, std::uint64_t seed)
    : seed(seed),
      outputVoltageBins(BinsOver(w, "output_voltage_V")),
      frequencyBins(BinsOver(w, "frequency_Hz")),
      currentLimitBins(BinsOver(w, "current_limit_A")) {}

void MonteCarloSummary::Add(const Sample& s) {
    ++designs;
    if (s.meetsChecks) ++meeting;
    outputVoltage.Add(s.figures.output_voltage_V);
    frequency.Add(s.figures.frequency_Hz);
    currentLimit.Add(s.figures.current_limit_A);
    outputVoltageBins.Add(s.figures.output_voltage_V);
    frequencyBins.Add(s.figures.frequency_Hz);
    currentLimitBins.Add(s.figures.current_limit_A);
}

MonteCarloSummary RunMonteCarlo(const WorstCase& w, long long designs, std::uint64_t seed) {
    MonteCarloSummary summary(w, seed);
    MonteCarlo draws(w.converter, seed);
    for (long long i = 0; i < designs; ++i) summary.Add(draws.Next());
    return summary;
}

}  // namespace ferolan
