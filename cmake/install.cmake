# Installing like a desktop program, and the Debian package.
#   cmake --install build        the programs, the .desktop entry, the icon, the man page
#   cpack -G DEB (in build/)     a .deb with the runtime packages of SDL2 and libpng as dependencies
# tastmod goes to bin/, tastmod-window (the only program that loads SDL) and tastmod-sheet (the
# only one that links cairo) to libexec/tastmod/, where tastmod finds them relative to itself.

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

configure_file(desktop/tastmod.1 ${CMAKE_BINARY_DIR}/man/tastmod.1 @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/man/tastmod.1.gz
                   COMMAND gzip -9n -c ${CMAKE_BINARY_DIR}/man/tastmod.1 > ${CMAKE_BINARY_DIR}/man/tastmod.1.gz
                   DEPENDS ${CMAKE_BINARY_DIR}/man/tastmod.1)
add_custom_target(tastmod_desktop_files ALL DEPENDS ${TASTMOD_ICONS} ${CMAKE_BINARY_DIR}/man/tastmod.1.gz)

install(TARGETS tastmod RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS tastmod-sheet RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tastmod)
if(TASTMOD_WITH_SDL)
  install(TARGETS tastmod-window RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tastmod)
endif()
install(FILES desktop/tastmod.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 48 256)
  install(FILES ${CMAKE_BINARY_DIR}/icons/${size}/tastmod.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/man/tastmod.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_PACKAGE_NAME tastmod)
set(CPACK_PACKAGE_VENDOR "Tastmod")
set(CPACK_PACKAGE_CONTACT "Tastmod developers <tastmod@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "the keying modulations ASK, FSK and QPSK, interactively")
set(CPACK_PACKAGE_DESCRIPTION "A teaching program for communications engineering: block circuits, phasor diagrams, PCM signals and oscillograms of keyed carriers on a 640 x 480, 16-colour screen; headless runs and figures for worksheets.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# dpkg-shlibdeps names the runtime packages the programs link: libsdl2-2.0-0, libpng16-16, libc6, ...
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
