#!/usr/bin/env bash
# Builds a Release with Debian's hardening flags and makes the Debian package
# dist/quornel_VERSION-1_ARCH.deb with CPack, then checks it with lintian,
# desktop-file-validate and appstreamcli. Fails when any of them complains
# (lintian: errors and warnings).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh dpkg-dev file lintian desktop-file-utils appstream xz-utils

build=build-package
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# The package preset takes Debian's flags from these.
QUORNEL_DEB_CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
QUORNEL_DEB_LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export QUORNEL_DEB_CXXFLAGS QUORNEL_DEB_LDFLAGS
cmake --preset package >/dev/null
cmake --build --preset package

rm -f dist/quornel_*.deb
# Files and folders of the package get 0644 and 0755 whatever the umask says.
(umask 022 && cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls dist/quornel_*.deb)
echo "built $deb"

status=0
echo "== lintian"
# initial-upload-closes-no-bugs asks the first changelog entry to close the
# Debian bug that announces an upload to Debian; this package is built
# outside Debian's archive, so there is no such bug.
lintian --fail-on error,warning --display-info --suppress-tags initial-upload-closes-no-bugs "$deb" || status=1

contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$deb" "$contents"
echo "== desktop-file-validate"
desktop-file-validate "$contents"/usr/share/applications/*.desktop || status=1
echo "== appstreamcli validate"
appstreamcli validate --no-net "$contents"/usr/share/metainfo/*.metainfo.xml || status=1

echo "== contents"
dpkg-deb -f "$deb"
dpkg-deb -c "$deb" | awk '{print $1, $2, $6}'
exit $status
