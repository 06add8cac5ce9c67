// Marks the functions that the web build lets handle exceptions (cmake/web_catch_sites.cmake lists
// them by symbol name): those that catch, and those whose destructors must run when an exception
// passes through them. There a marked function stays a function of its own: inlined into a caller
// that is not listed, its catch or its cleanup would be lost.
#pragma once

// KEPT_OUT_OF_CATCH_SITE marks a helper that does a marked function's work apart, so that it is not
// inlined into it: there every call that may throw goes through JavaScript.
#ifdef __EMSCRIPTEN__
#define CATCH_SITE [[gnu::noinline]]
#define CLEANUP_SITE [[gnu::noinline]]
#define KEPT_OUT_OF_CATCH_SITE [[gnu::noinline]]
#else
#define CATCH_SITE
#define CLEANUP_SITE
#define KEPT_OUT_OF_CATCH_SITE
#endif
