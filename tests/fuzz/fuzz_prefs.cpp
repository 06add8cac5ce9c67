// The preferences file: the input is prefs.json as found at start-up. Whatever it holds, opening the
// store must not crash, and what the game then stores must read back: after one more write, a second
// start sees exactly the values the first one had.
#include <filesystem>

#include "engine/preferences.h"
#include "tests/fuzz/fuzz_support.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fs::path dir = fs::path(fuzz::scratchDir()) / "data";
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir);
  fuzz::writeFile((dir / "prefs.json").string(), data, size);

  engine::Preferences first;
  first.open(dir.string(), [](const std::string&) {});
  first.setInt("fuzz-written", 7);
  engine::Preferences second;
  std::string problem;
  second.open(dir.string(), [&](const std::string& p) { problem = p; });
  if (!problem.empty()) fuzz::fail("the store the game wrote does not read back: " + problem);
  if (second.values() != first.values()) fuzz::fail("the store read back with other values");
  return 0;
}
