#!/usr/bin/env bash
# Renews the pictures of the exported KiCad schematics in docs/: each topology's preset written
# by `ferolan --kicad`, drawn by `kicad-cli sch export svg`, cut to the circuit and its notes
# and turned into a PNG by rsvg-convert (librsvg2-bin).
# Usage: scripts/kicad-screenshots.sh BUILD_FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program="$1/ui/ferolan"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for mode in step-down step-up inverter step-up-down; do
    "$program" --kicad "$work/$mode" --set "mode=$mode"
    KICAD_CONFIG_HOME="$work/config" kicad-cli sch export svg --exclude-drawing-sheet \
        -o "$work/$mode/svg" "$work/$mode/ferolan.kicad_sch" >/dev/null
    # The sheet is A4 (297 x 210 mm); the circuit and the notes lie within x 15..270, y 60..165.
    sed -E 's/width="[^"]*mm" height="[^"]*mm" viewBox="[^"]*"/width="255mm" height="105mm" viewBox="15 60 255 105"/' \
        "$work/$mode/svg/ferolan.svg" >"$work/$mode.svg"
    rsvg-convert --background-color=white --width=1600 "$work/$mode.svg" \
        -o "$here/../docs/kicad-$mode.png"
done
