#!/usr/bin/env bash
# Builds the benchmarks without sanitizers (Release), runs them and prints a
# table: time per call at each size, time per row at the largest size, and
# the fitted growth (BigO) with its error (RMS).
# Extra arguments go to Google Benchmark, e.g. --benchmark_filter=Merge
# BUILD_DIR picks the build folder (the bench preset's build-bench by default).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build-bench}"
scripts/install-deps.sh
cmake --preset bench ${BUILD_DIR:+-B "$BUILD_DIR"} >/dev/null
cmake --build "$build" --target quornel_bench
json="$(mktemp)"
trap 'rm -f "$json"' EXIT
"$build/bench/quornel_bench" --benchmark_format=json --benchmark_out="$json" --benchmark_out_format=json "$@" >/dev/null
python3 - "$json" <<'PY'
import json, sys

data = json.load(open(sys.argv[1]))
scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
rows, sizes, fits = {}, set(), {}
for b in data["benchmarks"]:
    name = b["run_name"].split("/")[0]
    if b.get("run_type") == "aggregate":
        fits.setdefault(name, {})[b["aggregate_name"]] = b
        continue
    n = int(b["run_name"].split("/")[1])
    sizes.add(n)
    rows.setdefault(name, {})[n] = b["real_time"] * scale[b["time_unit"]]
sizes = sorted(sizes)
def label(n):
    return f"{n // 1000000}M" if n >= 1000000 and n % 1000000 == 0 else f"{n // 1000}k" if n % 1000 == 0 else str(n)
head = ["benchmark"] + [f"{label(n)} (ms)" for n in sizes] + ["ns/row at " + label(sizes[-1]), "growth", "RMS"]
table = [head]
for name, times in rows.items():
    fit = fits.get(name, {})
    big_o = fit.get("BigO", {}).get("big_o", "")
    rms = fit.get("RMS", {}).get("rms")
    last = times.get(sizes[-1])
    table.append([name.removeprefix("BM_")]
                 + [f"{times[n]:.3f}" if n in times else "" for n in sizes]
                 + [f"{last * 1e6 / sizes[-1]:.0f}" if last is not None else "", big_o,
                    f"{rms * 100:.0f}%" if rms is not None else ""])
widths = [max(len(r[i]) for r in table) for i in range(len(head))]
for i, r in enumerate(table):
    print("  ".join(c.ljust(w) if j == 0 else c.rjust(w) for j, (c, w) in enumerate(zip(r, widths))))
    if i == 0:
        print("  ".join("-" * w for w in widths))
print("\ngrowth: Google Benchmark's least-squares fit of real time against rows (N = linear, NlgN = n log n); RMS: its relative error.")
PY
