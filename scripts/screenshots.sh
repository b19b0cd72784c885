#!/usr/bin/env bash
# Makes every picture the README shows again, from recorded input and fixed scenes, headless:
#
#   games/rpg/screenshot.png            the rpg arena in play, frame 1262 (about 21 s) of arena.input
#   games/rpg/screenshot-game-over.png  the rpg's game-over window, frame 1960 of last_stand.input
#   games/rpg/screenshot-conversation.png  the campaign's village: Harry's conversation, frame 200
#   games/rpg/screenshot-reward.png     the reward window with Harry's sword, frame 590 of campaign.input
#   games/rpg/screenshot-characters.png the character choice, frame 125 of characters.input after the campaign
#   games/*/title.png                   each sample's title screen, with its cast idling
#   docs/screenshots/inventory.png      the rpg's inventory screen, frame 2095 of loot.input
#   games/spells/screenshot.png         the spell-master mid-cast, frame 1060 of arena.input
#   games/spells/talents.png            the spells sample's talent tree, frame 760 of arena.input
#   games/arena/screenshot.png, end.png the 2D arena's ninth wave and its end window, from win.input
#   games/hello/screenshot.png          the hello title screen, frame 200 of tour.input
#   games/dungeon/*.png                 a road laid from seed 2, and the rooms under the minimap
#   games/action, games/drive           the tap-to-move field, the track and the first-person walk
#   games/td, platformer, shooter       each in play and its end window, from its win.input
#   docs/screenshots/render-sample.png  the renderer's sample frame (RenderSampleTest)
#   docs/screenshots/debug-*.png        the rpg arena's frame with the frame-time and physics views
#   docs/screenshots/inspector.png      (F2, F4), the navigation view (F7), the inspector (F6)
#   docs/screenshots/editor*.png        the scene editor (--edit): the rpg arena's hero and a pillar
#                                       selected with the move handles, td's spots with the turn
#                                       handle and the template palette
#   docs/screenshots/web-*.png          the RPG and td played by touch in headless Chromium
#
# A new picture is one `shot OUT PLAYER-ARGUMENTS...` line below.
#
#   scripts/screenshots.sh [PRESET]     PRESET: release (default) or ci
#
# Builds only the player and the test binary. Saves go to a temporary folder, never the per-user one.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

case "${1:-release}" in
  -h | --help) sed -n '2,24p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit 0 ;;
  release | ci) preset="${1:-release}" ;;
  *) echo "screenshots: unknown preset '$1' (release or ci)" >&2; exit 2 ;;
esac

scripts/build.sh "$preset" --target velmora-play velmora_tests

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# shot OUT ARGS...: plays ARGS headless, each picture with a fresh save folder, and keeps the last frame.
shot() {
  local out="$1" name
  shift
  name="$(echo "$out" | tr '/' '_')"
  build/"$preset"/apps/play/velmora-play "$@" --headless --data-dir "$scratch/data-$name" \
    --log "$scratch/$name.log" --screenshot "$out" || { cat "$scratch/$name.log" >&2; exit 1; }
  echo "screenshots: $out"
}

shot games/rpg/screenshot.png games/rpg/scenes/arena.json --input games/rpg/input/arena.input --frames 1262
shot games/rpg/screenshot-game-over.png games/rpg/scenes/arena.json \
  --input games/rpg/input/last_stand.input --frames 1960
shot games/rpg/screenshot-conversation.png games/rpg/scenes/village.json \
  --input games/rpg/input/conversation.input --frames 200
shot games/rpg/screenshot-reward.png games/rpg/scenes/village.json \
  --input games/rpg/input/campaign.input --frames 590
# The character choice wants the coins of the campaign's save: the locked mage looked at, Unlock shown.
build/"$preset"/apps/play/velmora-play games/rpg/scenes/village.json --headless \
  --input games/rpg/input/campaign.input --frames 3010 --log "$scratch/characters-campaign.log" \
  --data-dir "$scratch/data-games_rpg_screenshot-characters.png" >/dev/null
shot games/rpg/screenshot-characters.png games/rpg --input games/rpg/input/characters.input --frames 125
shot games/rpg/title.png games/rpg/scenes/title.json --frames 40
for game in arena action drive dungeon platformer shooter spells td; do
  shot "games/$game/title.png" "games/$game/scenes/title.json" --frames 20
done
shot docs/screenshots/inventory.png games/rpg/scenes/arena.json --input games/rpg/input/loot.input --frames 2095
# The samples start on their title screens; their recorded plays start in the game scene.
shot games/spells/screenshot.png games/spells/scenes/arena.json \
  --input games/spells/input/arena.input --frames 1060
shot games/spells/talents.png games/spells/scenes/arena.json \
  --input games/spells/input/arena.input --frames 760
shot games/rpg/screenshot-ogre.png games/rpg/scenes/arena.json --input games/rpg/input/ogre.input --frames 545
shot games/arena/screenshot.png games/arena/scenes/arena.json \
  --input games/arena/input/win.input --frames 6500
shot games/arena/end.png games/arena/scenes/arena.json --input games/arena/input/win.input --frames 7950
shot games/hello/screenshot.png games/hello --input games/hello/input/tour.input --frames 200
shot games/dungeon/screenshot.png games/dungeon/scenes/road.json --seed 2 --frames 30
shot games/dungeon/minimap.png games/dungeon/scenes/hall.json \
  --input games/dungeon/input/rooms.input --frames 250
shot games/action/screenshot.png games/action/scenes/field.json \
  --input games/action/input/field.input --frames 690
shot games/drive/screenshot.png games/drive/scenes/track.json \
  --input games/drive/input/track.input --frames 1300
shot games/drive/walk_screenshot.png games/drive/scenes/walk.json --frames 60
shot games/td/screenshot.png games/td/scenes/field.json --input games/td/input/win.input --frames 8300
shot games/td/end.png games/td/scenes/field.json --input games/td/input/win.input --frames 9570
shot games/platformer/screenshot.png games/platformer/scenes/level.json \
  --input games/platformer/input/win.input --frames 780
shot games/platformer/night.png games/platformer/scenes/level.json \
  --input games/platformer/input/win.input --frames 2400
shot games/platformer/end.png games/platformer/scenes/level.json \
  --input games/platformer/input/win.input --frames 990
shot games/shooter/screenshot.png games/shooter/scenes/arena.json \
  --input games/shooter/input/win.input --frames 2200
shot games/shooter/end.png games/shooter/scenes/arena.json \
  --input games/shooter/input/lose.input --frames 820

# The debug views answer keys from recorded input as a window's keys: the arena's play, with the
# keys of a view pressed near the end.
key() {  # FRAME KEY: pressed at FRAME, let go at the next
  printf '%s key-down %s\n%s key-up %s\n' "$1" "$2" "$(($1 + 1))" "$2"
}
debug_shot() {  # OUT KEYS-FILE: arena.input with the keys added
  local play="$scratch/$(basename "$1" .png).input"
  { echo "velmora-input 1"
    { grep -v '^velmora-input\|^#' games/rpg/input/arena.input; cat "$2"; } | sort -s -n -k1,1
  } >"$play"
  shot "$1" games/rpg/scenes/arena.json --input "$play" --frames 1262
}
{ key 1252 F1; key 1252 F2; key 1252 F4; } >"$scratch/physics.keys"
debug_shot docs/screenshots/debug-physics.png "$scratch/physics.keys"
{ key 1100 F7; key 1252 F1; } >"$scratch/navigation.keys"
debug_shot docs/screenshots/debug-navigation.png "$scratch/navigation.keys"
# The inspector finds the hero by name ("/hero", Return), then its health by field ("Tab maxh").
{ key 1210 F6
  f=1212
  for k in Slash H E R O Return Tab M A X H Return; do key "$f" "$k"; f=$((f + 2)); done
} >"$scratch/inspector.keys"
debug_shot docs/screenshots/inspector.png "$scratch/inspector.keys"

# The scene editor, opened on a scene (--edit) with a selection from an edit script and keys from
# a recording: the help line (F1), the selection framed (F), the turn handle (E), a palette (T).
editor_shot() {  # OUT SCENE SELECTION KEYS...
  local out="$1" scene="$2" select="$3" f=1
  shift 3
  echo "select $select" >"$scratch/$(basename "$out" .png).edit"
  { echo "velmora-input 1"
    for k in F1 "$@"; do key "$f" "$k"; f=$((f + 2)); done
  } >"$scratch/$(basename "$out" .png).input"
  shot "$out" --edit "$scene" --edit-script "$scratch/$(basename "$out" .png).edit" \
    --input "$scratch/$(basename "$out" .png).input" --frames $((f + 4))
}
editor_shot docs/screenshots/editor.png games/rpg/scenes/arena.json 'Hero "Pillar 1"' F
editor_shot docs/screenshots/editor-2d.png games/td/scenes/field.json 'Spot2 Spot3' E T A

VELMORA_SAMPLE_SCREENSHOT="$root/docs/screenshots/render-sample.png" \
  build/"$preset"/tests/velmora_tests --gtest_filter='RenderSampleTest.DrawsTheSampleScene' \
  >"$scratch/render.log" || { cat "$scratch/render.log" >&2; exit 1; }
echo "screenshots: docs/screenshots/render-sample.png"

# The RPG and td played in headless Chromium through the browser build, by dispatched touches
# (the browser test's own plays: the RPG's stick pushed with the attack button held, a tower
# built in td).
scripts/web/test.sh "$root/build/$preset/apps/play/velmora-play" --games rpg,td >"$scratch/web.log" ||
  { cat "$scratch/web.log" >&2; exit 1; }
cp build/web-test/results/rpg-touch.png docs/screenshots/web-rpg.png
cp build/web-test/results/td-touch.png docs/screenshots/web-td.png
echo "screenshots: docs/screenshots/web-rpg.png docs/screenshots/web-td.png"
