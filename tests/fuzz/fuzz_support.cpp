/*
 * Gives a fuzz harness its scratch folder, its file writer and a quiet game, and turns a failed
 * setup step into an abort.
 */
#include "tests/fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fuzz {

const std::string& scratchDir() {
  // Never freed: the exit handler that removes the folder runs after static objects are destroyed.
  static const std::string* dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "talisman-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) fail("cannot create a scratch folder");
    // Registered only once the folder exists. At exit the handler calls scratchDir() again and
    // gets the finished path; the error_code overload keeps a failed removal from throwing.
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(scratchDir(), ec);
    });
    return new std::string(pattern);
  }();
  return *dir;
}

void writeFile(const std::string& file, const uint8_t* data, size_t size) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) fail("cannot write " + file);
}

std::unique_ptr<app::Game> quietGame(const std::string& assets) {
  app::Options options;
  options.headless = true;
  options.ads = "none";
  options.lang = "en";
  options.assetDir = assets;
  auto game = std::make_unique<app::Game>(options);
  game->engine().device().setLogToStderr(false);
  return game;
}

void fail(const std::string& what) {
  std::fprintf(stderr, "fuzz: %s\n", what.c_str());
  // abort() runs no exit handlers, so the scratch folder stays on disk after a failure.
  std::abort();
}

}  // namespace fuzz
