#!/usr/bin/env bash
# The browser test: builds the browser player (the quicker -O1 build, same code and files), then
# plays every sample in headless Chromium against the native player's summaries, drives the RPG
# and td by dispatched touches and checks the drawn frames (tests/web/browser_test.mjs).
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

extra="emscripten node-acorn chromium"
command -v npm >/dev/null || extra+=" npm"
VELMORA_SETUP_EXTRA_PACKAGES="${VELMORA_SETUP_EXTRA_PACKAGES:-} $extra" "$root/scripts/setup.sh"
VELMORA_SETUP_DONE=1 "$root/scripts/web.sh" --build-only --test-build

# The browser driver, once, outside the tree; it drives Debian's Chromium, never a download of its own.
modules="$cache/node"
if [[ ! -d "$modules/node_modules/playwright-core" ]]; then
  mkdir -p "$modules"
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --prefix "$modules" --no-audit --no-fund \
    --no-save playwright-core@1 >"$modules/install.log" 2>&1 ||
    { cat "$modules/install.log" >&2; exit 1; }
fi
chromium="$(command -v chromium || true)"
[[ -n "$chromium" ]] || { echo "web test: no chromium on PATH" >&2; exit 1; }

results="$root/build/web-test/results"
rm -rf "$results"
mkdir -p "$results"
node "$root/tests/web/browser_test.mjs" --site "$root/build/web-test" --native "$player" \
  --out "$results" --modules "$modules/node_modules" --chromium "$chromium" "$@"
