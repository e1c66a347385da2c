#!/usr/bin/env bash
# Builds the Windows programs on Debian: quornel.exe and quornel-cli.exe
# (Release, MinGW-w64) against the libraries of scripts/windows-deps.sh, and
# makes in dist/ a zip that runs where it is unpacked and an NSIS installer:
#
#   dist/quornel-VERSION-windows-x64.zip
#   dist/quornel-VERSION-setup-x64.exe
#
#   scripts/windows-build.sh [-jN]
#
# The first run builds the libraries (roughly half an hour on an idle two-core
# machine); later runs reuse them. Installs what it needs when missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
start=$SECONDS
# shellcheck source=lib/windows-dlls.sh
. scripts/lib/windows-dlls.sh
# shellcheck source=lib/languages.sh
. scripts/lib/languages.sh

jobs=()
for a in "$@"; do
  case "$a" in
    -j*) jobs=("$a") ;;
    *) echo "usage: $0 [-jN]" >&2; exit 2 ;;
  esac
done

packages=(nsis zip binutils-mingw-w64-x86-64 qt6-translations-l10n)
"$root/scripts/install-deps.sh" --only "${packages[@]}"

# The libraries; the script's last line is the prefix.
deps_out=$(mktemp)
trap 'rm -f "$deps_out"' EXIT
"$root/scripts/windows-deps.sh" "${jobs[@]}" | tee "$deps_out"
prefix=$(tail -n1 "$deps_out")
[ -f "$prefix/.complete" ] || { echo "windows-build: no library prefix" >&2; exit 1; }

version=$(sed -n 's/^project(Quornel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "windows-build: no version in CMakeLists.txt" >&2; exit 1; }
triple=x86_64-w64-mingw32
build=build-windows-release
name=quornel-$version-windows-x64
stage=dist/$name

echo "windows-build: building quornel.exe and quornel-cli.exe $version"
# The preset that CMakePresets.json has for it (its folder is $build).
QUORNEL_MINGW_PREFIX=$prefix cmake --preset windows >"$build.configure.log" 2>&1 \
  || { tail -n 30 "$build.configure.log" >&2; echo "windows-build: configuring failed; log: $build.configure.log" >&2; exit 1; }
cmake --build --preset windows -- "${jobs[@]}"

echo "windows-build: gathering $stage"
rm -rf "$stage"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/licenses"
# With the modules they load on first use (the zip code; the HTTPS fetch and
# the keyring).
cp "$build/quornel.exe" "$build/quornel-cli.exe" "$build"/quornel-*.dll "$stage/"
cp "$prefix/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$prefix/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
# Qt's own texts (Yes, No, the file dialogs) in the window's languages; the
# program looks for them in translations\ beside it. The prefix holds qtbase
# alone, without its translations: Debian's, of the same Qt version, serve
# (a .qm file is the same on every system).
qt_translations=()
for lang in $(quornel_languages); do
  for dir in "$prefix/translations" /usr/share/qt6/translations; do
    if [ -f "$dir/qtbase_$lang.qm" ]; then qt_translations+=("$dir/qtbase_$lang.qm"); break; fi
  done
done
if [ ${#qt_translations[@]} -gt 0 ]; then
  mkdir -p "$stage/translations"
  cp "${qt_translations[@]}" "$stage/translations/"
else
  echo "windows-build: no qtbase_*.qm found: Qt's own dialogs stay in English" >&2
fi

# Every DLL that the programs, modules and plugins import.
windows_gather_dlls "$stage" "$prefix" "$stage"/*.exe "$stage"/quornel-*.dll "$stage"/platforms/*.dll "$stage"/styles/*.dll
find "$stage" -name '*.dll' -o -name '*.exe' | xargs $triple-strip --strip-unneeded

cp LICENSE "$stage/licenses/Quornel-LICENSE.txt"
cp "$prefix"/licenses/* "$stage/licenses/"
# The Windows user's README (the repository's is the developers'), with
# Windows' line ends for Notepad.
sed -e "s/@VERSION@/$version/g" -e 's/$/\r/' data/windows/README.txt >"$stage/README.txt"

mkdir -p dist
rm -f "dist/$name.zip"
(cd dist && zip -qr9 "$name.zip" "$name")

echo "windows-build: making the installer"
# Apps & features shows the installed size, given in KB.
size_kb=$(du -sk "$stage" | cut -f1)
makensis -V2 -DVERSION="$version" -DSOURCE="$root/$stage" -DSIZE_KB="$size_kb" \
  -DICON="$root/data/windows/quornel.ico" -DOUTFILE="$root/dist/quornel-$version-setup-x64.exe" \
  data/windows/installer.nsi

for f in "dist/$name.zip" "dist/quornel-$version-setup-x64.exe"; do
  bytes=$(stat -c %s "$f")
  awk -v f="$f" -v b="$bytes" 'BEGIN { printf "windows-build: %s %.1f MB\n", f, b / 1048576 }'
  if [ "$bytes" -ge $((25 * 1024 * 1024)) ]; then
    echo "windows-build: $f is 25 MB or more" >&2
    exit 1
  fi
done
echo "windows-build: done in $((SECONDS - start)) s"
