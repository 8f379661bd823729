#pragma once

// The names a design file gives the parts of a design, which the command line's --set and
// --sweep use too: the modes, the inputs with their units, and the series boxes.

#include <optional>
#include <span>
#include <string_view>

#include "engine/design.h"
#include "engine/pass.h"

namespace ferolan {

// "step-down", "step-up", "inverter", "step-up-down".
std::string_view ModeKey(TConverterMode mode);
std::optional<TConverterMode> ModeOfKey(std::string_view key);

// An input of the file: a voltage made of a volts and a tenths control, written in volts with
// at most one decimal (the output voltage signed, as the design uses it), or an integer in the
// unit of its control.
struct InputKey {
    std::string_view key;         // e.g. "output_current_mA"
    Input input;                  // the control of the value, or of the whole volts
    std::optional<Input> tenths;  // the tenths control of a voltage
    bool hasStep;                 // a clamped input, whose step the file keeps

    bool IsVoltage() const { return tenths.has_value(); }
};

// In the order a file lists them.
std::span<const InputKey> InputKeys();
const InputKey* FindInputKey(std::string_view key);
// The key of an input's value: for a tenths control the key of its voltage.
const InputKey& KeyOf(Input input);

// "Ct", "Lmin", "Cout", "Rsc", "divider", "Rbe", "Rb", in SeriesBox order.
std::string_view SeriesKey(SeriesBox box);
std::optional<SeriesBox> SeriesBoxOfKey(std::string_view key);

}  // namespace ferolan
