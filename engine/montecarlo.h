#pragma once

// Monte Carlo: built converters drawn at random, each spreading uniform within its range (the
// parts within their tolerances, the MC34063 within the data sheet's spread), and the share of
// them that meets the design's checks. The draws come from a seed: the same seed gives the
// same converters on every machine, because std::mt19937_64's outputs are fixed by the C++
// standard and the mapping to [0, 1) below is exact arithmetic (the standard's distributions
// are not fixed and differ between libraries).

#include <cstdint>
#include <random>
#include <vector>

#include "engine/operating.h"
#include "engine/spread.h"
#include "engine/worstcase.h"

namespace ferolan {

inline constexpr std::uint64_t kDefaultSeed = 34063;
inline constexpr long long kDefaultDesigns = 10'000;
inline constexpr long long kMostDesigns = 10'000'000;

// The top 53 bits of a 64-bit output as a double in [0, 1): every such double is exact.
double UnitInterval(std::uint64_t bits);

struct Sample {
    Draw draw{};
    Operating figures;
    bool meetsChecks = false;
};

// Draws one converter after another from the seed: each spreading, in the order of Spreading,
// takes one output of the generator.
class MonteCarlo {
  public:
    MonteCarlo(const BuiltConverter& converter, std::uint64_t seed);
    Sample Next();

  private:
    const BuiltConverter& converter_;
    SpreadRanges ranges_;
    std::mt19937_64 generator_;
};

// Counts of values in equal bins over a range; a value outside counts in the nearest end bin.
struct Histogram {
    double low = 0;
    double high = 0;
    std::vector<long long> counts;

    Histogram() = default;
    Histogram(double low, double high, int bins);
    void Add(double x);
    double BinLow(int bin) const;
};

// The mean, lowest and highest value of a stream of values, in constant memory.
struct Statistics {
    long long count = 0;
    double sum = 0;
    double min = 0;
    double max = 0;

    void Add(double x);
    double Mean() const { return count > 0 ? sum / count : 0; }
};

inline constexpr int kHistogramBins = 20;

// What a run of the Monte Carlo found: the count of converters, how many meet the checks, and
// the output voltage, switching frequency and current limit of all of them, each as statistics
// and as a histogram over the range the worst case gives it.
struct MonteCarloSummary {
    std::uint64_t seed = kDefaultSeed;
    long long designs = 0;
    long long meeting = 0;
    Statistics outputVoltage, frequency, currentLimit;
    Histogram outputVoltageBins, frequencyBins, currentLimitBins;

    explicit MonteCarloSummary(const WorstCase& worstCase, std::uint64_t seed);
    void Add(const Sample& sample);
    double ShareMeeting() const { return designs > 0 ? double(meeting) / designs : 0; }
};

// `designs` converters from `seed`, in memory for the report; the command line streams them.
MonteCarloSummary RunMonteCarlo(const WorstCase& worstCase, long long designs, std::uint64_t seed);

}  // namespace ferolan
