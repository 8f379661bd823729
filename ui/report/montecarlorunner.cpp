#include "ui/report/montecarlorunner.h"

#include <QtConcurrent/QtConcurrentRun>

namespace ferolan {

MonteCarloRunner::MonteCarloRunner(QObject* parent) : QObject(parent), seed_(kDefaultSeed) {
    connect(&watcher_, &QFutureWatcherBase::finished, this, &MonteCarloRunner::finished);
}

MonteCarloRunner::~MonteCarloRunner() {
    watcher_.disconnect(this);
    watcher_.waitForFinished();
}

void MonteCarloRunner::Request(const DesignState& state) {
    const Job job{state, seed_};
    if (done_ == job && !running_) return;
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
    watcher_.setFuture(
        QtConcurrent::run([job] { return RunMonteCarloOf(job.state, kDefaultDesigns, job.seed); }));
}

void MonteCarloRunner::finished() {
    const Job ran = *running_;
    running_.reset();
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
