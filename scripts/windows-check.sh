#!/usr/bin/env bash
# Builds every test program for Windows (MinGW-w64, against the libraries of
# scripts/windows-deps.sh) and runs them all under Wine, in a Wine prefix of
# the run's own and on a virtual display (Xvfb): the window tests on Qt's
# offscreen platform, the system menu's tests on Windows' own. Prints each
# program's result and every skipped test with its reason; exits non-zero when
# any test program fails. The first run builds the libraries (about half an
# hour on two cores).
#
#   scripts/windows-check.sh [-jN] [TEST_PROGRAM...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
# shellcheck source=lib/virtual-display.sh
. scripts/lib/virtual-display.sh
# shellcheck source=lib/languages.sh
. scripts/lib/languages.sh

jobs=()
only=()
for a in "$@"; do
  case "$a" in
    -j*) jobs=("$a") ;;
    -*) echo "usage: $0 [-jN] [TEST_PROGRAM...]" >&2; exit 2 ;;
    *) only+=("$a") ;;
  esac
done

packages=(xvfb fonts-dejavu-core qt6-translations-l10n)
"$root/scripts/install-deps.sh" --only "${packages[@]}"

deps_out=$(mktemp)
trap 'rm -f "$deps_out"' EXIT
"$root/scripts/windows-deps.sh" "${jobs[@]}" | tee "$deps_out"
prefix=$(tail -n1 "$deps_out")
[ -f "$prefix/.complete" ] || { echo "windows-check: no library prefix" >&2; exit 1; }

triple=x86_64-w64-mingw32
build=build-windows-check
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
# Without optimisation or debug information: the quickest to build and link
# (the windows-check preset, whose folder is $build).
QUORNEL_MINGW_PREFIX=$prefix cmake --preset windows-check "${launcher[@]}" >"$build.configure.log" 2>&1 \
  || { tail -n 30 "$build.configure.log" >&2; echo "windows-check: configuring failed; log: $build.configure.log" >&2; exit 1; }
if [ ${#only[@]} -gt 0 ]; then
  cmake --build "$build" --target "${only[@]}" -- "${jobs[@]}"
else
  cmake --build "$build" -- "${jobs[@]}"
fi

# Qt's own texts for the window tests in other languages, where the program
# looks for them: translations\ beside it (windows-build.sh ships them so).
mkdir -p "$build/tests/ui/translations"
for lang in $(quornel_languages); do
  [ -f "/usr/share/qt6/translations/qtbase_$lang.qm" ] && cp "/usr/share/qt6/translations/qtbase_$lang.qm" "$build/tests/ui/translations/"
done

# Every test program that ctest knows, or those asked for.
mapfile -t programs < <(ctest --test-dir "$build" -N | sed -n 's/^ *Test *#[0-9]*: //p')
[ ${#only[@]} -gt 0 ] && programs=("${only[@]}")

# The run's own Windows: its own registry (the tests write Steam's key), no
# Mono or Gecko prompts, and one Wine server for all the runs.
export WINEPREFIX=$root/$build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export QUORNEL_TEST_OWN_REGISTRY=1
gcc_runtime=$(dirname "$($triple-g++-posix -print-libgcc-file-name)")
winpath() { echo "Z:${1//\//\\}"; }
export WINEPATH="$(winpath "$prefix/bin");$(winpath "$prefix/lib");$(winpath "/usr/$triple/bin");$(winpath "/usr/$triple/lib");$(winpath "$gcc_runtime")"
# Wine hands WINE-prefixed variables to the program without the prefix.
export WINEQT_PLUGIN_PATH=$(winpath "$prefix/plugins")
export WINEQT_QPA_FONTDIR=$(winpath /usr/share/fonts/truetype/dejavu)
export WINEQT_FORCE_STDERR_LOGGING=1

run_all() {
  wineboot --init >/dev/null 2>&1 || true
  wineserver -p
  local failed=0 program exe log status
  mkdir -p "$build/test-logs"
  for program in "${programs[@]}"; do
    exe=$(find "$build" -name "$program.exe" -not -path '*/wine/*' | head -n1)
    log=$build/test-logs/$program.log
    if [ -z "$exe" ]; then
      echo "FAIL $program: not built"
      failed=1
      continue
    fi
    # The system menu's tests want Windows' own platform plugin; the other
    # window tests draw offscreen.
    status=0
    if [ "$program" = ui_windows_tests ]; then
      timeout 900 env -u WINEQT_QPA_PLATFORM wine "$exe" >"$log" 2>&1 || status=$?
    else
      WINEQT_QPA_PLATFORM=offscreen timeout 1800 wine "$exe" >"$log" 2>&1 || status=$?
    fi
    summary=$(grep -aE '^\[  PASSED  \]|^\[  FAILED  \] [0-9]+ test' "$log" | tr '\n' ' ')
    if [ $status -eq 0 ]; then
      echo "ok   $program: $summary"
    else
      echo "FAIL $program (exit $status): $summary; log: $log"
      grep -aE '^\[  FAILED  \] [^0-9]' "$log" | sort -u | sed 's/^/       /'
      failed=1
    fi
    # Skipped tests with the reason GoogleTest printed before each.
    grep -aB3 '^\[  SKIPPED \] [A-Za-z]' "$log" | grep -aE 'Skipped|^\[  SKIPPED \] [A-Za-z]' \
      | sed 's/^/       /' || true
  done
  wineserver -k || true
  return $failed
}

# A display of the run's own, for the tests on Windows' own platform.
trap 'rm -f "$deps_out"; [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true' EXIT
start_virtual_display windows-check
# Called as a condition, so that a failing program does not end the loop.
result=0
run_all || result=$?
exit $result
