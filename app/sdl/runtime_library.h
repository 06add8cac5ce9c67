// A shared library opened when the game first needs it rather than when the process starts: mapping
// a library and those it links costs start-up time and memory that a first frame without it never
// needs. A library stays loaded until the process ends.
#pragma once

#include <string>

namespace app {

class RuntimeLibrary {
 public:
  // Opens SONAME; LABEL names it in error().
  RuntimeLibrary(std::string label, const char* soname);
  // Returns SYMBOL as a function of type F, or null (error() then names the first symbol missing).
  template <class F>
  F find(const char* symbol) {
    return reinterpret_cast<F>(findAddress(symbol));
  }
  // Returns why the library or a symbol asked for is missing; empty when nothing is.
  const std::string& error() const { return error_; }

 private:
  void* findAddress(const char* symbol);
  std::string label_;
  std::string soname_;
  void* handle_ = nullptr;
  std::string error_;
};

// The functions of one library, looked up once (see RuntimeLibrary).
template <class Functions>
struct LoadedLibrary {
  Functions functions;
  std::string error;  // empty when the library and every function were found

  // Returns the functions, or null with ERROR set. A partly found library is never used.
  const Functions* get(std::string& error) const {
    if (!this->error.empty()) {
      error = this->error;
      return nullptr;
    }
    return &functions;
  }
};

// Opens SONAME (LABEL in messages) and lets LOOK_UP(library, functions) find each function.
template <class Functions, class LookUp>
LoadedLibrary<Functions> loadLibrary(std::string label, const char* soname, LookUp lookUp) {
  RuntimeLibrary library(std::move(label), soname);
  LoadedLibrary<Functions> loaded;
  lookUp(library, loaded.functions);
  loaded.error = library.error();
  return loaded;
}

}  // namespace app
