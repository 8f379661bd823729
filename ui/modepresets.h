#pragma once

// What choosing a converter mode loads into the window.

#include <optional>
#include <span>

#include "engine/design.h"

namespace ferolan {

struct ModePreset {
    const char* picture;  // compiled-in schematic
    const char* title;
    int uaMin, uaMax;      // range of se_ua
    int inputVolts;        // into se_ui_min and se_ui_max; all tenths become 0
    int outputVolts;       // into se_ua
    bool transistorGroup;  // gbTrans enabled
};

// The preset of modes 0 to 3; none for any other tag.
inline std::optional<ModePreset> PresetOf(int mode) {
    switch (mode) {
        case cmStepDown:
            return ModePreset{"STEPDOWN", "Step-Down", 0, 100, 12, 5, false};
        case cmStepUp:
            return ModePreset{"STEPUP", "Step-Up", 0, 100, 5, 12, false};
        case cmInverter:
            return ModePreset{"INVERTER", "Voltage-Inverting", -100, 0, 5, -5, false};
        case cmStepUpDown:
            return ModePreset{"BUCKBOOST", "Step-Up/Down", 0, 100, 5, 12, true};
        default:
            return std::nullopt;
    }
}

// Part parameters every mode change puts back, in the order they are written.
struct PartParameter {
    const char* spinEdit;
    int value;
};

inline constexpr PartParameter kPartParameterResets[] = {
    {"se_current", 50}, {"se_freq", 50}, {"se_ripple", 100}, {"se_uf", 600}, {"se_usat", 800},
};

}  // namespace ferolan
