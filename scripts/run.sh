#!/usr/bin/env bash
# Builds the suite and plays FILE, by default the bundled sample presentation: in a window when a
# display is there, otherwise exported to a folder of pictures and a storyboard.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc 2>/dev/null || echo 2)"

bin=build/default/bin
# The build puts the sample show, with the media it makes, into the program folder.
file=${1:-$bin/Samples/Demo/demo.tvs}
"$bin/Vistrel.dll" --check "$file"

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    "$bin/Vistrel.dll" "$file"
else
    out=build/default/export/$(basename "${file%.*}")
    rm -rf "$out"
    "$bin/Vistrel.dll" --export "$out" "$file"
    echo "No display: the presentation's screens are in $out (storyboard.json lists them)."
fi
