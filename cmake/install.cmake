# SPDX-License-Identifier: GPL-3.0-or-later
# Installing like a desktop program, and the Debian package.
#   cmake --install build        the programs, the desktop entry, the icons, the man page, the
#                                AppStream metadata, the copyright file and the changelog
#   cpack -G DEB (in build/)     a .deb with the runtime packages of SDL2 and libdeflate as dependencies
# tastmod goes to bin/, tastmod-window (the only program that loads SDL) and tastmod-sheet (the
# only one that links cairo) to libexec/tastmod/, where tastmod finds them relative to itself. Everything installed is built by the default target,
# so installing works after the run command's build as after the test command's.

# Who answers for the package, and where the project lives on the web: a distribution that
# packages Tastmod puts its own maintainer here, and the project its address once it has one.
set(TASTMOD_MAINTAINER "Tastmod developers <tastmod@example.org>" CACHE STRING
    "The package's maintainer, as Name <address>")
set(TASTMOD_HOMEPAGE "https://tastmod.example.org" CACHE STRING
    "The project's web address; the AppStream screenshots are under it")
# AppStream names a program by its address reversed (https://tastmod.example.org: org.example.tastmod).
string(REGEX REPLACE "^[a-z]+://([^/]+).*$" "\\1" TASTMOD_HOST "${TASTMOD_HOMEPAGE}")
string(REPLACE "." ";" TASTMOD_HOST_PARTS "${TASTMOD_HOST}")
list(REVERSE TASTMOD_HOST_PARTS)
list(REMOVE_ITEM TASTMOD_HOST_PARTS tastmod)
list(APPEND TASTMOD_HOST_PARTS tastmod)
list(JOIN TASTMOD_HOST_PARTS "." TASTMOD_APPSTREAM_ID)

# NEWS lists the releases, the newest first; it must begin with this version.
file(STRINGS ${CMAKE_SOURCE_DIR}/NEWS TASTMOD_NEWS_FIRST LIMIT_COUNT 1)
if(NOT TASTMOD_NEWS_FIRST MATCHES "^tastmod ([0-9.]+) \\(([0-9-]+)\\)$" OR
   NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "NEWS begins with '${TASTMOD_NEWS_FIRST}', not with the release "
                      "'tastmod ${PROJECT_VERSION} (YYYY-MM-DD)'")
endif()
set(TASTMOD_RELEASE_DATE ${CMAKE_MATCH_2})

# The icon is drawn by the program's own primitives at build time.
add_executable(tastmod_icon desktop/make_icon.cpp desktop/icon_picture.cpp)
target_link_libraries(tastmod_icon PRIVATE tastmod_headless)
foreach(size 48 256)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/icons/${size}/tastmod.png
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}
                     COMMAND tastmod_icon ${size} ${CMAKE_BINARY_DIR}/icons/${size}/tastmod.png
                     DEPENDS tastmod_icon VERBATIM)
  list(APPEND TASTMOD_ICONS ${CMAKE_BINARY_DIR}/icons/${size}/tastmod.png)
endforeach()

# The man page's lists of the pages are filled in from the page registry (tastmod_page_list).
# gzip -n leaves out the file's name and time, so the same text always gives the same bytes.
configure_file(desktop/tastmod.1.in ${CMAKE_BINARY_DIR}/man/tastmod.1.in @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/man/tastmod.1
                   COMMAND tastmod_page_list fill ${CMAKE_BINARY_DIR}/man/tastmod.1.in ${CMAKE_BINARY_DIR}/man/tastmod.1
                   DEPENDS tastmod_page_list ${CMAKE_BINARY_DIR}/man/tastmod.1.in VERBATIM)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/man/tastmod.1.gz
                   COMMAND gzip -9n -c ${CMAKE_BINARY_DIR}/man/tastmod.1 > ${CMAKE_BINARY_DIR}/man/tastmod.1.gz
                   DEPENDS ${CMAKE_BINARY_DIR}/man/tastmod.1)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/doc/changelog.gz
                   COMMAND ${CMAKE_COMMAND} -DNEWS=${CMAKE_SOURCE_DIR}/NEWS
                           -DMAINTAINER=${TASTMOD_MAINTAINER} -DOUT=${CMAKE_BINARY_DIR}/doc/changelog
                           -P ${CMAKE_SOURCE_DIR}/cmake/debian_changelog.cmake
                   COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/doc/changelog
                   DEPENDS ${CMAKE_SOURCE_DIR}/NEWS ${CMAKE_SOURCE_DIR}/cmake/debian_changelog.cmake VERBATIM)
configure_file(desktop/copyright.in ${CMAKE_BINARY_DIR}/doc/copyright @ONLY)
# The list of pages, for the package's synopsis and the page's tests.
set(TASTMOD_PAGE_LIST ${CMAKE_BINARY_DIR}/page_list.json)
add_custom_command(OUTPUT ${TASTMOD_PAGE_LIST} COMMAND tastmod_page_list json ${TASTMOD_PAGE_LIST}
                   DEPENDS tastmod_page_list VERBATIM)
# The desktop entry and the AppStream metadata name the pages as the man page does.
configure_file(desktop/tastmod.metainfo.xml.in ${CMAKE_BINARY_DIR}/metainfo/tastmod.metainfo.xml.in @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/metainfo/tastmod.metainfo.xml
                   COMMAND tastmod_page_list fill ${CMAKE_BINARY_DIR}/metainfo/tastmod.metainfo.xml.in
                           ${CMAKE_BINARY_DIR}/metainfo/tastmod.metainfo.xml
                   DEPENDS tastmod_page_list ${CMAKE_BINARY_DIR}/metainfo/tastmod.metainfo.xml.in VERBATIM)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/applications/tastmod.desktop
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/applications
                   COMMAND tastmod_page_list fill ${CMAKE_SOURCE_DIR}/desktop/tastmod.desktop.in
                           ${CMAKE_BINARY_DIR}/applications/tastmod.desktop
                   DEPENDS tastmod_page_list ${CMAKE_SOURCE_DIR}/desktop/tastmod.desktop.in VERBATIM)
add_custom_target(tastmod_desktop_files ALL
                  DEPENDS ${TASTMOD_ICONS} ${CMAKE_BINARY_DIR}/man/tastmod.1.gz ${CMAKE_BINARY_DIR}/doc/changelog.gz
                          ${CMAKE_BINARY_DIR}/metainfo/tastmod.metainfo.xml
                          ${CMAKE_BINARY_DIR}/applications/tastmod.desktop ${TASTMOD_PAGE_LIST})

install(TARGETS tastmod RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS tastmod-sheet RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tastmod)
if(TASTMOD_WITH_SDL)
  install(TARGETS tastmod-window RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tastmod)
endif()
install(FILES ${CMAKE_BINARY_DIR}/applications/tastmod.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/metainfo/tastmod.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 48 256)
  install(FILES ${CMAKE_BINARY_DIR}/icons/${size}/tastmod.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/man/tastmod.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/doc/copyright ${CMAKE_BINARY_DIR}/doc/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tastmod)

set(CPACK_PACKAGE_NAME tastmod)
set(CPACK_PACKAGE_VENDOR "The Tastmod developers")
set(CPACK_PACKAGE_CONTACT "${TASTMOD_MAINTAINER}")
# Debian's style: the synopsis a phrase without an article; cpack puts it above the description,
# whose lines stay below 80 characters. cpack fills in the pages' labels from the list of pages.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching program for the keying modulations {PAGE_LABELS}")
set(CPACK_TASTMOD_PAGE_LIST ${TASTMOD_PAGE_LIST})
set(CPACK_PACKAGE_DESCRIPTION "Tastmod shows students of communications engineering how a carrier is
keyed by a digital signal: amplitude, frequency and quadrature phase shift
keying, each on a page with its block circuit, its phasor diagram, two
8-bit PCM signals typed in by the student, and oscillograms that turn every
bit into a keyed sine carrier. The screen is 640 x 480 pixels in 16
colours; its texts are German, or English (--lang en) in the same layout.

The window (tastmod) shows the screen sharp at any size and in full
screen, and lets the curves grow at a pace a class can follow (--pace).
The same command runs without a window from scripted keys
(tastmod --headless), makes PNG figures of every page in five colour
schemes for worksheets and slides (tastmod figure), worksheets as PDF with
their answer keys (tastmod sheet) and the keyed carriers as WAV sound
(tastmod sound).")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TASTMOD_HOMEPAGE}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_STRIP_FILES ON)
# The folders the package makes are 0755 whatever the umask of the one who builds it.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# dpkg-shlibdeps names the runtime packages the programs link: libsdl2-2.0-0, libcairo2, libc6, ...
# libdeflate is loaded when a picture is first written, so no program links it: it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libdeflate0 (>= 1.14)")
# cpack reads this when it runs: it dates every file in the package by the last commit and names
# the pages in the synopsis.
set(CPACK_TASTMOD_SOURCE_DIR ${CMAKE_SOURCE_DIR})
set(CPACK_TASTMOD_RELEASE_DATE ${TASTMOD_RELEASE_DATE})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/cpack_dates.cmake)
include(CPack)
