#!/usr/bin/env bash
# Runs the window tests under valgrind's memcheck, from a build without
# sanitizers in build-memcheck. The million-row test is left out (it takes
# hours under valgrind). Qt's regular expressions run without their JIT, whose
# generated code valgrind cannot follow. Extra arguments go to the tests
# (for example --gtest_filter=WindowTest.*).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
command -v valgrind >/dev/null || { echo "memcheck.sh: valgrind is missing (apt-get install valgrind)" >&2; exit 1; }
cmake --preset memcheck >/dev/null
cmake --build --preset memcheck
export QT_QPA_PLATFORM=offscreen QT_ENABLE_REGEXP_JIT=0
exec valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
  --num-callers=30 --error-exitcode=9 build-memcheck/tests/ui/ui_tests --gtest_filter=-MillionRows.* "$@"
