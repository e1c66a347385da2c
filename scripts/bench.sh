#!/usr/bin/env bash
# Builds the benchmarks without sanitizers (Release) and runs them, printing a table.
# Extra arguments go to Google Benchmark, e.g. --benchmark_filter=Merge
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORNEL_BUILD_TESTS=OFF -DQUORNEL_BUILD_BENCH=ON >/dev/null
cmake --build build-release --target quornel_bench
build-release/bench/quornel_bench --benchmark_counters_tabular=true "$@"
