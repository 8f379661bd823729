#pragma once

// What choosing a converter mode loads: the topology's voltages, the range of the output
// voltage, its picture and title, and the part parameters every mode change puts back.

#include <span>
#include <string_view>

#include "engine/design.h"
#include "engine/inputtable.h"

namespace ferolan {

struct ModePreset {
    TConverterMode mode;
    std::string_view picture;  // the compiled-in schematic
    std::string_view title;
    InputRange outputRange;  // of se_ua
    int inputVolts;          // into se_ui_min and se_ui_max; every tenths digit becomes 0
    int outputVolts;         // into se_ua
    bool transistorGroup;    // the transistor's inputs take part (Step-Up/Down only)
};

// The presets of the four modes, in mode order.
std::span<const ModePreset> ModePresets();
// The preset of modes 0 to 3; null for any other mode value.
const ModePreset* PresetOf(int mode);

// A part parameter a mode change writes, whatever the mode.
struct PartParameter {
    Input input;
    int value;
};

// In the order they are written.
std::span<const PartParameter> PartParameterResets();

}  // namespace ferolan
