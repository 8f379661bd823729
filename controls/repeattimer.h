#pragma once

// The clock of the step buttons' auto-repeat, behind a seam.
//
// A held step button steps 400 ms after the press and then every 100 ms. The buttons never ask
// for the time; they create a RepeatTimer through MakeRepeatTimer() when pressed and drop it on
// release. The program gets timers on QTimer; a test installs a ManualClock
// (controls/manualclock.h), whose timers fire only when the test advances its time, so
// "held for one second" is a call, not a wait.

#include <functional>
#include <memory>

namespace ferolan {

// A repeating timer. Start(ms) (re)starts it: the timeout handler runs ms milliseconds from now
// and then every ms milliseconds, until Stop(), another Start() or destruction. Calling Start()
// from inside the handler is allowed and sets the interval of the following timeouts.
class RepeatTimer {
  public:
    virtual ~RepeatTimer() = default;
    virtual void Start(int intervalMs) = 0;
    virtual void Stop() = 0;
};

using RepeatTimerFactory =
    std::function<std::unique_ptr<RepeatTimer>(std::function<void()> onTimeout)>;

// A stopped timer that will run onTimeout, made by the installed factory.
std::unique_ptr<RepeatTimer> MakeRepeatTimer(std::function<void()> onTimeout);

// Installs the factory MakeRepeatTimer() uses from now on; timers made before keep running on
// the old one. An empty factory restores the QTimer one.
void SetRepeatTimerFactory(RepeatTimerFactory factory);

}  // namespace ferolan
