#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when missing;
# packages named as arguments are installed with them. With --only, just the
# packages named are (the Windows scripts' own).
set -euo pipefail

packages=()
if [ "${1:-}" = --only ]; then
  shift
else
  packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev libgl-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libzip-dev libarchive-dev libsimpleini-dev libicu-dev
    libasio-dev nlohmann-json3-dev libbz2-dev libcurl4-openssl-dev libsecret-1-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    unzip zip xvfb xauth time python3
  )
fi
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_=""
[ "$(id -u)" -eq 0 ] || sudo_=sudo
echo "installing: ${missing[*]}"
$sudo_ apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo_ apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
