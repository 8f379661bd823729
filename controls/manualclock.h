#pragma once

// A clock for tests: time moves only when Advance() is called.
//
// While a ManualClock exists it is the RepeatTimer factory (controls/repeattimer.h), so every
// step button pressed meanwhile gets a timer on it. Advance(ms) runs, in time order, every
// timeout that falls due within the next ms milliseconds, then leaves the time at the end of the
// span. Destroying the clock restores the QTimer factory; timers it made stay valid but never
// fire again.

#include <memory>

namespace ferolan {

class ManualClock {
  public:
    ManualClock();
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void Advance(int ms);
    long long NowMs() const;  // 0 when the clock is made

    struct State;  // shared with the timers, so a timer may outlive the clock

  private:
    std::shared_ptr<State> state_;
};

}  // namespace ferolan
