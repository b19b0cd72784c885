#!/usr/bin/env bash
# Builds and runs every test twice: the ci preset (release, warnings as errors, benchmarks built)
# and the asan-ci preset (AddressSanitizer + UBSan, warnings as errors). In between, each benchmark
# runs once briefly so a broken one fails here, not when someone measures.
#
#   scripts/test.sh
#
# Exits non-zero on the first failure; on success the last lines are ctest's summary.
# VELMORA_JOBS overrides the parallelism (default: nproc); VELMORA_TEST_TIMEOUT the per-test
# limit in seconds (default 300), so a hung test fails instead of stalling CI.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
jobs="${VELMORA_JOBS:-$(nproc)}"
timeout="${VELMORA_TEST_TIMEOUT:-300}"

step() { printf '\n==> %s\n' "$*"; }

"$root/scripts/setup.sh"
export VELMORA_SETUP_DONE=1

# Tests always run headless and silent, whatever the machine has.
export SDL_VIDEODRIVER=dummy
export SDL_AUDIODRIVER=dummy
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# LeakSanitizer needs ptrace-like access to the process; some sandboxes deny it and every test
# would then die in LSan itself. A leaking probe tells whether leak reports work here.
lsan_works() {
  local dir
  dir="$(mktemp -d)"
  printf '#include <cstdlib>\nvoid* volatile p;\nint main() { p = std::malloc(64); p = nullptr; }\n' \
    >"$dir/leak.cpp"
  local out=""
  if "${CXX:-c++}" -fsanitize=address "$dir/leak.cpp" -o "$dir/leak" 2>/dev/null; then
    out="$(ASAN_OPTIONS=detect_leaks=1 "$dir/leak" 2>&1 || true)"
  fi
  rm -rf "$dir"
  [[ "$out" == *"detected memory leaks"* ]]
}
if lsan_works; then
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
else
  echo "test: LeakSanitizer does not work on this machine; running ASan without leak detection."
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
fi

run_ctest() {
  ctest --preset "$1" -j"$jobs" --timeout "$timeout" --no-tests=error
}

step "[1/5] configure and build: ci (warnings as errors, with benchmarks)"
scripts/build.sh ci

step "[2/5] tests: ci"
run_ctest ci

step "[3/5] benchmark smoke run: ci"
mapfile -t benches < <(find build/ci/bench -name CMakeFiles -prune -o \
  -type f -perm -u+x ! -name '*.so*' -print 2>/dev/null | sort)
if ((${#benches[@]} == 0)); then
  if compgen -G 'bench/*.cpp' >/dev/null; then
    echo "test: bench/ has sources but build/ci/bench has no benchmark binaries" >&2
    exit 1
  fi
  echo "test: no benchmarks yet"
fi
log="build/ci/bench-smoke.log"
for bench in "${benches[@]}"; do
  if "$bench" --benchmark_min_time=0.01 >"$log" 2>&1; then
    echo "ok    $bench"
  else
    echo "FAIL  $bench" >&2
    cat "$log" >&2
    exit 1
  fi
done

step "[4/5] configure and build: asan-ci (AddressSanitizer + UBSan, warnings as errors)"
scripts/build.sh asan-ci

step "[5/5] tests: asan-ci ($ASAN_OPTIONS)"
run_ctest asan-ci
