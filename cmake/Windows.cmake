# The Windows programs' resources: icon and version information, and the
# application manifest (per-monitor DPI awareness, UTF-8 as the process's
# code page so that arguments and paths are UTF-8 as on Linux, run as the
# user; a console keeps its own code page, see platform/StandardStreams.h). Both programs carry them; a build without the window has
# only the command-line program.
if(NOT WIN32)
  return()
endif()

configure_file(${PROJECT_SOURCE_DIR}/data/windows/quornel.manifest.in ${CMAKE_CURRENT_BINARY_DIR}/quornel.manifest @ONLY)

function(quornel_windows_resources target description)
  set(manifest ${CMAKE_CURRENT_BINARY_DIR}/quornel.manifest)
  set(QUORNEL_RC_FILE ${target}.exe)
  set(QUORNEL_RC_DESCRIPTION ${description})
  if(MSVC)
    # The linker merges the manifest with the one it makes itself.
    set(QUORNEL_RC_MANIFEST "")
    target_sources(${target} PRIVATE ${manifest})
  else()
    # MinGW's linker makes none: the manifest is resource 1 of type 24.
    set(QUORNEL_RC_MANIFEST "1 24 \"${manifest}\"")
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/data/windows/quornel.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
endfunction()

quornel_windows_resources(quornel-cli "Quornel command-line program")
if(TARGET quornel)
  quornel_windows_resources(quornel "Quornel")
endif()
