# Compiling for the WebAssembly build (emcmake): what every library and web program shares.

# The game throws and catches (loader errors, script failures): emscripten turns exceptions off unless
# both the compile and the link ask for them. WebAssembly's own exceptions (Debian's emscripten ships
# its system libraries built for them): a throw unwinds every frame with its destructors, as natively,
# and a call that may throw is a plain call, not one through JavaScript.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# nlohmann-json is header-only: the host's copy serves. Only its own folder is put on the include path,
# so that no other host header shadows emscripten's libc and libc++.
find_path(TALISMAN_HOST_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(web_json_include ${CMAKE_BINARY_DIR}/host-json)
file(MAKE_DIRECTORY ${web_json_include})
file(CREATE_LINK ${TALISMAN_HOST_JSON_INCLUDE}/nlohmann ${web_json_include}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${web_json_include})
