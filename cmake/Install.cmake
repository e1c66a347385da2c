# Where `cmake --install` puts the programs and, outside Windows, what a
# desktop needs to offer them: the desktop entry and AppStream data named
# after the application id, the icons, the manual pages and bash completion.
include(GNUInstallDirs)

set(QUORNEL_APP_ID io.github.quornel.Quornel)
option(QUORNEL_DEBIAN_DOCS "Install the Debian copyright file and changelog.Debian.gz as the documentation" OFF)

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS quornel-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET quornel)
  install(TARGETS quornel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
# The code the programs load on first use, found relative to them: the zip
# code (src/backup), the HTTPS fetch and the keyring (src/find).
if(WIN32)
  set(module_destination ${CMAKE_INSTALL_BINDIR})
else()
  set(module_destination ${CMAKE_INSTALL_LIBDIR}/quornel)
endif()
foreach(module quornel_zip_module quornel_find_module)
  if(TARGET ${module})
    # Not executable, as Debian's policy wants shared objects.
    install(TARGETS ${module} LIBRARY DESTINATION ${module_destination}
            PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endif()
endforeach()

if(NOT WIN32)
  set(data ${PROJECT_SOURCE_DIR}/data)
  install(FILES ${data}/${QUORNEL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${data}/${QUORNEL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(DIRECTORY ${data}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
  install(FILES ${data}/completion/quornel-cli DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

  # Manual pages and the changelog are installed compressed, without a time stamp.
  set(gzipped)
  foreach(source man/quornel.1 man/quornel-cli.1 debian/changelog)
    get_filename_component(name ${source} NAME)
    if(name STREQUAL "changelog")
      set(name changelog.Debian)
    endif()
    set(out ${CMAKE_CURRENT_BINARY_DIR}/gz/${name}.gz)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/gz
      COMMAND gzip -9n -c ${data}/${source} > ${out}
      DEPENDS ${data}/${source} VERBATIM)
    list(APPEND gzipped ${out})
  endforeach()
  add_custom_target(quornel_gzipped_docs ALL DEPENDS ${gzipped})
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/gz/quornel.1.gz ${CMAKE_CURRENT_BINARY_DIR}/gz/quornel-cli.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

  if(QUORNEL_DEBIAN_DOCS)
    install(FILES ${data}/debian/copyright ${CMAKE_CURRENT_BINARY_DIR}/gz/changelog.Debian.gz
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/quornel)
  else()
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/quornel)
  endif()
endif()
