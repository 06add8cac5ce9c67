/*
 * Opens a shared library through SDL and looks up its symbols, keeping only the first failure as
 * the message.
 */
#include "app/sdl/runtime_library.h"

#include <SDL.h>

namespace app {

RuntimeLibrary::RuntimeLibrary(std::string label, const char* soname)
    : label_(std::move(label)), soname_(soname) {
  handle_ = SDL_LoadObject(soname);
  if (!handle_) error_ = "cannot load " + label_ + ": " + SDL_GetError();
}

void* RuntimeLibrary::findAddress(const char* symbol) {
  // The load error already explains every missing symbol.
  if (!handle_) return nullptr;
  void* address = SDL_LoadFunction(handle_, symbol);
  if (!address && error_.empty()) error_ = label_ + " (" + soname_ + ") has no " + symbol;
  return address;
}

}  // namespace app
