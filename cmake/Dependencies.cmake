# The libraries outside Qt. On Linux pkg-config finds them; with vcpkg (the
# Windows build) each comes through its CMake package. Either way the rest of
# the build links the same names: PkgConfig::ICU, PkgConfig::LIBZIP,
# PkgConfig::LIBARCHIVE and PkgConfig::SIMPLEINI.

# libbz2 unpacks the game servers' compressed replies, and the tests' fake
# servers pack them: Debian's libbz2-dev, on Windows the static library of
# scripts/windows-deps.sh's prefix (cmake/mingw-w64-x86_64.cmake) or vcpkg's.
find_package(BZip2 REQUIRED)

option(QUORNEL_USE_PKGCONFIG "Find ICU, libzip, libarchive and SimpleIni with pkg-config" ${UNIX})

if(QUORNEL_USE_PKGCONFIG)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
  pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
  pkg_check_modules(LIBARCHIVE REQUIRED IMPORTED_TARGET libarchive)
  pkg_check_modules(SIMPLEINI REQUIRED IMPORTED_TARGET simpleini)
  return()
endif()

function(quornel_dependency name)
  add_library(PkgConfig::${name} INTERFACE IMPORTED GLOBAL)
  target_link_libraries(PkgConfig::${name} INTERFACE ${ARGN})
endfunction()

find_package(ICU REQUIRED COMPONENTS uc i18n)
quornel_dependency(ICU ICU::i18n ICU::uc)

find_package(libzip CONFIG REQUIRED)
quornel_dependency(LIBZIP libzip::zip)

find_package(LibArchive REQUIRED)
quornel_dependency(LIBARCHIVE LibArchive::LibArchive)

# SimpleIni is a single header there.
find_path(SIMPLEINI_INCLUDE_DIR SimpleIni.h REQUIRED)
add_library(PkgConfig::SIMPLEINI INTERFACE IMPORTED GLOBAL)
target_include_directories(PkgConfig::SIMPLEINI INTERFACE ${SIMPLEINI_INCLUDE_DIR})
