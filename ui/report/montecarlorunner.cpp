/*
 * Keeps at most one Monte Carlo run on a worker thread, tracked by running_, launched_, pending_
 * and done_. Request does one of three things: it replaces a queued job that has not launched yet,
 * parks the newest design in pending_ behind a launched one, or starts a run. start defers launch
 * through the event loop. The watcher's finished signal then either starts the pending job,
 * dropping the result that just came, or stores the result with its job and emits Finished.
 */
#include "ui/report/montecarlorunner.h"

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

namespace ferolan {

MonteCarloRunner::MonteCarloRunner(QObject* parent) : QObject(parent), seed_(kDefaultSeed) {
    connect(&watcher_, &QFutureWatcherBase::finished, this, &MonteCarloRunner::finished);
}

MonteCarloRunner::~MonteCarloRunner() {
    // Disconnecting first keeps finished() from running on an object that is being destroyed.
    watcher_.disconnect(this);
    watcher_.waitForFinished();
}

void MonteCarloRunner::Request(const DesignState& state) {
    const Job job{state, seed_};
    // A stored result for this design and seed needs no new run.
    if (done_ == job && !running_) return;
    if (running_ && !launched_) {
        running_ = job;  // not started yet: the newest design takes its place
        return;
    }
    if (running_) {
        // The newest design runs next; the one running is dropped unless it is the newest.
        if (running_ == job)
            pending_.reset();
        else
            pending_ = job;
        return;
    }
    start(job);
}

void MonteCarloRunner::SetSeed(std::uint64_t seed) {
    seed_ = seed;
}

std::optional<MonteCarloRun> MonteCarloRunner::ResultFor(const DesignState& state) const {
    if (done_ == Job{state, seed_}) return result_;
    return std::nullopt;
}

void MonteCarloRunner::start(const Job& job) {
    running_ = job;
    launched_ = false;
    QMetaObject::invokeMethod(this, &MonteCarloRunner::launch, Qt::QueuedConnection);
}

void MonteCarloRunner::launch() {
    if (!running_ || launched_) return;
    launched_ = true;
    std::optional<WorstCase> worstCase = DesignWorstCase(running_->state);
    if (!worstCase) {
        // A design without a worst case still ends in finished(), so done_ records it and
        // ResultFor gives an empty result for it.
        watcher_.setFuture(QtFuture::makeReadyFuture(std::optional<MonteCarloRun>()));
        return;
    }
    watcher_.setFuture(QtConcurrent::run([worstCase = std::move(*worstCase),
                                          seed = running_->seed]() -> std::optional<MonteCarloRun> {
        return RunMonteCarloOver(worstCase, kDefaultDesigns, seed);
    }));
}

void MonteCarloRunner::finished() {
    const Job ran = *running_;
    running_.reset();
    launched_ = false;
    if (pending_) {
        const Job next = *pending_;
        pending_.reset();
        start(next);
        return;
    }
    done_ = ran;
    result_ = watcher_.result();
    emit Finished();
}

}  // namespace ferolan
