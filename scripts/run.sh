#!/usr/bin/env bash
# Starts Ferolan; without a display (or when no window can be opened) renders the start window
# into a PNG in the build folder instead and says where it is.
set -uo pipefail
build=${1:-build}
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    "$build/ui/ferolan" && exit 0
    echo "Could not open a window; rendering the start window instead."
fi
png=$(QT_QPA_PLATFORM=offscreen "$build/ui/ferolan-snapshot" "$build/ferolan-start.png" 2>/dev/null) || {
    echo "Rendering the start window failed." >&2
    exit 1
}
echo "No display: the start window is rendered to $png"
