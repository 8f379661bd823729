#include "simulation/traces.h"

#include <algorithm>

namespace ferolan {

Trace Reduced(const std::vector<double>& time, const std::vector<double>& value, double from,
              std::size_t slices) {
    Trace trace;
    const std::size_t count = std::min(time.size(), value.size());
    const std::size_t first = std::size_t(
        std::lower_bound(time.begin(), time.begin() + long(count), from) - time.begin());
    if (first >= count) return trace;
    const auto keep = [&trace, &time, &value](std::size_t k) {
        trace.time.push_back(time[k]);
        trace.value.push_back(value[k]);
    };
    if (count - first <= 2 * slices) {
        for (std::size_t k = first; k < count; ++k) keep(k);
        return trace;
    }
    const double start = time[first];
    const double length = time[count - 1] - start;
    std::size_t k = first;
    for (std::size_t slice = 0; slice < slices && k < count; ++slice) {
        const double end = start + length * double(slice + 1) / double(slices);
        std::size_t low = k;
        std::size_t high = k;
        // The last slice takes the last sample too.
        while (k < count && (time[k] < end || slice + 1 == slices)) {
            if (value[k] < value[low]) low = k;
            if (value[k] > value[high]) high = k;
            ++k;
        }
        keep(std::min(low, high));
        if (high != low) keep(std::max(low, high));
    }
    return trace;
}

RunTraces TracesOf(const Waveforms& waves) {
    RunTraces traces;
    if (waves.time.empty()) return traces;
    traces.powerOn = Reduced(waves.time, waves.output, waves.time.front());
    const double from = std::max(waves.time.front(), waves.time.back() - kLastWindow);
    traces.output = Reduced(waves.time, waves.output, from);
    traces.inductor = Reduced(waves.time, waves.inductor, from);
    traces.switchNode = Reduced(waves.time, waves.switchNode, from);
    return traces;
}

}  // namespace ferolan
