#!/usr/bin/env bash
# Installs what is missing, builds Quornel (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORNEL_BUILD_TESTS=OFF -DQUORNEL_BUILD_BENCH=OFF >/dev/null
cmake --build build-release --target quornel quornel-cli
exec build-release/quornel "$@"
