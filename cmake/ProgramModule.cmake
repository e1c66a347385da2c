# Code that most runs of the programs never use (the zip code, the HTTPS
# fetch and the keyring) is built as a module of its own, loaded on first use
# (src/platform/ProgramModule.h), so that every start is spared loading the
# libraries it pulls in. On Linux and Windows, in the project that builds the
# programs (the fuzz project builds none); elsewhere the code is linked in.
if((CMAKE_SYSTEM_NAME STREQUAL "Linux" OR WIN32) AND DEFINED QUORNEL_PROGRAM_DIR)
  set(QUORNEL_PROGRAM_MODULES ON)
else()
  set(QUORNEL_PROGRAM_MODULES OFF)
endif()

# Where the programs look for their modules, relative to their own folder:
# installed on Linux under lib/quornel; on Windows beside the program. In a
# build folder they lie beside the programs.
include(GNUInstallDirs)
if(WIN32)
  set(QUORNEL_MODULE_INSTALL_DIR ".")
else()
  file(RELATIVE_PATH QUORNEL_MODULE_INSTALL_DIR ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/quornel)
endif()

# quornel_program_module(TARGET FILE-NAME SOURCE LIBRARY...): the module
# TARGET, built as FILE-NAME beside the programs from SOURCE (which exports
# the entry with QUORNEL_MODULE_ENTRY) and the static LIBRARYs, whose code
# stays inside.
function(quornel_program_module target name source)
  add_library(${target} MODULE ${source})
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${name} PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${QUORNEL_PROGRAM_DIR}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  if(NOT WIN32)
    target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL -Wl,--no-undefined)
  endif()
  target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()
