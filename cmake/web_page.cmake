# The game in a browser page: the program is linked into build-web/page-program/ with the JavaScript
# it calls (web/library_talisman.js) and the assets it reads as files, preloaded as one package with
# the list of the pictures and sounds the browser fetches instead; then laid out in build-web/page/
# with its page files (web/), its files named after their contents and compressed (tools/web_page.py).
set(web_program_dir ${CMAKE_BINARY_DIR}/page-program)
set(web_page_dir ${CMAKE_BINARY_DIR}/page)
set(web_page_assets ${CMAKE_BINARY_DIR}/page-assets)
set(web_served_list ${CMAKE_BINARY_DIR}/served-assets.txt)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB_RECURSE web_asset_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
add_custom_command(OUTPUT ${web_page_assets}.stamp
                   COMMAND ${Python3_EXECUTABLE} tools/web_page.py assets --from assets --to ${web_page_assets}
                           --list ${web_served_list}
                   COMMAND ${CMAKE_COMMAND} -E touch ${web_page_assets}.stamp
                   DEPENDS ${web_asset_files} ${CMAKE_SOURCE_DIR}/tools/web_page.py
                   WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} VERBATIM)
add_custom_target(web_page_assets DEPENDS ${web_page_assets}.stamp)

add_executable(talisman_page app/web/web_main.cpp app/web/web_audio_backend.cpp)
target_link_libraries(talisman_page PRIVATE web_program webportable webpaint)
add_dependencies(talisman_page web_page_assets)
set(web_library ${CMAKE_SOURCE_DIR}/web/library_talisman.js)
set(web_compile_hint ${CMAKE_SOURCE_DIR}/web/compile_hint.js)
target_link_options(talisman_page PRIVATE -sENVIRONMENT=web -lidbfs.js "SHELL:--js-library ${web_library}"
                    "SHELL:--extern-pre-js ${web_compile_hint}"
                    "SHELL:--preload-file ${web_page_assets}@/assets"
                    "SHELL:--preload-file ${web_served_list}@/served-assets.txt"
                    "-sEXPORTED_RUNTIME_METHODS=['ccall','UTF8ToString','FS']")
set_target_properties(talisman_page PROPERTIES OUTPUT_NAME talisman SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${web_program_dir}
                      LINK_DEPENDS "${web_library};${web_compile_hint};${TALISMAN_WEBGL_PAINTER_JS};${web_page_assets}.stamp")
# The pictures of the first screens (app/node/first_screens.cpp), which the page fetches and decodes
# while its program compiles.
add_executable(first_screens app/node/first_screens.cpp)
target_link_libraries(first_screens PRIVATE web_program paint)
target_link_options(first_screens PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)
set_target_properties(first_screens PROPERTIES OUTPUT_NAME first-screens SUFFIX .js)
add_dependencies(talisman_page first_screens)
set(web_first_screens ${CMAKE_BINARY_DIR}/first_screens.json)

file(GLOB web_page_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
# The page is laid out after each link, so a changed page file or layout script links it again.
set_property(TARGET talisman_page APPEND PROPERTY LINK_DEPENDS ${web_page_files} ${CMAKE_SOURCE_DIR}/tools/web_page.py)
add_custom_command(TARGET talisman_page POST_BUILD
                   COMMAND ${TALISMAN_NODE} --no-experimental-fetch ${CMAKE_BINARY_DIR}/first-screens.js
                           ${CMAKE_SOURCE_DIR}/assets > ${web_first_screens}
                   COMMAND ${Python3_EXECUTABLE} tools/web_page.py page --game ${web_program_dir}
                           --out ${web_page_dir} --first-screens ${web_first_screens}
                   WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})

# --- The page's start-up floor (bench/web/) ----------------------------------------------------------
# A minimal emscripten page that clears a WebGL2 canvas once; bench/web/startup_bench.mjs loads it and
# the game's page side by side. Laid out in build-web/bench-floor/.
add_executable(web_floor ${CMAKE_SOURCE_DIR}/bench/web/floor.cpp)
target_link_options(web_floor PRIVATE -sENVIRONMENT=web -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=2)
set_target_properties(web_floor PROPERTIES OUTPUT_NAME floor SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench-floor)
add_custom_command(TARGET web_floor POST_BUILD
                   COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/bench/web/floor.html
                           ${CMAKE_BINARY_DIR}/bench-floor/index.html VERBATIM)
# --- end of the page's start-up floor -------------------------------------------------------------------
