#!/usr/bin/env bash
# Makes every picture the README shows again, from recorded input and fixed scenes, headless:
#
#   games/rpg/screenshot.png            the rpg arena, frame 1250 (about 21 s) of its recorded play
#   docs/screenshots/render-sample.png  the renderer's sample frame (RenderSampleTest)
#   docs/screenshots/debug-physics.png  the same frame with the frame-time and physics views (F2, F3)
#   docs/screenshots/debug-navigation.png  ... with the navigation view (F4)
#   docs/screenshots/inspector.png      ... with the inspector on the hero (F6)
#
#   scripts/screenshots.sh [PRESET]     PRESET: release (default) or ci
#
# Builds only the player and the test binary. Saves go to a temporary folder, never the per-user one.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

case "${1:-release}" in
  -h | --help) sed -n '2,12p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit 0 ;;
  release | ci) preset="${1:-release}" ;;
  *) echo "screenshots: unknown preset '$1' (release or ci)" >&2; exit 2 ;;
esac

scripts/build.sh "$preset" --target velmora-play velmora_tests

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

build/"$preset"/apps/play/velmora-play games/rpg --headless --input games/rpg/input/arena.input \
  --frames 1250 --data-dir "$scratch/data" --log "$scratch/rpg.log" \
  --screenshot games/rpg/screenshot.png
echo "screenshots: games/rpg/screenshot.png"

# The debug views answer keys from recorded input as a window's keys: the arena's play, with the
# keys of a view pressed near its end.
key() {  # FRAME KEY: pressed at FRAME, let go at the next
  printf '%s key-down %s\n%s key-up %s\n' "$1" "$2" "$(($1 + 1))" "$2"
}
debug_shot() {  # OUT KEYS-FILE
  local play="$scratch/$(basename "$1" .png).input"
  { echo "velmora-input 1"
    { grep -v '^velmora-input\|^#' games/rpg/input/arena.input; cat "$2"; } | sort -s -n -k1,1
  } >"$play"
  build/"$preset"/apps/play/velmora-play games/rpg --headless --input "$play" --frames 1250 \
    --data-dir "$scratch/data" --log "$scratch/debug.log" --screenshot "$1"
  echo "screenshots: $1"
}
{ key 1240 F1; key 1240 F2; key 1240 F3; } >"$scratch/physics.keys"
debug_shot docs/screenshots/debug-physics.png "$scratch/physics.keys"
{ key 1240 F1; key 1240 F4; } >"$scratch/navigation.keys"
debug_shot docs/screenshots/debug-navigation.png "$scratch/navigation.keys"
# The hero is the 32nd entity of the tree: three pages of ten and one more, then its fourth field.
{ key 1200 F6
  for f in 1202 1204 1206; do
    echo "$f key-down LeftShift"; key "$f" PageDown; echo "$((f + 1)) key-up LeftShift"
  done
  key 1210 PageDown
  for f in 1226 1228 1230; do key "$f" End; done
} >"$scratch/inspector.keys"
debug_shot docs/screenshots/inspector.png "$scratch/inspector.keys"

VELMORA_SAMPLE_SCREENSHOT="$root/docs/screenshots/render-sample.png" \
  build/"$preset"/tests/velmora_tests --gtest_filter='RenderSampleTest.DrawsTheSampleScene' \
  >"$scratch/render.log" || { cat "$scratch/render.log" >&2; exit 1; }
echo "screenshots: docs/screenshots/render-sample.png"
