#include "ui/report/simulationrunner.h"

#include <QTimer>
#include <string>

#include "simulation/runner.h"

namespace ferolan {

namespace {

Simulator& ChosenSimulator() {
    static Simulator simulator;
    return simulator;
}

}  // namespace

void SetSimulator(Simulator simulator) {
    ChosenSimulator() = std::move(simulator);
}

SimulationRunner::SimulationRunner(QObject* parent) : QObject(parent), quiet_(new QTimer(this)) {
    quiet_->setSingleShot(true);
    quiet_->setInterval(kQuietTime);
    connect(quiet_, &QTimer::timeout, this, &SimulationRunner::startWhenFree);
}

SimulationRunner::~SimulationRunner() {
    worker_.request_stop();
}

void SimulationRunner::Follow(const DesignState& design) {
    if (phase_ != Phase::Idle && design == design_) return;
    design_ = design;
    // A keystroke cancels the run under way: its design is gone.
    if (busy_) worker_.request_stop();
    startPending_ = false;
    if (std::shared_ptr<const SimulatedDesign> kept = cache_.Find(design)) {
        quiet_->stop();
        result_ = std::move(kept);
        setPhase(Phase::Done);
        return;
    }
    result_.reset();
    quiet_->start();
    setPhase(Phase::Waiting);
}

void SimulationRunner::Pause() {
    quiet_->stop();
    startPending_ = false;
    if (busy_) worker_.request_stop();
    result_.reset();
    setPhase(Phase::Idle);
}

void SimulationRunner::Cancel() {
    if (phase_ != Phase::Waiting && phase_ != Phase::Running) return;
    quiet_->stop();
    startPending_ = false;
    if (busy_) worker_.request_stop();
    setPhase(Phase::Cancelled);
}

void SimulationRunner::setPhase(Phase phase) {
    if (phase_ == phase && phase != Phase::Done) return;
    phase_ = phase;
    emit Changed();
}

void SimulationRunner::startWhenFree() {
    if (busy_)
        startPending_ = true;  // the cancelled run ends within milliseconds
    else
        start();
}

void SimulationRunner::start() {
    Simulator simulator = ChosenSimulator();
    if (!simulator) {
        // ngspice's first initialisation changes the working folder for a moment: here, on the
        // window's thread, nothing else sees it.
        static const bool prepared = [] {
            std::string reason;
            return PrepareNgspice(reason);
        }();
        (void)prepared;
        simulator = [](const DesignState& design, std::stop_token stop) {
            return Simulate(design, design.facts, stop);
        };
    }
    busy_ = true;
    ++runsStarted_;
    setPhase(Phase::Running);
    worker_ = std::jthread([this, design = design_, simulator](std::stop_token stop) {
        auto simulated =
            std::make_shared<const SimulatedDesign>(Condensed(simulator(design, stop)));
        const bool cancelled = stop.stop_requested();
        // Queued to the runner's thread. The runner outlives this thread (its destructor joins
        // it before the object goes), and a call still queued when it goes is dropped with it.
        QMetaObject::invokeMethod(
            this, [this, design, simulated, cancelled] { finished(design, simulated, cancelled); },
            Qt::QueuedConnection);
    });
}

void SimulationRunner::finished(const DesignState& design,
                                std::shared_ptr<const SimulatedDesign> simulated, bool cancelled) {
    busy_ = false;
    worker_.join();
    if (!cancelled) cache_.Keep(design, simulated);
    if (!cancelled && phase_ == Phase::Running && design == design_) {
        result_ = std::move(simulated);
        setPhase(Phase::Done);
    }
    if (startPending_) {
        startPending_ = false;
        start();
    }
}

}  // namespace ferolan
