#!/usr/bin/env bash
# Compares "quornel-cli query" with "quakestat -a2s" (Debian package qstat) and
# with the npm query library gamedig 5.3.3 (bench/status-peers/gamedig-query.mjs)
# on loopback game servers that one process serves (bench/FakeA2sServers.cpp),
# half of them silent, with the same parallelism, timeout, tries and send
# interval. The commands take turns in every round; medians of RUNS rounds.
# Measured: wall time, user+sys CPU per server, peak memory (GNU time), the fake
# servers' own CPU (so that they are seen not to be the bottleneck); then the
# memory of a query of MEM_N servers beyond the list's own, and what a players
# query of 100 answering servers with 64 players each adds.
#
#   scripts/status-compare.sh          Release build in build-bench
#   RUNS=3 SIZES="1000 10000" MEM_N=100000 BUILD_DIR=... scripts/status-compare.sh
#
# Settings by size (parallel, timeout ms, tries, interval ms): 1,000 servers
# 64/1000/2/2 (the command line's defaults); 10,000 servers 256/500/2/1, so a
# round takes seconds rather than minutes. Only 127.100.0.0/14 is asked.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
runs="${RUNS:-3}"
sizes="${SIZES:-1000 10000}"
mem_n="${MEM_N:-100000}"

. scripts/lib/bench-build.sh
bench_build qstat -- quornel-cli quornel_fake_a2s
cli="$root/$build/quornel-cli"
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

echo "== installing gamedig 5.3.3 into $work"
cp "$root/bench/status-peers/gamedig-query.mjs" "$work/"
(cd "$work" && npm install --no-audit --no-fund --silent gamedig@5.3.3 >/dev/null 2>&1) \
  || { echo "npm could not install gamedig" >&2; exit 1; }

start_fake() { # N [PLAYERS]
  stop_fake
  rm -f "$work/ready"
  "$fake" "$1" "$work" ${2:+"$2"} >"$work/ready" 2>"$work/fake.err" &
  fake_pid=$!
  for _ in $(seq 200); do grep -q ready "$work/ready" 2>/dev/null && return 0; sleep 0.05; done
  echo "the fake servers did not start" >&2; exit 1
}

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

median() { sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

# measure NAME COMMAND...: one run; appends "wall cpu maxrss_kb answered fake_cpu_s" to $work/NAME.
measure() {
  local name=$1; shift
  local before after
  before=$(cpu_ticks "$fake_pid")
  /usr/bin/time -f "%e %U %S %M" -o "$work/time" "$@" >"$work/out" 2>/dev/null
  after=$(cpu_ticks "$fake_pid")
  local answered
  answered=$(grep -c "bench server" "$work/out" || true)
  awk -v a="$answered" -v f="$(( after - before ))" '{printf "%s %.3f %s %s %.2f\n", $1, $2 + $3, $4, a, f / 100}' "$work/time" >>"$work/$name"
}

echo "== load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '\n%-8s %-10s %8s %8s %10s %9s %9s %9s\n' servers command wall_s cpu_s us/server peak_MB answered fake_cpu
for n in $sizes; do
  if [ "$n" -ge 10000 ]; then par=256 timeout=500 tries=2 interval=1; else par=64 timeout=1000 tries=2 interval=2; fi
  start_fake "$n"
  rm -f "$work/quornel" "$work/qstat" "$work/gamedig"
  qstat_interval=$(awk -v t="$timeout" 'BEGIN {printf "%.3f", t / 1000}')
  for _ in $(seq "$runs"); do
    measure quornel "$cli" load "$work/favorites.vdf" query --parallel="$par" --timeout="$timeout" --tries="$tries" --interval="$interval"
    # quakestat's -retry counts every request (2 = two tries); -interval is the wait per try in seconds.
    measure qstat quakestat -f "$work/qstat.txt" -maxsim "$par" -retry "$tries" -interval "$qstat_interval" -sendinterval "$interval" -timeout 3600
    measure gamedig node "$work/gamedig-query.mjs" "$work/qstat.txt" "$par" "$timeout" "$tries" "$interval"
  done
  for name in quornel qstat gamedig; do
    wall=$(cut -d' ' -f1 "$work/$name" | median)
    cpu=$(cut -d' ' -f2 "$work/$name" | median)
    rss=$(cut -d' ' -f3 "$work/$name" | median)
    answered=$(cut -d' ' -f4 "$work/$name" | median)
    fakecpu=$(cut -d' ' -f5 "$work/$name" | median)
    printf '%-8s %-10s %8s %8s %10.1f %9.1f %9s %9s\n' "$n" "$name" "$wall" "$cpu" \
      "$(awk -v c="$cpu" -v n="$n" 'BEGIN {print c * 1e6 / n}')" "$(awk -v k="$rss" 'BEGIN {print k / 1024}')" "$answered" "$fakecpu"
    echo "$wall $cpu" >"$work/$name.median"
  done
  for peer in qstat gamedig; do
    read -r qw qc <"$work/quornel.median"
    read -r pw pc <"$work/$peer.median"
    awk -v n="$n" -v p="$peer" -v qw="$qw" -v qc="$qc" -v pw="$pw" -v pc="$pc" \
      'BEGIN {printf "%-8s quornel/%-8s wall %.2fx, cpu %.2fx\n", n, p, qw / pw, (pc > 0 ? qc / pc : 0)}'
  done
  stop_fake
  echo "   fake servers: $(cat "$work/fake.err")"
done

echo
echo "== memory of a query of $mem_n servers (half silent), beyond the loaded list"
start_fake "$mem_n"
/usr/bin/time -f "%M" -o "$work/base" "$cli" load "$work/favorites.vdf" count >/dev/null
/usr/bin/time -f "%M" -o "$work/query" "$cli" load "$work/favorites.vdf" query --parallel=1000 --timeout=500 --tries=1 --interval=0 >"$work/out"
stop_fake
base=$(cat "$work/base"); query=$(cat "$work/query")
echo "peak RSS: load+count ${base} kB, load+query ${query} kB, answered $(grep -c "bench server" "$work/out" || true) of $mem_n"
awk -v b="$base" -v q="$query" -v n="$mem_n" 'BEGIN {printf "query memory beyond the list: %.0f bytes per server\n", (q - b) * 1024 / n}'

echo
echo "== memory of a players query: 200 servers, the 100 that answer with 64 players each"
start_fake 200 64
/usr/bin/time -f "%M" -o "$work/base" "$cli" load "$work/favorites.vdf" query --timeout=300 --tries=1 >/dev/null
/usr/bin/time -f "%M" -o "$work/query" "$cli" load "$work/favorites.vdf" query --players --timeout=300 --tries=1 >/dev/null
players=$("$cli" load "$work/favorites.vdf" query --players --json --timeout=300 --tries=1 | grep -c '"seconds"' || true)
stop_fake
echo "peak RSS: query $(cat "$work/base") kB, query --players $(cat "$work/query") kB ($players players listed): $(( $(cat "$work/query") - $(cat "$work/base") )) kB for the players"
echo "== load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
