/*
 * Checks how functions are looked up by name in a shared library opened at run time, and how
 * failures are told. An error names the library that would not load or the first symbol missing,
 * and a result carrying an error is withheld from its caller.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "app/sdl/runtime_library.h"

namespace app {
namespace {

using InitFunction = decltype(&SDL_Init);

TEST(RuntimeLibrary, NamesTheLibraryOrTheFirstFunctionMissing) {
  struct Case {
    const char* soname;
    std::vector<const char*> symbols;
    std::string error;  // its beginning
  };
  const Case cases[] = {
      {"libSDL2-2.0.so.0", {"SDL_Init", "SDL_Quit"}, ""},
      {"libSDL2-2.0.so.0",
       {"SDL_Init", "SDL_NoSuchOne", "SDL_NorThisOne"},
       "SDL2 (libSDL2-2.0.so.0) has no SDL_NoSuchOne"},
      {"libtalisman-no-such-library.so.0", {"SDL_Init"}, "cannot load SDL2: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.soname);
    RuntimeLibrary library("SDL2", c.soname);
    std::vector<InitFunction> found;
    for (const char* symbol : c.symbols) found.push_back(library.find<InitFunction>(symbol));
    EXPECT_EQ(library.error().substr(0, c.error.size()), c.error);
    // An empty expected beginning matches any error above, so this line is what proves that the
    // good case has none.
    EXPECT_EQ(library.error().empty(), c.error.empty()) << library.error();
    if (c.error.empty()) {
      // The test is linked with SDL too, so both addresses must agree.
      EXPECT_EQ(found.front(), &SDL_Init);
    }
  }
}

// The value 7 is present in both objects; the error text alone decides whether get returns it or
// null.
TEST(RuntimeLibrary, APartlyFoundLibraryIsNotHandedOut) {
  LoadedLibrary<int> partly{7, "SDL2 (libSDL2-2.0.so.0) has no SDL_NoSuchOne"};
  std::string error;
  EXPECT_EQ(partly.get(error), nullptr);
  EXPECT_EQ(error, partly.error);
  LoadedLibrary<int> whole{7, ""};
  ASSERT_NE(whole.get(error), nullptr);
  EXPECT_EQ(*whole.get(error), 7);
}

}  // namespace
}  // namespace app
