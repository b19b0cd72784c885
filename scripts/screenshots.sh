#!/usr/bin/env bash
# Makes every picture the README shows again, from recorded input and fixed scenes, headless:
#
#   games/rpg/screenshot.png            the rpg arena in play, frame 1262 (about 21 s) of arena.input
#   games/rpg/screenshot-game-over.png  the rpg's game-over window, frame 1960 of last_stand.input
#   games/arena/screenshot.png          the 2D arena, frame 310 of fight.input
#   games/hello/screenshot.png          the hello title screen, frame 200 of tour.input
#   docs/screenshots/render-sample.png  the renderer's sample frame (RenderSampleTest)
#
#   scripts/screenshots.sh [PRESET]     PRESET: release (default) or ci
#
# Builds only the player and the test binary. Saves go to a temporary folder, never the per-user one.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

case "${1:-release}" in
  -h | --help) sed -n '2,9p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit 0 ;;
  release | ci) preset="${1:-release}" ;;
  *) echo "screenshots: unknown preset '$1' (release or ci)" >&2; exit 2 ;;
esac

scripts/build.sh "$preset" --target velmora-play velmora_tests

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# game, input, frames, picture
shoot() {
  build/"$preset"/apps/play/velmora-play "games/$1" --headless --input "games/$1/input/$2" \
    --frames "$3" --data-dir "$scratch/data-$1-$3" --log "$scratch/$1-$3.log" --screenshot "$4"
  echo "screenshots: $4"
}
shoot rpg arena.input 1262 games/rpg/screenshot.png
shoot rpg last_stand.input 1960 games/rpg/screenshot-game-over.png
shoot arena fight.input 310 games/arena/screenshot.png
shoot hello tour.input 200 games/hello/screenshot.png

VELMORA_SAMPLE_SCREENSHOT="$root/docs/screenshots/render-sample.png" \
  build/"$preset"/tests/velmora_tests --gtest_filter='RenderSampleTest.DrawsTheSampleScene' \
  >"$scratch/render.log" || { cat "$scratch/render.log" >&2; exit 1; }
echo "screenshots: docs/screenshots/render-sample.png"
