# Cross-building for Windows with MinGW-w64 on Debian (cmake/mingw-w64-x86_64.cmake,
# scripts/windows-build.sh). Qt, ICU, libzip and libarchive come from the
# prefix that scripts/windows-deps.sh builds. The header-only libraries
# (SimpleIni, Asio, nlohmann-json) and GoogleTest's sources are Debian's own:
# links to just those headers keep the build machine's /usr/include, with its
# Linux headers, off the include path.
set(host ${PROJECT_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host}/include ${host}/share/cmake/nlohmann_json)
foreach(header SimpleIni.h asio.hpp asio nlohmann)
  file(CREATE_LINK /usr/include/${header} ${host}/include/${header} SYMBOLIC)
endforeach()
set(SIMPLEINI_INCLUDE_DIR ${host}/include CACHE PATH "SimpleIni's header folder")
set(ASIO_INCLUDE_DIR ${host}/include CACHE PATH "Asio's header folder")
# Debian's package files find the headers relative to themselves.
file(GLOB json_config /usr/share/cmake/nlohmann_json/*.cmake)
file(COPY ${json_config} DESTINATION ${host}/share/cmake/nlohmann_json)
set(nlohmann_json_DIR ${host}/share/cmake/nlohmann_json CACHE PATH "nlohmann-json's package files")

if(QUORNEL_BUILD_TESTS)
  set(GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  add_subdirectory(${GOOGLETEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  # GoogleTest's own build names them GTest::gtest and so on already.
endif()

