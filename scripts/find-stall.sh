#!/usr/bin/env bash
# A find of N servers from the find servers window (bench/FindWindowStall.cpp):
# a master of the bench's own on loopback lists the N game servers that
# quornel_fake_a2s serves (half of them silent), the window asks it and then
# the servers with its own defaults, and the bench prints the wall times, the
# bound that the masters' pacing and the silent servers set, total/bound,
# and the longest and typical gaps of the window's event loop.
#
#   scripts/find-stall.sh              N = 10000, Release build in build-bench
#   scripts/find-stall.sh 1000 10000   several sizes, one table
#   BUILD_DIR=... scripts/find-stall.sh
#
# Only 127.0.0.0/8 is asked.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
sizes="${*:-10000}"

# shellcheck source=lib/bench-build.sh
. scripts/lib/bench-build.sh
bench_build --no-npm -- quornel_find_stall quornel_fake_a2s
bench="$root/$build/bench/quornel_find_stall"
fake="$root/$build/bench/quornel_fake_a2s"

work="$(mktemp -d)"
fake_pid=""
stop_fake() {
  if [ -n "$fake_pid" ]; then
    kill "$fake_pid" 2>/dev/null || true
    wait "$fake_pid" 2>/dev/null || true
    fake_pid=""
  fi
}
trap 'stop_fake; rm -rf "$work"' EXIT

# The answering servers give a player list, as the window asks for them.
start_fake() { # N
  stop_fake
  rm -f "$work/ready"
  "$fake" "$1" "$work" 8 >"$work/ready" 2>"$work/fake.err" &
  fake_pid=$!
  for _ in $(seq 200); do grep -q ready "$work/ready" 2>/dev/null && return 0; sleep 0.05; done
  echo "the fake servers did not start" >&2; exit 1
}

echo "== load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
: >"$work/table"
for n in $sizes; do
  start_fake "$n"
  port=$(awk '/ready/ {print $2}' "$work/ready")
  echo "== $n servers"
  QT_QPA_PLATFORM=offscreen "$bench" "$n" "$port" | tee "$work/out" | grep -v '^TABLE'
  grep '^TABLE' "$work/out" | cut -d' ' -f2- >>"$work/table"
  stop_fake
  echo "   fake servers: $(cat "$work/fake.err")"
done
echo "== load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

# longest_ms: the longest gap of the window's event loop; busy_ms: the most
# processor time the window's thread spent within one gap (the rest of a gap
# is the thread waiting for a processor on a busy machine).
printf '\n%8s %8s %8s %8s %8s %11s %10s %8s %10s %8s %9s\n' servers list_s ask_s total_s bound_s total/bound longest_ms busy_ms median_ms over_50 answered
while read -r n list ask total bound ratio longest busy median over answered; do
  printf '%8s %8s %8s %8s %8s %11s %10s %8s %10s %8s %9s\n' "$n" "$list" "$ask" "$total" "$bound" "$ratio" "$longest" "$busy" "$median" "$over" "$answered"
done <"$work/table"
