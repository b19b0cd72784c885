#!/usr/bin/env bash
# Builds and runs every test twice: the ci preset (release, warnings as errors, benchmarks built)
# and the asan-ci preset (AddressSanitizer + UBSan, warnings as errors). After the first, the
# browser build plays every sample in headless Chromium (scripts/web/test.sh). In between, each benchmark
# runs once briefly so a broken one fails here, not when someone measures. Then each file loader's
# fuzz target runs for a fixed time, seeded from the samples' files, and the run fails if any test
# or fuzzer wrote into the per-user data folder or the source tree.
#
#   scripts/test.sh
#
# Exits non-zero on the first failure. VELMORA_JOBS overrides the parallelism (default: nproc);
# VELMORA_TEST_TIMEOUT the per-test limit in seconds (default 300), so a hung test fails instead
# of stalling CI; VELMORA_FUZZ_SECONDS the time of each fuzz target (default 30, 0 skips them).
set -euo pipefail

case "${1:-}" in
  "") ;;
  -h | --help) sed -n '2,13p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit 0 ;;
  *) echo "test: no arguments are taken (got '$1'; see --help)" >&2; exit 2 ;;
esac

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
jobs="${VELMORA_JOBS:-$(nproc)}"
timeout="${VELMORA_TEST_TIMEOUT:-300}"

step() { printf '\n==> %s\n' "$*"; }

# The browser step's packages too, so a missing one shows before the long builds, not after.
"$root/scripts/setup.sh" --web --browser
export VELMORA_SETUP_DONE=1

# Tests always run headless and silent, whatever the machine has.
export SDL_VIDEODRIVER=dummy
export SDL_AUDIODRIVER=dummy
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Mesa's OpenGL driver (headless drawing) leaks a little of its own memory; only its libraries are
# suppressed (scripts/lsan-mesa.supp), so leaks in Velmora's code still fail the run.
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-mesa.supp"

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

# The per-user data folder (where the player saves without --data-dir, each game in a folder of
# its own below it) as it stands before any test, every game's folder included: tests and fuzzers
# must only ever write into build and temporary folders.
user_data="$(build/ci/apps/play/velmora-play --print-data-dir)"
data_listing() {
  if [[ -e "$user_data" ]]; then
    find "$user_data" -printf '%P %y %s %T@\n' | LC_ALL=C sort | sha256sum
  else
    echo absent
  fi
}
user_data_before="$(data_listing)"
# The source tree likewise (build/ is ignored by git): a test writing beside the sources shows here.
tree_listing() {
  git -C "$root" status --porcelain --untracked-files=all 2>/dev/null | LC_ALL=C sort || true
}
tree_before="$(tree_listing)"

step "[2/5] tests: ci"
run_ctest ci

step "web: the browser player, every sample in headless Chromium against the native summaries"
scripts/web/test.sh "$root/build/ci/apps/play/velmora-play"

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

fuzz_seconds="${VELMORA_FUZZ_SECONDS:-30}"
if ((fuzz_seconds > 0)); then
  step "fuzz: build the loaders' fuzz targets (clang, ASan + UBSan, -O1, library and targets only)"
  "$root/scripts/setup.sh" --fuzz
  fuzz_dir=build/fuzz-ci
  fuzz_targets=(scene_loader_fuzz save_loader_fuzz)
  cmake --preset fuzz -B "$fuzz_dir" -DCMAKE_BUILD_TYPE=Release \
    "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG" >"$fuzz_dir.configure.log" 2>&1 ||
    { cat "$fuzz_dir.configure.log" >&2; exit 1; }
  cmake --build "$fuzz_dir" -j"$jobs" --target "${fuzz_targets[@]}"

  step "fuzz: each loader for $fuzz_seconds s, seeded from the samples' files"
  for target in "${fuzz_targets[@]}"; do
    # A fresh corpus of seeds in the build folder; crash files land there too, never in the tree.
    corpus="$fuzz_dir/corpus-$target"
    rm -rf "$corpus"
    mkdir -p "$corpus"
    find games -name '*.json' -exec cp --backup=numbered -t "$corpus" {} +
    log="$fuzz_dir/$target.log"
    if "$fuzz_dir/fuzz/$target" "$corpus" -max_total_time="$fuzz_seconds" -timeout=20 \
      -rss_limit_mb=2048 -artifact_prefix="$fuzz_dir/$target-" >"$log" 2>&1; then
      echo "ok    $target ($(find "$corpus" -type f | wc -l) inputs in the corpus)"
    else
      echo "FAIL  $target" >&2
      tail -n 60 "$log" >&2
      exit 1
    fi
  done
fi

step "nothing written outside the build and temporary folders"
if [[ "$(data_listing)" != "$user_data_before" ]]; then
  echo "test: the run wrote into the per-user data folder $user_data; tests and fuzzers must use" \
    "a temporary folder (Storage::SetFolder, --data-dir)" >&2
  exit 1
fi
echo "ok    per-user data folder unchanged: $user_data"
if [[ "$(tree_listing)" != "$tree_before" ]]; then
  echo "test: the run changed files in the source tree:" >&2
  diff <(echo "$tree_before") <(tree_listing) >&2 || true
  exit 1
fi
echo "ok    source tree unchanged"
