#pragma once

// Runs the report's Monte Carlo off the window's thread: 10,000 converters take milliseconds,
// which a keystroke must not wait for. Even the start waits until the keystroke's work is done:
// the design's worst case, which the run ranges over, is worked out then, on the window's thread
// (its reasons are texts in the language chosen); the thread gets numbers only. One run at a time;
// a design asked for while a run goes on waits for it and supersedes it: the older run's result is
// dropped, and the newest design runs next. So the result of the last keystroke's design follows it
// by at most two runs.

#include <QFutureWatcher>
#include <QObject>
#include <cstdint>
#include <optional>

#include "engine/designstate.h"
#include "ui/report/worstcasesection.h"

namespace ferolan {

class MonteCarloRunner : public QObject {
    Q_OBJECT
  public:
    explicit MonteCarloRunner(QObject* parent = nullptr);
    // Waits for a run that goes on, whose result is dropped.
    ~MonteCarloRunner() override;

    // Asks for the run of `state` from the seed; nothing when its result is there or it runs.
    void Request(const DesignState& state);
    void SetSeed(std::uint64_t seed);
    std::uint64_t Seed() const { return seed_; }

    // The result of `state`'s run, once it came; empty before, and empty for a design without
    // a worst case.
    std::optional<MonteCarloRun> ResultFor(const DesignState& state) const;
    bool Running() const { return running_.has_value(); }

  signals:
    // A run's result came for the design last asked for.
    void Finished();

  private:
    struct Job {
        DesignState state;
        std::uint64_t seed = 0;
        friend bool operator==(const Job&, const Job&) = default;
    };

    void start(const Job& job);
    void launch();
    void finished();

    std::uint64_t seed_;
    QFutureWatcher<std::optional<MonteCarloRun>> watcher_;
    std::optional<Job> running_;
    bool launched_ = false;  // running_ is on its thread, not yet waiting for this one's turn
    std::optional<Job> pending_;
    std::optional<Job> done_;
    std::optional<MonteCarloRun> result_;
};

}  // namespace ferolan
