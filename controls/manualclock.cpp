#include "controls/manualclock.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "controls/repeattimer.h"

namespace ferolan {

namespace {

class ManualTimer;

}  // namespace

struct ManualClock::State {
    long long nowMs = 0;
    std::vector<ManualTimer*> timers;  // in the order they were made: ties fire in that order
};

namespace {

class ManualTimer final : public RepeatTimer {
  public:
    ManualTimer(std::shared_ptr<ManualClock::State> clock, std::function<void()> onTimeout)
        : clock_(std::move(clock)), onTimeout_(std::move(onTimeout)) {
        clock_->timers.push_back(this);
    }
    ~ManualTimer() override { std::erase(clock_->timers, this); }

    void Start(int intervalMs) override {
        intervalMs_ = std::max(intervalMs, 1);  // a zero interval would fire forever at one instant
        dueMs_ = clock_->nowMs + intervalMs_;
        active_ = true;
    }
    void Stop() override { active_ = false; }

    bool DueBy(long long ms) const { return active_ && dueMs_ <= ms; }
    long long DueMs() const { return dueMs_; }

    // Moves the clock to the due time and runs the handler; the next due time is set first,
    // so a Start() inside the handler wins.
    void Fire() {
        clock_->nowMs = dueMs_;
        dueMs_ += intervalMs_;
        const auto onTimeout = onTimeout_;  // the handler may destroy this timer
        onTimeout();
    }

  private:
    std::shared_ptr<ManualClock::State> clock_;
    std::function<void()> onTimeout_;
    long long dueMs_ = 0;
    int intervalMs_ = 1;
    bool active_ = false;
};

}  // namespace

ManualClock::ManualClock() : state_(std::make_shared<State>()) {
    SetRepeatTimerFactory([state = state_](std::function<void()> onTimeout) {
        return std::make_unique<ManualTimer>(state, std::move(onTimeout));
    });
}

ManualClock::~ManualClock() {
    SetRepeatTimerFactory({});
    for (ManualTimer* timer : state_->timers) timer->Stop();
}

void ManualClock::Advance(int ms) {
    const long long endMs = state_->nowMs + std::max(ms, 0);
    for (;;) {
        // The timers are searched afresh after every timeout: a handler may make, stop,
        // restart or destroy timers.
        ManualTimer* next = nullptr;
        for (ManualTimer* timer : state_->timers) {
            if (timer->DueBy(endMs) && (!next || timer->DueMs() < next->DueMs())) next = timer;
        }
        if (!next) break;
        next->Fire();
    }
    state_->nowMs = endMs;
}

long long ManualClock::NowMs() const {
    return state_->nowMs;
}

}  // namespace ferolan
