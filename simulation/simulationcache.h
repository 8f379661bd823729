#pragma once

// The simulations of the designs seen last, so that going back to a design shows its result at
// once: each kept without its waveforms (megabytes a run), with the traces the report draws.
// The key is the whole design, its part facts included. The least recently used goes first.

#include <cstddef>
#include <list>
#include <memory>
#include <utility>
#include <vector>

#include "engine/designstate.h"
#include "simulation/simulation.h"
#include "simulation/traces.h"

namespace ferolan {

// A design's simulation as the report keeps it: the runs with their figures, predictions and
// verdicts but no waveforms, and each run's traces, in the order of the runs.
struct SimulatedDesign {
    Simulation simulation;
    std::vector<RunTraces> traces;
};

// Takes the traces of every run and lets the waveforms go.
SimulatedDesign Condensed(Simulation simulation);

inline constexpr std::size_t kKeptSimulations = 32;

class SimulationCache {
  public:
    explicit SimulationCache(std::size_t capacity = kKeptSimulations) : capacity_(capacity) {}

    // The design's simulation, now the most recently used; null when it is not kept.
    std::shared_ptr<const SimulatedDesign> Find(const DesignState& design);
    // Keeps the design's simulation, dropping the least recently used beyond the capacity.
    void Keep(const DesignState& design, std::shared_ptr<const SimulatedDesign> simulated);
    std::size_t Size() const { return entries_.size(); }

  private:
    std::size_t capacity_;
    std::list<std::pair<DesignState, std::shared_ptr<const SimulatedDesign>>> entries_;
};

}  // namespace ferolan
