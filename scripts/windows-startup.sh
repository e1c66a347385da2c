#!/usr/bin/env bash
# The Windows window's start-up, measured under Wine: the three start-up
# programs of bench/ cross-built as the program is (Release, MinGW-w64, the
# libraries of scripts/windows-deps.sh), gathered into a folder as the
# Windows zip gathers the program, and each started ROUNDS times in turn
# (after one warm-up start each) on Windows' own platform plugin, on a
# virtual display, until its first paint:
#
#   empty   an empty Qt Widgets window: what Wine and Qt cost
#   plain   a plain window of the main window's kind (entry box, list, label)
#   window  the main window, as quornel.exe starts it
#
# Prints each one's median and the window's ratio to the plain window.
#
#   scripts/windows-startup.sh [-jN] [ROUNDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
# shellcheck source=lib/windows-dlls.sh
. scripts/lib/windows-dlls.sh
# shellcheck source=lib/virtual-display.sh
. scripts/lib/virtual-display.sh

jobs=()
rounds=15
for a in "$@"; do
  case "$a" in
    -j*) jobs=("$a") ;;
    [0-9]*) rounds=$a ;;
    *) echo "usage: $0 [-jN] [ROUNDS]" >&2; exit 2 ;;
  esac
done

"$root/scripts/install-deps.sh" --only xvfb fonts-dejavu-core

deps_out=$(mktemp)
trap 'rm -f "$deps_out"; [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true' EXIT
"$root/scripts/windows-deps.sh" "${jobs[@]}" >"$deps_out"
prefix=$(tail -n1 "$deps_out")
[ -f "$prefix/.complete" ] || { echo "windows-startup: no library prefix" >&2; exit 1; }

build=build-windows-startup
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
QUORNEL_MINGW_PREFIX=$prefix cmake --preset windows-startup "${launcher[@]}" >"$build.configure.log" 2>&1 \
  || { tail -n 30 "$build.configure.log" >&2; echo "windows-startup: configuring failed; log: $build.configure.log" >&2; exit 1; }
cmake --build --preset windows-startup -- "${jobs[@]}" >"$build.build.log" 2>&1 \
  || { tail -n 30 "$build.build.log" >&2; echo "windows-startup: building failed; log: $build.build.log" >&2; exit 1; }

stage=$build/stage
rm -rf "$stage"
mkdir -p "$stage/platforms" "$stage/styles"
cp "$build"/bench/quornel_startup_*.exe "$build"/bench/quornel-*.dll "$stage/"
cp "$prefix/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$prefix/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
windows_gather_dlls "$stage" "$prefix" "$stage"/*.exe "$stage"/quornel-*.dll "$stage"/platforms/*.dll "$stage"/styles/*.dll
find "$stage" \( -name '*.dll' -o -name '*.exe' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

start_virtual_display windows-startup

# A Windows of the run's own, and one Wine server kept for all the starts.
export WINEPREFIX=$root/$build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineserver -p
wineboot --init >/dev/null 2>&1 || true

names=(empty plain window)
declare -A times
start_once() {
  local from to
  from=$(date +%s%N)
  timeout 60 wine "$stage/quornel_startup_$1.exe" >/dev/null 2>&1 \
    || { echo "windows-startup: quornel_startup_$1.exe failed" >&2; wineserver -k; exit 1; }
  to=$(date +%s%N)
  echo $(((to - from) / 1000000))
}
for name in "${names[@]}"; do start_once "$name" >/dev/null; done
for _ in $(seq "$rounds"); do
  for name in "${names[@]}"; do times[$name]+="$(start_once "$name") "; done
done
wineserver -k || true

median() { tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
declare -A med
echo "== start-up to the first paint under Wine, median of $rounds rounds (ms)"
for name in "${names[@]}"; do
  med[$name]=$(median <<<"${times[$name]}")
  printf '%-7s %6s   (%s)\n' "$name" "${med[$name]}" "${times[$name]% }"
done
awk -v w="${med[window]}" -v p="${med[plain]}" -v e="${med[empty]}" 'BEGIN {
  printf "window / plain: %.2f\n", w / p
  if (p > e) printf "beyond the empty window: window %d ms, plain %d ms (%.2f)\n", w - e, p - e, (w - e) / (p - e)
}'
