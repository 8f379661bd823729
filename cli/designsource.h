#pragma once

// The design a command reads: a design file (or the start-up design when none is named) with
// the --set settings applied. What reading or setting changed goes to the console as notes;
// what stops it as an error.

#include <optional>
#include <span>
#include <string>

#include "cli/console.h"
#include "engine/designstate.h"

namespace ferolan {

// The name by which a command reads its design from the standard input.
inline constexpr std::string_view kStandardInputName = "-";

// The text of a design file, read only up to the design-file limit: a larger file is refused
// from its size, before it is read. Null after an error naming the file.
std::optional<std::string> ReadDesignFileText(const std::string& name, Console& console);

// Applies settings given as "KEY=VALUE" as ApplySetting does, "mode" before all others (choosing
// a mode loads its presets), the others in their order. False after an error.
bool ApplySettings(DesignState& state, std::span<const std::string> settings, Console& console);

// The design of an optional file with the settings applied. Null after an error.
std::optional<DesignState> LoadDesign(const std::optional<std::string>& file,
                                      std::span<const std::string> settings, Console& console);

}  // namespace ferolan
