# The web programs, built by emscripten beside each other in build-web/ (tools/build_web.sh).
# Every web program links web_program for the flags they share; each adds what its host needs.

add_library(web_program INTERFACE)
target_link_libraries(web_program INTERFACE runner)
# Memory grows with the scene. No pthreads: threads hang under node and in a page without cross-origin
# isolation, so the web programs run on one thread.
target_link_options(web_program INTERFACE -sALLOW_MEMORY_GROWTH=1)
# strtod and strtof read short decimals themselves first (app/web/strtod_wrap.cpp): musl's work in
# software long double, and the JSON files' numbers cost the page's start a few milliseconds there.
target_sources(web_program INTERFACE ${CMAKE_SOURCE_DIR}/app/web/strtod_wrap.cpp)
target_link_options(web_program INTERFACE -Wl,--wrap=strtod -Wl,--wrap=strtof)

# --- The headless game under node (build-web/talisman-headless) ------------------------------------
# The native headless command line, run by node with the real file system (NODERAWFS), so that the
# play scripts and their traces are the same as the native binary's.
add_executable(talisman_headless_wasm app/node/main.cpp)
target_link_libraries(talisman_headless_wasm PRIVATE web_program)
target_link_options(talisman_headless_wasm PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
                    --pre-js ${CMAKE_SOURCE_DIR}/app/node/env.js)
set_target_properties(talisman_headless_wasm PROPERTIES OUTPUT_NAME talisman-headless SUFFIX .js
                      LINK_DEPENDS ${CMAKE_SOURCE_DIR}/app/node/env.js)
find_program(TALISMAN_NODE NAMES node nodejs REQUIRED NO_CMAKE_FIND_ROOT_PATH)
configure_file(${CMAKE_SOURCE_DIR}/app/node/talisman-headless.in ${CMAKE_BINARY_DIR}/talisman-headless
               @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
               WORLD_READ WORLD_EXECUTE)
# --- end of the headless game -------------------------------------------------------------------------

include(cmake/web_paint.cmake)
