# shellcheck shell=bash
# Sourced by perf-compare.sh, status-compare.sh and find-stall.sh, from the
# checkout's top: their prerequisites and their build, in one place.
#
#   bench_build [--no-npm] [PACKAGE...] -- TARGET...
#
# Installs what is missing (install-deps.sh's list and the PACKAGEs), checks
# for node and npm unless --no-npm (the npm peers are installed into a
# temporary folder), and
# builds the TARGETs in the bench preset's folder (Release, no sanitizers;
# BUILD_DIR moves it), which it leaves in $build.
bench_build() {
  local packages=() npm=true
  if [ "${1:-}" = --no-npm ]; then
    npm=false
    shift
  fi
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    packages+=("$1")
    shift
  done
  [ $# -gt 0 ] && shift
  scripts/install-deps.sh "${packages[@]}"
  if $npm; then
    command -v node >/dev/null && command -v npm >/dev/null || { echo "needs node and npm" >&2; exit 1; }
  fi
  build="${BUILD_DIR:-build-bench}"
  echo "== building (Release, no sanitizers) in $build"
  cmake --preset bench ${BUILD_DIR:+-B "$BUILD_DIR"} >/dev/null
  cmake --build "$build" --target "$@" >/dev/null
}
