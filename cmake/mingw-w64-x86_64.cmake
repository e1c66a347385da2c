# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (POSIX threads);
# the programs run under Wine. QUORNEL_MINGW_PREFIX (a cache variable or the
# environment's) names the prefix that scripts/windows-deps.sh builds: Qt,
# ICU, libzip, libarchive and bzip2 for Windows. Qt's tools (moc, rcc, uic) are the
# build machine's own, of the same version.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

if(NOT QUORNEL_MINGW_PREFIX AND DEFINED ENV{QUORNEL_MINGW_PREFIX})
  set(QUORNEL_MINGW_PREFIX $ENV{QUORNEL_MINGW_PREFIX})
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUORNEL_MINGW_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${QUORNEL_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(QUORNEL_MINGW_PREFIX)
  set(ICU_ROOT ${QUORNEL_MINGW_PREFIX})
  # The static libbz2 of the prefix; FindBZip2 would also take an import
  # library of a DLL, which the programs are not shipped with.
  set(BZIP2_INCLUDE_DIR ${QUORNEL_MINGW_PREFIX}/include CACHE PATH "bzlib.h's folder")
  set(BZIP2_LIBRARY_RELEASE ${QUORNEL_MINGW_PREFIX}/lib/libbz2.a CACHE FILEPATH "The static libbz2")
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()
