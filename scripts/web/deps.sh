#!/usr/bin/env bash
# Builds the C and C++ libraries the WebAssembly player links (Box2D, Bullet, Recast/Detour) from
# Debian's source packages with emscripten, into a cache outside the source tree, and prints the
# folder of the ready set. A set is kept while the packages' versions, emscripten's version and
# this recipe stay the same, so a second run builds nothing.
#
#   scripts/web/deps.sh          build what is missing, print the prefix folder
#
# VELMORA_WEB_CACHE is the cache folder (default: $XDG_CACHE_HOME/velmora/web or
# ~/.cache/velmora/web); VELMORA_JOBS the parallelism (default: nproc).
set -euo pipefail

cache="${VELMORA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velmora/web}"
jobs="${VELMORA_JOBS:-$(nproc)}"
sources=(box2d bullet recastnavigation)

log() { echo "web deps: $*" >&2; }

source_version() {
  apt-cache showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -n 1
}

# apt-get source needs a deb-src entry: scripts/setup.sh --web adds it.
if [[ -z "$(source_version box2d)" ]]; then
  log "no Debian source packages are listed: run scripts/setup.sh --web"
  exit 1
fi
recipe_hash="$(sha256sum "${BASH_SOURCE[0]}" | cut -c1-12)"
emcc_version="$(emcc --version | sed -n '1s/.* \([0-9][0-9.]*\) .*/\1/p')"
key="emcc-$emcc_version-$recipe_hash"
for name in "${sources[@]}"; do
  version="$(source_version "$name")"
  [[ -n "$version" ]] || { log "no source package '$name'"; exit 1; }
  key+="-$name-$version"
done
key="$(printf '%s' "$key" | tr -c 'A-Za-z0-9._+-' '_')"
prefix="$cache/deps/$key"
if [[ -f "$prefix/.complete" ]]; then
  echo "$prefix"
  exit 0
fi

log "building ${sources[*]} with emscripten $emcc_version into $prefix (once)"
work="$cache/work"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"

fetch() {
  # dpkg-source applies Debian's own patches, as they were applied to the native libraries.
  (cd "$work" && apt-get source --download-only "$1" >&2 &&
    dpkg-source -x "$(ls ./"$1"_*.dsc | head -n 1)" "$1-src" >&2)
}

build() {
  local name="$1"
  shift
  emcmake cmake -S "$work/$name-src" -B "$work/$name-build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release "-DCMAKE_C_FLAGS_RELEASE=-O2 -DNDEBUG" \
    "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name-configure.log" 2>&1 ||
    { tail -n 40 "$work/$name-configure.log" >&2; exit 1; }
  cmake --build "$work/$name-build" -j"$jobs" >"$work/$name-build.log" 2>&1 ||
    { tail -n 40 "$work/$name-build.log" >&2; exit 1; }
  cmake --install "$work/$name-build" >"$work/$name-install.log" 2>&1 ||
    { tail -n 40 "$work/$name-install.log" >&2; exit 1; }
  log "built $name"
}

for name in "${sources[@]}"; do fetch "$name"; done
build box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
build bullet -DBUILD_CPU_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
  -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF \
  -DUSE_DOUBLE_PRECISION=OFF -DINSTALL_LIBS=ON -DUSE_GLUT=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF
build recastnavigation -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF \
  -DRECASTNAVIGATION_EXAMPLES=OFF
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
