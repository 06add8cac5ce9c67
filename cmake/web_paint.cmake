# The WebGL2 painter (app/web/webgl_painter.h): the shared scene painter over WebGL2, with its browser
# half passed to the linker as a JavaScript library. A web program that draws links webpaint.
add_library(webpaint STATIC ${CMAKE_SOURCE_DIR}/app/web/webgl_painter.cpp
                            ${CMAKE_SOURCE_DIR}/app/web/webgl_quad_backend.cpp
                            ${CMAKE_SOURCE_DIR}/app/web/web_textures.cpp)
target_link_libraries(webpaint PUBLIC paint)
set(TALISMAN_WEBGL_PAINTER_JS ${CMAKE_SOURCE_DIR}/app/web/webgl_painter.js)
target_link_options(webpaint INTERFACE "SHELL:--js-library ${TALISMAN_WEBGL_PAINTER_JS}")

# The painter's check in a page (tests/web/paint): known first frames, compared with the desktop's by
# tests/web/paint/paint_check.mjs in headless Chromium. It reads the assets but the sounds as files.
add_executable(paint_check ${CMAKE_SOURCE_DIR}/tests/web/paint/paint_check.cpp)
target_link_libraries(paint_check PRIVATE web_program webpaint)
target_link_options(paint_check PRIVATE -sENVIRONMENT=web
                    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
                    "SHELL:--exclude-file *.wav" "SHELL:--exclude-file *.ogg"
                    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/tests/web/paint/stage-select.play@/checks/stage-select.play"
                    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/tests/web/paint/not-served.svg@/assets/Checks/not-served.svg")
file(GLOB_RECURSE paint_check_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_target_properties(paint_check PROPERTIES OUTPUT_NAME paint_check SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/paint-check
                      LINK_DEPENDS "${TALISMAN_WEBGL_PAINTER_JS};${paint_check_assets}")
