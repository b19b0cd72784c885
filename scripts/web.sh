#!/usr/bin/env bash
# Builds velmora-play for the browser (WebAssembly, WebGL 2) with every sample packed beside it
# into build/web/, and serves that folder: open the printed address, pick a sample, play it by
# touch, mouse or keys.
#
#   scripts/web.sh [--build-only] [--test-build] [--host ADDRESS] [--port N]
#
# --build-only   build, do not serve
# --test-build   the same build into build/web-test/, where the browser test plays it (a
#                build/web/ being served is left alone)
# --host         the address to serve on (default 0.0.0.0, so a phone on the same network can
#                open it; 127.0.0.1 keeps it to this machine)
# --port         the port (default 8080)
#
# The first run installs emscripten (Debian's) and builds Box2D, Bullet and Recast/Detour from
# Debian's source packages into a cache outside the tree (scripts/web/deps.sh), reused while their
# versions stay the same. VELMORA_WEB_CACHE moves the cache; VELMORA_JOBS sets the parallelism.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
serve=1 host=0.0.0.0 port=8080 flavour=release
while (($# > 0)); do
  case "$1" in
    --build-only) serve=0 ;;
    --test-build) flavour=test ;;
    --host) host="${2:?--host needs an address}"; shift ;;
    --port) port="${2:?--port needs a number}"; shift ;;
    -h | --help) sed -n '2,19p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "web: unknown option '$1' (see --help)" >&2; exit 2 ;;
  esac
  shift
done
[[ "$port" =~ ^[0-9]+$ ]] || { echo "web: --port needs a number, not '$port'" >&2; exit 2; }

jobs="${VELMORA_JOBS:-$(nproc)}"
export VELMORA_JOBS="$jobs"
cache="${VELMORA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velmora/web}"
export VELMORA_WEB_CACHE="$cache"

if [[ "${VELMORA_SETUP_DONE:-0}" != 1 ]]; then
  "$root/scripts/setup.sh" --web
fi
# Debian's emscripten runs its JavaScript optimiser on Node, with Debian's acorn modules.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

deps="$("$root/scripts/web/deps.sh")"

# The header-only libraries, and only them, from the desktop build's Debian packages.
headers="$cache/headers"
mkdir -p "$headers"
for dir in rapidjson glm fmt fast_float stb; do
  [[ -d "/usr/include/$dir" ]] || { echo "web: /usr/include/$dir is missing" >&2; exit 1; }
  ln -sfn "/usr/include/$dir" "$headers/$dir"
done

# The browser test plays exactly what ships: -O2 (its minified JavaScript included).
build="$root/build/web"
if [[ "$flavour" == test ]]; then build="$root/build/web-test"; fi
cmake_build="$build/cmake"
mkdir -p "$build"
emcmake cmake -S "$root" -B "$cmake_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  "-DCMAKE_CXX_FLAGS=-fwasm-exceptions" "-DCMAKE_EXE_LINKER_FLAGS=-fwasm-exceptions" \
  "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
  -DVELMORA_WEB_DEPS="$deps" -DVELMORA_WEB_HEADERS="$headers" >"$build/configure.log" 2>&1 ||
  { tail -n 40 "$build/configure.log" >&2; exit 1; }
cmake --build "$cmake_build" -j"$jobs" --target velmora-play
cp "$cmake_build/apps/play/velmora-play.js" "$cmake_build/apps/play/velmora-play.wasm" "$build/"

"$root/scripts/web/pack.sh" "$build"

if ((serve == 0)); then
  echo "web: built $build"
  exit 0
fi
echo "web: serving $build on http://$host:$port/ (Ctrl+C stops)"
if [[ "$host" == 0.0.0.0 ]]; then
  for address in $(hostname -I 2>/dev/null); do
    [[ "$address" == *:* ]] || echo "web: on a phone on the same network: http://$address:$port/"
  done
fi
exec python3 "$root/scripts/web/serve.py" --directory "$build" --host "$host" --port "$port"
