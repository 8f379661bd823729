#include "simulation/simulationcache.h"

#include <algorithm>

namespace ferolan {

SimulatedDesign Condensed(Simulation simulation) {
    SimulatedDesign simulated;
    for (SimulationRun& run : simulation.runs) {
        simulated.traces.push_back(TracesOf(run.waveforms));
        run.waveforms = Waveforms{};
    }
    simulated.simulation = std::move(simulation);
    return simulated;
}

std::shared_ptr<const SimulatedDesign> SimulationCache::Find(const DesignState& design) {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&design](const auto& entry) { return entry.first == design; });
    if (found == entries_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, found);
    return entries_.front().second;
}

void SimulationCache::Keep(const DesignState& design,
                           std::shared_ptr<const SimulatedDesign> simulated) {
    std::erase_if(entries_, [&design](const auto& entry) { return entry.first == design; });
    entries_.emplace_front(design, std::move(simulated));
    while (entries_.size() > capacity_) entries_.pop_back();
}

}  // namespace ferolan
