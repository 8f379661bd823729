/*
 * Hands out repeat timers: MakeRepeatTimer() calls the installed factory when one is set, and
 * otherwise wraps a QTimer whose timeout signal runs the given handler. The factory sits in a
 * function-local static, so installing or clearing it affects only timers made afterwards.
 */
#include "controls/repeattimer.h"

#include <QTimer>
#include <utility>

namespace ferolan {

namespace {

class QtRepeatTimer final : public RepeatTimer {
  public:
    explicit QtRepeatTimer(std::function<void()> onTimeout) {
        // A precise timer: the coarse default may shift a 100 ms repeat by 5 %.
        timer_.setTimerType(Qt::PreciseTimer);
        // The timer is its own context object, so the connection goes away with the timer.
        QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(onTimeout));
    }
    void Start(int intervalMs) override { timer_.start(intervalMs); }
    void Stop() override { timer_.stop(); }

  private:
    QTimer timer_;
};

RepeatTimerFactory& InstalledFactory() {
    static RepeatTimerFactory factory;
    return factory;
}

}  // namespace

std::unique_ptr<RepeatTimer> MakeRepeatTimer(std::function<void()> onTimeout) {
    if (const auto& factory = InstalledFactory()) return factory(std::move(onTimeout));
    return std::make_unique<QtRepeatTimer>(std::move(onTimeout));
}

void SetRepeatTimerFactory(RepeatTimerFactory factory) {
    InstalledFactory() = std::move(factory);
}

}  // namespace ferolan
