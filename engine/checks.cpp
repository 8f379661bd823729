#include "engine/checks.h"

#include "engine/extended.h"
#include "engine/mc34063.h"
#include "engine/messages.h"
#include "engine/steps.h"

namespace ferolan {

Fault DutyCycle(double ton, double toff, double& duty) {
    return Store(steps::kDuty, Extended(ton) / (Extended(ton) + toff), duty);
}

CheckOutcome DutyCycleCheck(double duty) {
    if (static_cast<long double>(duty) > kMaxDutyCycle) {
        return {FontColour::Red, messages::kDutyCycle};
    }
    return {FontColour::Black, std::nullopt};
}

CheckOutcome PeakCurrentCheck(double cpeak) {
    if (static_cast<long double>(cpeak) > mc34063::kMaxSwitchCurrent) {
        return {FontColour::Red, messages::kPeakCurrent};
    }
    return {FontColour::Black, std::nullopt};
}

}  // namespace ferolan
