#!/usr/bin/env bash
# The browser test: builds the browser player as scripts/web.sh builds it, into build/web-test/,
# then plays every sample in headless Chromium against the native player's summaries, drives the
# RPG and td by dispatched touches and checks the drawn frames (tests/web/browser_test.mjs).
#
#   scripts/web/test.sh NATIVE_PLAYER [--games a,b]
#
# Installs what is missing (emscripten, Chromium, playwright-core from npm into the cache); the
# pictures and figures land in build/web-test/results/.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
player="${1:?usage: test.sh NATIVE_PLAYER [--games a,b]}"
shift
cache="${VELMORA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velmora/web}"
export VELMORA_WEB_CACHE="$cache"

if [[ "${VELMORA_SETUP_DONE:-0}" != 1 ]]; then
  "$root/scripts/setup.sh" --web --browser
fi
VELMORA_SETUP_DONE=1 "$root/scripts/web.sh" --build-only --test-build

# The browser driver, once, outside the tree; it drives Debian's Chromium, never a download of its
# own. Its version is the last that runs on Debian 12's Node (18).
driver=playwright-core@1.61.1
modules="$cache/node/$driver"
if [[ ! -f "$modules/node_modules/playwright-core/package.json" ]]; then
  rm -rf "$modules"
  mkdir -p "$modules"
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --prefix "$modules" --no-audit --no-fund \
    --no-save "$driver" >"$modules/install.log" 2>&1 ||
    { cat "$modules/install.log" >&2; rm -rf "$modules"; exit 1; }
fi
chromium="$(command -v chromium || true)"
[[ -n "$chromium" ]] || { echo "web test: no chromium on PATH" >&2; exit 1; }

results="$root/build/web-test/results"
rm -rf "$results"
mkdir -p "$results"
node "$root/tests/web/browser_test.mjs" --site "$root/build/web-test" --native "$player" \
  --out "$results" --modules "$modules/node_modules" --chromium "$chromium" "$@"
