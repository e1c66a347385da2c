#!/usr/bin/env bash
# Cross-builds the libraries of the Windows program (qtbase, ICU, libzip,
# libarchive, bzip2, curl) for x86_64-w64-mingw32 from Debian's source packages into a
# prefix outside the checkout, and reuses that prefix when it is complete.
# Prints the prefix's path as its last line.
#
#   scripts/windows-deps.sh [-jN]
#
# QUORNEL_MINGW_CACHE moves the cache (default ~/.cache/quornel). Each step
# writes a log there; a failed step names it. Installs what it needs when
# missing (sudo apt-get when not root). Sources come from Debian only, through
# an apt configuration of its own: the system's apt sources stay untouched.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

jobs=-j$(nproc)
for a in "$@"; do
  case "$a" in
    -j*) jobs=$a ;;
    *) echo "usage: $0 [-jN]" >&2; exit 2 ;;
  esac
done

# The recipe: changing any of it builds a new prefix beside the old one.
qt_version=6.4.2
icu_version=72.1
libzip_version=1.7.3
libarchive_version=3.6.2
bzip2_version=1.0.8
curl_version=7.88.1
triple=x86_64-w64-mingw32
qt_flags=(
  -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_pkg_config=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_androiddeployqt=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF
  # Debian's tarball has no wintab, and MinGW no wintab.h.
  -DFEATURE_tabletevent=OFF
  # OpenGL off needs all three, or dynamic OpenGL stays on and qwindows fails.
  -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_opengl_dynamic=OFF
  # Without Direct2D the DirectWrite font database is missing from qwindows.
  -DFEATURE_direct2d=ON -DFEATURE_direct2d1_1=OFF
)
icu_flags=(--disable-tests --disable-samples --disable-extras --disable-icuio --disable-layoutex)
# ICU's data cut to what the program asks of ICU: collation in every language
# (the user's locale picks the tailoring), normalisation, case and property
# data. Debian's ICU tarball has the data only as a built package, not as the
# sources that ICU's data filter works on, so whole parts are taken out of the
# package with icupkg: converters, break iteration and its dictionaries,
# display names of languages, regions, currencies, units and zones, number
# spell-out, transliteration, string preparation, confusables, and the locale
# tree (collation has a tree of its own).
icu_data_remove='^(brkitr|curr|lang|region|unit|zone|rbnf|translit)/|[.](cnv|spp|cfu|dict)$|^(unames[.]icu|uts46[.]nrm)$|^[a-z]{2,3}(_[A-Za-z0-9]+)*[.]res$'
# Kept of the converters: the Windows code pages that servers send their
# names in when not UTF-8 (1250-1258, 874, and GBK for Chinese servers, whose
# table extends ibm-1386's: icupkg refuses to leave an item without its base).
icu_data_keep='^(res_index|root|pool)[.]res$|^(ibm-534[6-9]_|ibm-5350_|ibm-5354_|ibm-944[7-9]_|ibm-1386_|windows-874-|windows-936-)[A-Z0-9_-]*[.]cnv$'
libzip_flags=(-DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF -DENABLE_GNUTLS=OFF -DENABLE_OPENSSL=OFF
  -DENABLE_MBEDTLS=OFF -DENABLE_COMMONCRYPTO=OFF -DENABLE_WINDOWS_CRYPTO=ON
  -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF -DBUILD_SHARED_LIBS=ON)
libarchive_flags=(-DENABLE_ZLIB=ON -DENABLE_BZip2=OFF -DENABLE_LZMA=OFF -DENABLE_LZ4=OFF -DENABLE_ZSTD=OFF
  -DENABLE_LIBB2=OFF -DENABLE_LZO=OFF -DENABLE_CNG=OFF -DENABLE_OPENSSL=OFF -DENABLE_MBEDTLS=OFF
  -DENABLE_NETTLE=OFF -DENABLE_LIBXML2=OFF -DENABLE_EXPAT=OFF -DENABLE_PCREPOSIX=OFF -DENABLE_ICONV=OFF
  -DENABLE_ACL=OFF -DENABLE_XATTR=OFF -DENABLE_TAR=OFF -DENABLE_CPIO=OFF -DENABLE_CAT=OFF
  -DENABLE_TEST=OFF -DENABLE_WERROR=OFF -DPOSIX_REGEX_LIB=NONE -DBUILD_SHARED_LIBS=ON)
# HTTPS through Windows' own TLS (Schannel): no OpenSSL to ship.
curl_flags=(-DBUILD_SHARED_LIBS=ON -DBUILD_CURL_EXE=OFF -DBUILD_TESTING=OFF -DENABLE_MANUAL=OFF -DHTTP_ONLY=ON
  -DCURL_USE_SCHANNEL=ON -DCURL_USE_OPENSSL=OFF -DCURL_USE_LIBSSH2=OFF -DCURL_USE_LIBSSH=OFF -DCURL_USE_LIBPSL=OFF
  -DUSE_LIBIDN2=OFF -DUSE_WIN32_IDN=ON -DUSE_NGHTTP2=OFF -DCURL_BROTLI=OFF -DCURL_ZSTD=OFF -DCURL_ZLIB=ON)

# --- What the build needs from Debian ---------------------------------------
# First: the compiler's version below names the prefix, and on a fresh machine
# it is only known once the compiler is installed.
packages=(cmake ninja-build make patch xz-utils python3 dpkg-dev debian-archive-keyring
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  libz-mingw-w64-dev wine wine64 qt6-base-dev qt6-base-dev-tools)
"$root/scripts/install-deps.sh" --only "${packages[@]}"

recipe="qt=$qt_version icu=$icu_version libzip=$libzip_version libarchive=$libarchive_version bzip2=$bzip2_version curl=$curl_version
$triple $(x86_64-w64-mingw32-g++-posix -dumpfullversion 2>/dev/null || echo none)
${qt_flags[*]}
${icu_flags[*]} $icu_data_remove $icu_data_keep
${libzip_flags[*]}
${libarchive_flags[*]}
${curl_flags[*]}"
hash=$(printf '%s' "$recipe" | sha256sum | cut -c1-12)
cache=${QUORNEL_MINGW_CACHE:-$HOME/.cache/quornel}
prefix=$cache/mingw-qt$qt_version-icu$icu_version-$hash
work=$cache/work-$hash
logs=$cache/logs-$hash

step_no=0
steps_total=9
step() {  # step TITLE LOGNAME COMMAND...: runs a step, its output in its log
  local title=$1 log=$logs/$2.log start=$SECONDS
  shift 2
  step_no=$((step_no + 1))
  printf '[%d/%d] %s ... ' "$step_no" "$steps_total" "$title"
  local rc=0
  # A subshell outside any condition, so that set -e stops it at a failure.
  set +e
  (set -e; "$@") >"$log" 2>&1
  rc=$?
  set -e
  if [ $rc -ne 0 ]; then
    echo "failed"
    echo "windows-deps: step \"$title\" failed; its log: $log" >&2
    tail -n 20 "$log" >&2
    exit 1
  fi
  echo "done ($((SECONDS - start)) s)"
}
skip() {
  step_no=$((step_no + 1))
  printf '[%d/%d] %s: cached\n' "$step_no" "$steps_total" "$1"
}

if [ -f "$prefix/.complete" ]; then
  echo "windows-deps: cached prefix $prefix"
  echo "$prefix"
  exit 0
fi

mkdir -p "$prefix" "$work" "$logs"
toolchain=$work/toolchain.cmake
sed "s|^set(CMAKE_FIND_ROOT_PATH .*|set(CMAKE_FIND_ROOT_PATH /usr/$triple $prefix)|" \
  "$root/cmake/mingw-w64-x86_64.cmake" >"$toolchain"

# --- Sources: apt-get source through a private apt configuration ------------
fetch_sources() {
  local apt=$work/apt mirror
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$work/src"
  # The mirror the system already uses for Debian itself.
  mirror=$(grep -rhoE '(https?://[^ ]*/debian)/?( |$)' /etc/apt/sources.list /etc/apt/sources.list.d/ 2>/dev/null \
    | grep -v security | head -n1 | tr -d ' ' || true)
  mirror=${mirror:-http://deb.debian.org/debian}
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] ${mirror%/} bookworm main" >"$apt/sources.list"
  local opts=(-o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o Debug::NoLocking=1)
  apt-get "${opts[@]}" update
  cd "$work/src"
  local pkg
  for pkg in qt6-base icu libzip libarchive bzip2 curl; do
    ls "$pkg"_*.dsc >/dev/null 2>&1 || apt-get "${opts[@]}" source --download-only "$pkg"
  done
  # Unpacked with Debian's patches applied.
  rm -rf qt6-base icu libzip libarchive bzip2 curl
  dpkg-source -x qt6-base_"$qt_version"*.dsc qt6-base
  dpkg-source -x icu_"$icu_version"*.dsc icu
  dpkg-source -x libzip_"$libzip_version"*.dsc libzip
  dpkg-source -x libarchive_"$libarchive_version"*.dsc libarchive
  dpkg-source -x bzip2_"$bzip2_version"*.dsc bzip2
  dpkg-source -x curl_"$curl_version"*.dsc curl
}
if [ -f "$work/.sources" ]; then skip "sources"; else
  step "sources (apt-get source qt6-base icu libzip libarchive bzip2 curl)" sources fetch_sources
  touch "$work/.sources"
fi

# --- ICU: a native build for its tools, then the cross build ---------------
icu_native() {
  rm -rf "$work/icu-native" && mkdir -p "$work/icu-native" && cd "$work/icu-native"
  "$work/src/icu/source/configure" "${icu_flags[@]}"
  make "$jobs"
}
icu_cross() {
  rm -rf "$work/icu-cross" && mkdir -p "$work/icu-cross" && cd "$work/icu-cross"
  # icupkg takes the package's name from the file's, so the whole data keeps its name in a folder of its own.
  local name=icudt${icu_version%%.*}l.dat
  local dat=$work/src/icu/source/data/in/$name full=$work/icu-data-full/$name
  mkdir -p "$work/icu-data-full"
  [ -f "$full" ] || cp "$dat" "$full"
  export LD_LIBRARY_PATH=$work/icu-native/lib
  "$work/icu-native/bin/icupkg" -l "$full" | grep -E "$icu_data_remove" | grep -vE "$icu_data_keep" >"$work/icu-data-removed.txt"
  echo "removing $(wc -l <"$work/icu-data-removed.txt") items from ICU's data"
  "$work/icu-native/bin/icupkg" -r "$work/icu-data-removed.txt" "$full" "$dat"
  unset LD_LIBRARY_PATH
  ls -l "$full" "$dat"
  CC=$triple-gcc-posix CXX=$triple-g++-posix AR=$triple-gcc-ar-posix RANLIB=$triple-gcc-ranlib-posix \
    "$work/src/icu/source/configure" "${icu_flags[@]}" --host=$triple \
      --with-cross-build="$work/icu-native" --with-data-packaging=library --prefix="$prefix"
  make "$jobs"
  make install
}
if [ -f "$work/.icu-native" ]; then skip "ICU for the build machine"; else
  step "ICU $icu_version for the build machine (its data tools)" icu-native icu_native
  touch "$work/.icu-native"
fi
if [ -f "$prefix/.icu" ]; then skip "ICU"; else
  step "ICU $icu_version for Windows (data trimmed to collation and normalisation)" icu icu_cross
  touch "$prefix/.icu"
fi

# --- libzip and libarchive -------------------------------------------------
cmake_build() {  # cmake_build NAME FLAGS...
  local name=$1
  shift
  # An interrupted build goes on where it stopped.
  cmake -S "$work/src/$name" -B "$work/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" "$@"
  cmake --build "$work/build-$name" -- "$jobs"
  cmake --install "$work/build-$name"
}
if [ -f "$prefix/.libzip" ]; then skip "libzip"; else
  step "libzip $libzip_version" libzip cmake_build libzip "${libzip_flags[@]}"
  touch "$prefix/.libzip"
fi
if [ -f "$prefix/.libarchive" ]; then skip "libarchive"; else
  # A configure check runs a test program: Wine runs it, finding the MinGW
  # runtime DLLs on WINEPATH.
  export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  export WINEPATH="Z:\\usr\\$triple\\lib;Z:\\usr\\lib\\gcc\\$triple\\$($triple-g++-posix -dumpversion)-posix"
  step "libarchive $libarchive_version" libarchive cmake_build libarchive "${libarchive_flags[@]}" \
    -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/wine
  touch "$prefix/.libarchive"
fi

# --- bzip2 (static: the compressed replies of game servers) and curl -------
bzip2_build() {
  # Debian's Makefile builds its shared library for Linux only; the static
  # library is all the programs link.
  cd "$work/src/bzip2"
  make clean
  make libbz2.a CC=$triple-gcc-posix AR=$triple-gcc-ar-posix RANLIB=$triple-gcc-ranlib-posix CFLAGS="-O2 -D_FILE_OFFSET_BITS=64"
  install -d "$prefix/include" "$prefix/lib"
  install -m 644 bzlib.h "$prefix/include/"
  install -m 644 libbz2.a "$prefix/lib/"
}
if [ -f "$prefix/.bzip2" ]; then skip "bzip2"; else
  step "bzip2 $bzip2_version" bzip2 bzip2_build
  touch "$prefix/.bzip2"
fi
if [ -f "$prefix/.curl" ]; then skip "curl"; else
  step "curl $curl_version (Schannel)" curl cmake_build curl "${curl_flags[@]}"
  touch "$prefix/.curl"
fi

# --- qtbase ----------------------------------------------------------------
if [ -f "$prefix/.qtbase" ]; then skip "qtbase"; else
  step "qtbase $qt_version (the long one: about 15 min at -j2)" qtbase cmake_build qt6-base "${qt_flags[@]}" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  touch "$prefix/.qtbase"
fi

# --- Licences of what is shipped -------------------------------------------
licences() {
  local d=$prefix/licenses
  mkdir -p "$d"
  cp "$work/src/qt6-base/LICENSES/LGPL-3.0-only.txt" "$d/qtbase-LGPL-3.0.txt"
  cp "$work/src/qt6-base/LICENSES/GPL-3.0-only.txt" "$d/qtbase-GPL-3.0.txt" 2>/dev/null || true
  cp "$work/src/qt6-base/debian/copyright" "$d/qtbase-copyright.txt"
  cp "$work/src/icu/source/LICENSE" "$d/icu-LICENSE.txt" 2>/dev/null || cp "$work/src/icu/LICENSE" "$d/icu-LICENSE.txt"
  cp "$work/src/libzip/LICENSE" "$d/libzip-LICENSE.txt"
  cp "$work/src/libarchive/COPYING" "$d/libarchive-COPYING.txt"
  cp "$work/src/bzip2/LICENSE" "$d/bzip2-LICENSE.txt"
  cp "$work/src/curl/COPYING" "$d/curl-COPYING.txt"
  cp /usr/share/doc/libz-mingw-w64-dev/copyright "$d/zlib-copyright.txt"
  cp /usr/share/doc/gcc-mingw-w64-base/copyright "$d/mingw-w64-gcc-runtime-copyright.txt" 2>/dev/null \
    || cp /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright "$d/mingw-w64-gcc-runtime-copyright.txt"
  cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$d/mingw-w64-winpthreads-copyright.txt"
}
step "licences" licences licences

touch "$prefix/.complete"
echo "windows-deps: prefix $prefix"
echo "$prefix"
