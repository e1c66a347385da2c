# shellcheck shell=bash
# Sourced by perf-compare.sh and status-compare.sh, from the checkout's top:
# their prerequisites and their build, both in one place.
#
#   bench_build [PACKAGE...] -- TARGET...
#
# Installs what is missing (install-deps.sh's list and the PACKAGEs), checks
# for node and npm (the npm peers are installed into a temporary folder), and
# builds the TARGETs in the bench preset's folder (Release, no sanitizers;
# BUILD_DIR moves it), which it leaves in $build.
bench_build() {
  local packages=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    packages+=("$1")
    shift
  done
  [ $# -gt 0 ] && shift
  scripts/install-deps.sh "${packages[@]}"
  command -v node >/dev/null && command -v npm >/dev/null || { echo "needs node and npm" >&2; exit 1; }
  build="${BUILD_DIR:-build-bench}"
  echo "== building (Release, no sanitizers) in $build"
  cmake --preset bench ${BUILD_DIR:+-B "$BUILD_DIR"} >/dev/null
  cmake --build "$build" --target "$@" >/dev/null
}
