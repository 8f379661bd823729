#pragma once

// What the report draws of a run, taken from its waveforms: the output over the whole run (the
// power-on) and the output, the inductor's current and the switch's voltage over its last
// 200 µs. A run saves tens of thousands of time points, more than a picture has pixels and far
// more than a cache of designs should keep, so each trace keeps per slice of its time the
// lowest and the highest sample in their order: the line drawn through them covers every
// extreme of the ripple, and a trace holds at most 2 × kTraceSlices points.

#include <cstddef>
#include <vector>

#include "simulation/figures.h"

namespace ferolan {

// The time the report shows of a run's end.
inline constexpr double kLastWindow = 200e-6;  // s
// The slices a trace is cut into: about one per pixel of a picture in the report.
inline constexpr std::size_t kTraceSlices = 600;

struct Trace {
    std::vector<double> time;  // s
    std::vector<double> value;

    friend bool operator==(const Trace&, const Trace&) = default;
};

struct RunTraces {
    Trace powerOn;  // V, the output over the whole run
    // The last kLastWindow of the run (the whole run when it is shorter).
    Trace output;      // V
    Trace inductor;    // A
    Trace switchNode;  // V

    friend bool operator==(const RunTraces&, const RunTraces&) = default;
};

// The samples of `value` at `time` from `from` on, reduced to their extremes per slice; all of
// them where they are no more than 2 × `slices`.
Trace Reduced(const std::vector<double>& time, const std::vector<double>& value, double from,
              std::size_t slices = kTraceSlices);

RunTraces TracesOf(const Waveforms& waves);

}  // namespace ferolan
