#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs them.
#
#   scripts/fuzz.sh --smoke        each target over its seed corpus, then a short
#                                  bounded run; non-zero on any finding (for CI)
#   scripts/fuzz.sh SECONDS [T..]  each target (or the named ones) for SECONDS,
#                                  two at a time, at low priority
#
# Findings are written to build-fuzz/findings/<target>-crash-...; the corpus a
# long run grows is kept in build-fuzz/corpus/<target> (the seeds stay in
# fuzz/corpus). Environment: FUZZ_BUILD_DIR (default build-fuzz),
# FUZZ_JOBS (targets at once in a long run, default 2), SMOKE_SECONDS (default 5).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${FUZZ_BUILD_DIR:-build-fuzz}
targets_all=(fuzz_ipv4 fuzz_address_line fuzz_paste fuzz_favorites_reader fuzz_favorites_roundtrip
             fuzz_keyvalues fuzz_export_into fuzz_last_list fuzz_settings fuzz_unzip fuzz_status
             fuzz_find_api fuzz_find_master)

usage() { sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'; exit 2; }
[ $# -ge 1 ] || usage

command -v clang++ >/dev/null || { echo "fuzz.sh: clang++ is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
if [ ! -f "$build/build.ninja" ]; then
  CXX=clang++ cmake -S fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target fuzzers >/dev/null
build=$(cd "$build" && pwd)
mkdir -p "$build/findings"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# run TARGET LOG ARGS...: one libFuzzer process in a scratch folder of its own.
run() {
  local target=$1 log=$2; shift 2
  local work rc=0
  work=$(mktemp -d)
  (cd "$work" && "$build/$target" -artifact_prefix="$build/findings/$target-" "$@") >"$log" 2>&1 || rc=$?
  rm -rf "$work"
  return $rc
}

summary() { # the last status line of a libFuzzer log
  grep -E '^#[0-9]+' "$1" | tail -1 | sed -E 's/^#([0-9]+)[[:space:]]+[A-Z]+[[:space:]]+/runs \1 /'
}

if [ "$1" = "--smoke" ]; then
  failed=0
  # What the short runs find goes to a scratch corpus; the seeds stay as they are.
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  for t in "${targets_all[@]}"; do
    mkdir -p "$scratch/$t"
    log="$build/findings/$t.smoke.log"
    if run "$t" "$log" -runs=0 "$root/fuzz/corpus/$t" && \
       run "$t" "$log.bounded" -max_total_time="${SMOKE_SECONDS:-5}" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
           "$scratch/$t" "$root/fuzz/corpus/$t"; then
      echo "ok    $t: $(summary "$log.bounded")"
    else
      echo "FAIL  $t: see $log and $log.bounded" >&2
      failed=1
    fi
  done
  exit $failed
fi

seconds=$1; shift
[[ "$seconds" =~ ^[0-9]+$ ]] || usage
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${targets_all[@]}")
jobs=${FUZZ_JOBS:-2}
status=0
running=0
# The timeout is generous: at low priority on a busy machine a run can wait
# long for the processor, and a real hang still shows.
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t"
  (
    log="$build/findings/$t.log"
    if nice -n 19 bash -c "$(declare -f run); root='$root'; build='$build'; run '$t' '$log' -max_total_time='$seconds' -timeout=120 -rss_limit_mb=2048 -print_final_stats=1 '$build/corpus/$t' '$root/fuzz/corpus/$t'"; then
      echo "ok    $t: $(summary "$log")"
    else
      echo "FAIL  $t: see $log" >&2
      exit 1
    fi
  ) &
  running=$((running + 1))
  if [ $running -ge "$jobs" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
done
while [ $running -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
exit $status
