#!/usr/bin/env bash
# Builds the player of the release preset (only it: no tests, no benchmarks) and plays a game
# folder or scene file with velmora-play.
#
#   scripts/play.sh [PATH] [player options]
#
# PATH defaults to the default sample (games/rpg, which starts on its title screen, or
# games/hello when there is no rpg sample).
# Options go to the player unchanged, e.g. scripts/play.sh games/rpg --frames 600 --seed 7.
# Without a display (DISPLAY and WAYLAND_DISPLAY unset) it plays headless; without a sound
# device (/dev/snd) it uses SDL's dummy audio driver. Exits 2 when PATH does not exist, and
# otherwise with the player's own code.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if [[ "${1:-}" == -h || "${1:-}" == --help ]]; then
  sed -n '2,12p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'
  exit 0
fi

# The first argument is the game unless it is an option.
if (($# > 0)) && [[ "$1" != -* ]]; then
  game="$1"
  shift
elif [[ -e "$root/games/rpg" ]]; then
  game="$root/games/rpg"
else
  game="$root/games/hello"
fi
if [[ ! -e "$game" ]]; then
  echo "play: no game or scene at '$game'" >&2
  exit 2
fi

"$root/scripts/setup.sh"
VELMORA_SETUP_DONE=1 "$root/scripts/build.sh" release --target velmora-play

player_args=("$@")
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  export SDL_VIDEODRIVER=dummy
  has_headless=0
  for arg in "$@"; do
    [[ "$arg" == --headless ]] && has_headless=1
  done
  ((has_headless)) || player_args=(--headless "${player_args[@]}")
fi
if [[ ! -e /dev/snd ]]; then
  export SDL_AUDIODRIVER=dummy
fi

player="$root/build/release/apps/play/velmora-play"
echo "play: $player $game ${player_args[*]}"
# Runs from the caller's directory so relative PATH, --data-dir and --log mean what they say.
exec "$player" "$game" "${player_args[@]}"
