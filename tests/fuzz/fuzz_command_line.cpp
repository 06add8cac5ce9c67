// The command line: the input is the arguments, separated by NUL bytes. Parsing never writes a file
// and never crashes; an error always says what was wrong, and a run it accepts has sound options.
#include <cstring>
#include <vector>

#include "app/runner/options.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args = {"talisman"};
  std::string word;
  for (size_t i = 0; i < size && args.size() < 32; ++i) {
    if (data[i] == 0) {
      args.push_back(word);
      word.clear();
    } else {
      word += static_cast<char>(data[i]);
    }
  }
  if (!word.empty()) args.push_back(word);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  app::Options options;
  std::string message;
  switch (app::parseCommandLine(static_cast<int>(args.size()), argv.data(), options, message)) {
    case app::ParseResult::Error:
      if (message.empty()) fuzz::fail("an error without a message");
      break;
    case app::ParseResult::Run:
      if (options.dataDir.empty()) fuzz::fail("a run without a data directory");
      if (options.ads != "ready" && options.ads != "none" && options.ads != "fail")
        fuzz::fail("a run with ad mode '" + options.ads + "'");
      if (options.frames && *options.frames < 1) fuzz::fail("a run of fewer than one frame");
      if (options.headless && !options.screenshot.empty()) fuzz::fail("a headless run with a screenshot");
      break;
    case app::ParseResult::Done: break;
  }
  return 0;
}
