#pragma once

// The default system beep, behind a seam: the spin edits beep for a refused keystroke and for a
// step while read-only, and tests count those beeps instead of hearing them.

#include <functional>

namespace ferolan {

// Sounds the beep through the installed handler (QApplication::beep() by default).
void Beep();

// Installs the handler Beep() calls; an empty handler restores QApplication::beep().
void SetBeepHandler(std::function<void()> handler);

}  // namespace ferolan
