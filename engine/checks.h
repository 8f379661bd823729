#pragma once

// The two design checks of a pass. Neither stops the pass: each says what its field's font
// colour becomes and which message, if any, joins the list.

#include <optional>
#include <string_view>

#include "engine/fault.h"
#include "engine/pass.h"

namespace ferolan {

struct CheckOutcome {
    FontColour colour = FontColour::Black;
    std::optional<std::string_view> message;

    friend bool operator==(const CheckOutcome&, const CheckOutcome&) = default;
};

// The highest duty cycle the MC34063 allows. The limits are compared in extended precision: a
// duty cycle stored as the double nearest 0.857 lies just below 0.857 and is accepted.
inline constexpr long double kMaxDutyCycle = 0.857L;

// duty = ton / (ton + toff).
Fault DutyCycle(double ton, double toff, double& duty);

// A duty cycle above 0.857 is an error (ed_tratio red); 0.857 itself is accepted.
CheckOutcome DutyCycleCheck(double duty);

// A switch peak current above 1.5 A earns a hint (ed_cpeak red); 1.5 A itself is fine.
CheckOutcome PeakCurrentCheck(double cpeak);

}  // namespace ferolan
