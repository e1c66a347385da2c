#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, runs every test (window tests offscreen), checks
# that the README's run command builds and starts the program, then runs each
# fuzz target over its seed corpus and for a few seconds more.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORNEL_SANITIZE=ON >/dev/null
cmake --build build-test
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-test && ctest --output-on-failure -j2)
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
