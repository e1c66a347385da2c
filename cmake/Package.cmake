# The Debian package, made by `cpack -G DEB` from the install rules
# (scripts/package.sh builds it with the right flags and checks it).
set(CPACK_PACKAGE_NAME quornel)
set(CPACK_PACKAGE_VENDOR "The Quornel developers")
set(CPACK_PACKAGE_CONTACT "The Quornel developers <quornel@users.noreply.github.com>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keeps the favourite servers of the CS server browser")
set(CPACK_PACKAGE_DESCRIPTION "Quornel keeps the list of favourite servers of the CS server browser:
one list of servers, each an address and a name, that you edit by typing,
pasting and sorting, merge from and export to the game's ServerBrowser.vdf,
copy to the clipboard, and back up into a zip archive.

quornel-cli runs the same operations on a list from the command line, for
scripts.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/quornel/quornel")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebStrip.cmake)
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_SOURCE_DIR}/dist)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded as a plugin, so dpkg-shlibdeps cannot see it: without it the window cannot open.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Qt's own texts (Yes, No, the file dialogs) in the window's languages.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
