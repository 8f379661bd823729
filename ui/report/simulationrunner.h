#pragma once

// Runs the simulation of the design the report shows, off the window's thread, so that typing
// never waits for ngspice. A change of the design cancels the run under way at once; the new
// design is simulated once the design has stayed the same for kQuietTime. Every finished
// simulation is kept (simulationcache.h), so that a design seen before shows its result at
// once, without a run. One run at a time: a new one starts only after the cancelled one ended.

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>
#include <thread>

#include "engine/designstate.h"
#include "simulation/simulationcache.h"

class QTimer;

namespace ferolan {

// What simulates a design on the worker thread: Simulate with the design's facts, unless a test
// puts another in its place. It must end soon after a stop is requested.
using Simulator = std::function<Simulation(const DesignState& design, std::stop_token stop)>;
// The simulator of every runner started from now on; an empty one restores Simulate.
void SetSimulator(Simulator simulator);

class SimulationRunner : public QObject {
    Q_OBJECT
  public:
    // How long the design must stay the same before it is simulated.
    static constexpr std::chrono::milliseconds kQuietTime{300};

    enum class Phase {
        Idle,       // nothing followed (the report is hidden)
        Waiting,    // for the design to stay the same
        Running,    // the followed design is simulated
        Done,       // Result() holds the followed design's simulation
        Cancelled,  // the user cancelled it; it runs again when the design changes
    };

    explicit SimulationRunner(QObject* parent = nullptr);
    // Stops a run under way and waits for it to end.
    ~SimulationRunner() override;

    // Follows `design`: cheap enough for every keystroke (a comparison, a look into the cache,
    // a timer restarted, a stop requested).
    void Follow(const DesignState& design);
    // Follows nothing: a run under way is cancelled, none starts.
    void Pause();
    // The user's cancel of the run under way or about to start.
    void Cancel();

    Phase CurrentPhase() const { return phase_; }
    // The followed design's simulation once Done, else null.
    const std::shared_ptr<const SimulatedDesign>& Result() const { return result_; }
    // The runs started since the runner was made.
    int RunsStarted() const { return runsStarted_; }

  signals:
    // The phase or the result changed.
    void Changed();

  private:
    void setPhase(Phase phase);
    void startWhenFree();
    void start();
    void finished(const DesignState& design, std::shared_ptr<const SimulatedDesign> simulated,
                  bool cancelled);

    SimulationCache cache_;
    QTimer* quiet_ = nullptr;
    DesignState design_;
    Phase phase_ = Phase::Idle;
    std::shared_ptr<const SimulatedDesign> result_;
    bool busy_ = false;          // the worker thread runs
    bool startPending_ = false;  // start once the worker has ended
    int runsStarted_ = 0;
    // Last, so that it is stopped and joined before the rest goes.
    std::jthread worker_;
};

}  // namespace ferolan
