#include "engine/modepresets.h"

#include <array>

namespace ferolan {

namespace {

// Every preset gives the minimum and the maximum input voltage the same value, so the input
// pair is valid after any mode change, linked or not.
// clang-format off
constexpr std::array<ModePreset, 4> kPresets = {{
    // mode        picture      title                output range           in  out  transistor
    {cmStepDown,   "STEPDOWN",  "Step-Down",         kPositiveOutputRange,  12,   5, false},
    {cmStepUp,     "STEPUP",    "Step-Up",           kPositiveOutputRange,   5,  12, false},
    {cmInverter,   "INVERTER",  "Voltage-Inverting", kNegativeOutputRange,   5,  -5, false},
    {cmStepUpDown, "BUCKBOOST", "Step-Up/Down",      kPositiveOutputRange,   5,  12, true},
}};
// clang-format on

// The ripple comes back as 100 mVpp, although the window starts with 10.
constexpr std::array<PartParameter, 5> kResets = {{
    {Input::current, 50},
    {Input::freq, 50},
    {Input::ripple, 100},
    {Input::uf, 600},
    {Input::usat, 800},
}};

}  // namespace

std::span<const ModePreset> ModePresets() {
    return kPresets;
}

const ModePreset* PresetOf(int mode) {
    for (const ModePreset& preset : kPresets) {
        if (preset.mode == mode) return &preset;
    }
    return nullptr;
}

std::span<const PartParameter> PartParameterResets() {
    return kResets;
}

}  // namespace ferolan
