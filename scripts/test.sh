#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, runs every test (window tests offscreen), checks
# that the translations are in step with the window's texts, builds
# and tests everything outside the window once more without Qt, checks that
# the README's run command builds and starts the program, then runs each fuzz
# target over its seed corpus and for a few seconds more.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh ccache # ccache: see the build without Qt below
# The build without Qt compiles the same files with the same flags; ccache,
# told to key them by paths relative to the checkout, hands it the objects of
# the first build, so it costs little more than its links.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
fi
cmake --preset test "${launcher[@]}" >/dev/null
cmake --build --preset test
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --preset test
# Every text of the window in the translations, the finished languages whole.
scripts/check-translations.sh

# Everything outside src/ui builds and passes its tests without Qt: nothing
# there may reach for it. Benchmarks are left out; they add nothing here.
cmake --preset nogui "${launcher[@]}" >/dev/null
cmake --build --preset nogui
if grep -q '^Qt6' build-test-nogui/CMakeCache.txt; then
  echo "FAIL: the build without the window still looks for Qt" >&2
  exit 1
fi
ctest --preset nogui
unset ASAN_OPTIONS UBSAN_OPTIONS

# The programs where the README and the scripts say they are, started the way
# a user starts them.
expect_version() { # PROGRAM-NAME COMMAND...
  local name=$1 out; shift
  out=$("$@") || { echo "FAIL: '$*' exited with $?" >&2; exit 1; }
  out=${out##*$'\n'} # the build's progress may come first
  [ "$out" = "$name $(sed -nE 's/^project\(Quornel VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)" ] ||
    { echo "FAIL: '$*' printed '$out', not the version of $name" >&2; exit 1; }
  echo "ok    $*: $out"
}
expect_version quornel build-test/quornel --version
expect_version quornel-cli build-test/quornel-cli --version
expect_version quornel scripts/run.sh --version
expect_version quornel-cli build-release/quornel-cli --version
scripts/fuzz.sh --smoke
