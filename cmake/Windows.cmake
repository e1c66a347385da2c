# The Windows program's resources: the icon and version information, and the
# application manifest (per-monitor DPI awareness, run as the user).
if(NOT WIN32)
  return()
endif()

configure_file(${PROJECT_SOURCE_DIR}/data/windows/quornel.rc.in ${CMAKE_CURRENT_BINARY_DIR}/quornel.rc @ONLY)
target_sources(quornel PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/quornel.rc)
if(MSVC)
  # The linker merges it with the manifest it makes itself.
  target_sources(quornel PRIVATE ${PROJECT_SOURCE_DIR}/data/windows/quornel.manifest)
endif()
