# Installing like a desktop game: the binary in bin/, the assets in share/talisman (the binary finds
# them from its own folder), a menu entry, icons in the hicolor theme made from one SVG, AppStream
# metainfo; and a Debian package of the same files.
include(GNUInstallDirs)

set(TALISMAN_APP_ID net.talisman.Talisman)
set(TALISMAN_ICON_SVG ${CMAKE_SOURCE_DIR}/assets/Icon/talisman.svg)
set(TALISMAN_ICON_SIZES 16 24 32 48 64 128 256 512)

# The icon's sizes, rasterised by the game's own SVG path so that the menu shows what the window does.
add_executable(render_icon tools/render_icon.cpp)
target_link_libraries(render_icon PRIVATE sdlbackend)
set(icon_pngs)
foreach(size ${TALISMAN_ICON_SIZES})
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${TALISMAN_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
                     COMMAND render_icon ${TALISMAN_ICON_SVG} ${size} ${png}
                     DEPENDS render_icon ${TALISMAN_ICON_SVG} VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(icons ALL DEPENDS ${icon_pngs})

configure_file(desktop/${TALISMAN_APP_ID}.metainfo.xml ${CMAKE_BINARY_DIR}/${TALISMAN_APP_ID}.metainfo.xml @ONLY)

install(TARGETS talisman RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/talisman PATTERN README.md EXCLUDE)
install(FILES desktop/${TALISMAN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/${TALISMAN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TALISMAN_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TALISMAN_APP_ID}.svg)

# cpack -G DEB: the shared libraries' packages come from dpkg-shlibdeps (runtime packages, not the
# -dev ones the build needs); the font is read by path, so its package is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME talisman)
set(CPACK_PACKAGE_VENDOR "The Talisman developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Puzzle game: seal the ghost that haunts each room")
set(CPACK_PACKAGE_INSTALL_DIRECTORY talisman)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Talisman developers <talisman@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL2_mixer and SDL2_ttf are loaded at run time, so the package tools cannot see them: name their
# packages here.
set(runtime_packages "")
foreach(library MIXER TTF)
  get_filename_component(real_file ${TALISMAN_${library}_FILE} REALPATH)
  execute_process(COMMAND dpkg-query -S ${real_file} OUTPUT_VARIABLE owner ERROR_QUIET)
  string(REGEX MATCH "^[^:]+" package "${owner}")
  if(NOT package)
    string(TOLOWER ${library} lower)
    set(package libsdl2-${lower}-2.0-0)
  endif()
  string(APPEND runtime_packages ", ${package}")
endforeach()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core${runtime_packages}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
