#!/usr/bin/env bash
# Measures quornel-cli on a 1,000,000-entry favourites file side by side with
# what a user would otherwise script with, and prints each target's ratio.
# Every command runs RUNS times, the commands taking turns in each round (so
# that a busy machine slows all of them alike); the median counts.
#
#   scripts/perf-compare.sh            Release build in build-bench, data in /tmp/quornel-perf
#   RUNS=7 N=1000000 BUILD_DIR=... DATA_DIR=... scripts/perf-compare.sh
#
# Needs node and npm (the npm "vdf" parser is installed into a temporary
# folder); installs what else is missing (scripts/install-deps.sh: GNU time,
# Xvfb for the start-up comparison, without which the offscreen platform is
# used). With valgrind the start-up is also counted in instructions
# (callgrind, offscreen platform), which stay the same however busy the
# machine is.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
data="${DATA_DIR:-/tmp/quornel-perf}"
runs="${RUNS:-5}"
n="${N:-1000000}"

. scripts/lib/bench-build.sh
bench_build -- quornel-cli quornel_perfdata quornel_startup_empty quornel_startup_plain quornel_startup_window
cli="$root/$build/quornel-cli"

if [ ! -s "$data/favorites.vdf" ] || [ "$(cat "$data/rows" 2>/dev/null)" != "$n" ]; then
  echo "== generating $n entries in $data"
  "$root/$build/bench/quornel_perfdata" "$n" "$data"
  echo "$n" >"$data/rows"
fi
file="$data/favorites.vdf"
file_bytes=$(stat -c %s "$file")

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

echo "== installing the npm vdf parser into $work"
(cd "$work" && npm install --no-audit --no-fund --silent vdf >/dev/null 2>&1)
cat >"$work/count.js" <<'JS'
// Counts the entries of the "Favorites" block with the generic npm vdf parser.
const fs = require('fs');
const vdf = require('vdf');
const parsed = vdf.parse(fs.readFileSync(process.argv[2], 'latin1'));
console.log(Object.keys((parsed.Filters || {}).Favorites || {}).length);
JS

# Start-up runs on a real X server when there is one to start.
startup_platform=offscreen
if command -v Xvfb >/dev/null; then
  for d in $(seq 90 99); do
    [ -e "/tmp/.X11-unix/X$d" ] || [ -e "/tmp/.X$d-lock" ] && continue
    Xvfb ":$d" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$d" ] && break; sleep 0.1; done
    export DISPLAY=":$d"
    startup_platform=xcb
    break
  done
fi

# name -> command; the commands of one round run in this order.
names=(wc load node export cpsync paste sortload gnusort empty plain window)
declare -A cmds=(
  [wc]="wc -l '$file'"
  [load]="'$cli' load '$file' count"
  [node]="node '$work/count.js' '$file'"
  [export]="'$cli' load '$file' export '$work/out.vdf'"
  [cpsync]="cp '$work/out.vdf' '$work/copy.vdf' && sync '$work/copy.vdf'"
  [paste]="'$cli' paste '$data/paste.txt' count"
  [sortload]="'$cli' load '$file' sort address count"
  [gnusort]="LC_ALL=C sort -t. -k1,1n -k2,2n -k3,3n -k4,4n '$data/addresses.txt' -o '$work/sorted.txt'"
  [empty]="QT_QPA_PLATFORM=$startup_platform '$root/$build/bench/quornel_startup_empty'"
  [plain]="QT_QPA_PLATFORM=$startup_platform '$root/$build/bench/quornel_startup_plain'"
  [window]="QT_QPA_PLATFORM=$startup_platform '$root/$build/bench/quornel_startup_window'"
)
declare -A times mems

# The export's output must exist before the first copy.
"$cli" load "$file" export "$work/out.vdf"

echo "== $runs rounds (file: $file_bytes bytes, $n entries; start-up on $startup_platform)"
for round in $(seq "$runs"); do
  for name in "${names[@]}"; do
    # node is slow; three of its runs are enough for a median.
    [ "$name" = node ] && [ "$round" -gt 3 ] && continue
    /usr/bin/time -f "%e %M" -o "$work/time" sh -c "${cmds[$name]}" >/dev/null 2>"$work/err" || {
      echo "failed: ${cmds[$name]}" >&2
      cat "$work/err" >&2
      exit 1
    }
    read -r t m <"$work/time"
    times[$name]+="$t "
    mems[$name]+="$m "
  done
  printf '.'
done
echo

median() { tr ' ' '\n' | grep . | sort -g | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }
declare -A t m
for name in "${names[@]}"; do
  t[$name]=$(echo "${times[$name]}" | median)
  m[$name]=$(echo "${mems[$name]}" | median)
done

printf '\n%-10s %10s %12s   %s\n' "command" "median s" "peak MiB" "runs (s)"
for name in "${names[@]}"; do
  printf '%-10s %10.3f %12.1f   %s\n' "$name" "${t[$name]}" "$(echo "${m[$name]} / 1024" | bc -l)" "${times[$name]}"
done

ratio() { echo "scale=3; $1 / $2" | bc -l; }
check() { # description value op limit
  local verdict
  if [ "$(echo "$2 $3 $4" | bc -l)" = 1 ]; then verdict=met; else verdict="NOT met"; fi
  printf '%-62s %8s  (target %s %s)  %s\n' "$1" "$2" "$3" "$4" "$verdict"
}
echo
echo "ratios (median over median):"
check "node vdf count / quornel-cli load count" "$(ratio "${t[node]}" "${t[load]}")" ">=" 10
printf '%-62s %8s\n' "quornel-cli load count / wc -l" "$(ratio "${t[load]}" "${t[wc]}")"
check "load peak memory / file size" "$(ratio "$((${m[load]} * 1024))" "$file_bytes")" "<" 1
export_budget=$(echo "${t[load]} + 2 * ${t[cpsync]}" | bc -l)
check "load+export / (load + 2 x (cp + sync))" "$(ratio "${t[export]}" "$export_budget")" "<=" 1
check "paste of the same rows / load" "$(ratio "${t[paste]}" "${t[load]}")" "<=" 1.5
sort_time=$(echo "${t[sortload]} - ${t[load]}" | bc -l)
[ "$(echo "$sort_time < 0" | bc -l)" = 1 ] && sort_time=0
check "sort by address (load+sort - load) / GNU sort" "$(ratio "$sort_time" "${t[gnusort]}")" "<" 1
check "window start-up / empty Qt Widgets window" "$(ratio "${t[window]}" "${t[empty]}")" "<=" 1.3
check "window start-up / plain window (entry, 3-column list, label)" "$(ratio "${t[window]}" "${t[plain]}")" "<=" 1.3

# Instructions to the first paint, on the offscreen platform.
if command -v valgrind >/dev/null; then
  declare -A instructions
  for name in empty plain window; do
    QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file=/dev/null \
      "$root/$build/bench/quornel_startup_$name" >/dev/null 2>"$work/err" || {
      echo "failed: callgrind of quornel_startup_$name" >&2
      cat "$work/err" >&2
      exit 1
    }
    instructions[$name]=$(sed -n 's/^==[0-9]*== Collected : \([0-9]*\)$/\1/p' "$work/err")
  done
  echo
  printf '%-10s %14s\n' "start-up" "instructions"
  for name in empty plain window; do
    printf '%-10s %14s\n' "$name" "${instructions[$name]}"
  done
  echo
  check "window start-up / plain window, instructions" "$(ratio "${instructions[window]}" "${instructions[plain]}")" "<=" 1.15
else
  echo "(no valgrind: start-up instructions not counted)"
fi
