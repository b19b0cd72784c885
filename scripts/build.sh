#!/usr/bin/env bash
# Configures and builds one CMake preset into build/<preset>.
#
#   scripts/build.sh [PRESET] [extra arguments for cmake --build]
#
# PRESET is release (default), ci, asan, asan-ci or fuzz. Runs scripts/setup.sh first (with
# --fuzz for the fuzz preset) unless VELMORA_SETUP_DONE=1. VELMORA_JOBS overrides -j.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
preset="${1:-release}"
(($# > 0)) && shift

case "$preset" in
  -h | --help) sed -n '2,7p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit 0 ;;
  release | ci | asan | asan-ci) setup_args=() ;;
  fuzz) setup_args=(--fuzz) ;;
  *) echo "build: unknown preset '$preset' (release, ci, asan, asan-ci, fuzz)" >&2; exit 2 ;;
esac

if [[ "${VELMORA_SETUP_DONE:-0}" != 1 ]]; then
  "$root/scripts/setup.sh" "${setup_args[@]}"
fi

jobs="${VELMORA_JOBS:-$(nproc)}"
cd "$root"
cmake --preset "$preset"
cmake --build --preset "$preset" -j"$jobs" "$@"
