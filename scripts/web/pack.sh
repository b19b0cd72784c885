#!/usr/bin/env bash
# Packs every sample of games/ beside the browser player in FOLDER: NAME.data (+ its loader
# NAME.data.js) with the game's folder at /games/NAME, fonts.data with the system fonts the games
# name (at the folder the player looks in), the player's page and a page listing the samples.
#
#   scripts/web/pack.sh FOLDER
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
out="${1:?usage: pack.sh FOLDER}"
packager=/usr/share/emscripten/tools/file_packager.py
fonts=/usr/share/fonts/truetype/open-sans

pack() {
  local name="$1"
  shift
  python3 "$packager" "$out/$name.data" --js-output="$out/$name.data.js" "$@" \
    >"$out/$name.pack.log" 2>&1 || { cat "$out/$name.pack.log" >&2; exit 1; }
  rm -f "$out/$name.pack.log"
}

games=()
for folder in "$root"/games/*/; do
  name="$(basename "$folder")"
  [[ -f "$folder/game.json" ]] || continue
  [[ "$name" =~ ^[A-Za-z0-9_-]+$ ]] || { echo "pack: odd game folder name '$name'" >&2; exit 1; }
  games+=("$name")
  # The art tools and notes stay behind; scenes, assets, pictures, sounds and recordings go.
  pack "$name" --preload "${folder%/}@/games/$name" --exclude '*.py' '*.md' '__pycache__'
done

# The default font, and every other one a game's files name.
mapfile -t names < <({ echo OpenSans-Regular; grep -rhoE 'OpenSans-[A-Za-z]+' "$root/games" \
  --include='*.json'; } | sort -u)
font_args=()
for font in "${names[@]}"; do
  [[ -f "$fonts/$font.ttf" ]] && font_args+=(--preload "$fonts/$font.ttf@$fonts/$font.ttf")
done
pack fonts "${font_args[@]}"

cp "$root/apps/play/web/play.html" "$root/apps/play/web/play.js" "$out/"
{
  printf 'window.VELMORA_GAMES = ['
  printf '"%s",' "${games[@]}"
  printf '];\n'
} >"$out/games.js"

{
  cat <<'HEAD'
<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Velmora samples</title>
<style>
  body { margin: 0; padding: 24px; background: #15171c; color: #e8e8e8; font: 18px sans-serif; }
  h1 { font-size: 24px; }
  ul { list-style: none; padding: 0; display: grid; gap: 12px;
       grid-template-columns: repeat(auto-fill, minmax(220px, 1fr)); }
  a { display: block; padding: 12px; border-radius: 10px; background: #252a33; color: inherit;
      text-decoration: none; }
  img { width: 100%; border-radius: 6px; aspect-ratio: 16 / 9; object-fit: cover; }
</style>
</head>
<body>
<h1>Velmora samples</h1>
<p>Tap a sample to play it full screen. Touch, mouse and keys all work.</p>
<ul>
HEAD
  for name in "${games[@]}"; do
    picture=""
    if [[ -f "$root/games/$name/title.png" ]]; then
      cp "$root/games/$name/title.png" "$out/$name.png"
      picture="<img src=\"$name.png\" alt=\"\">"
    fi
    echo "<li><a href=\"play.html?game=$name\">$picture$name</a></li>"
  done
  echo '</ul>'
  echo '</body>'
  echo '</html>'
} >"$out/index.html"
echo "pack: ${#games[@]} samples in $out"
