// The headless game built for node: the native command line without the window. This build has no
// window, so --headless is implied; --check-assets checks everything but the decoding of pictures and
// sounds (the decoders are the window's).
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/runner/options.h"
#include "app/runner/printable.h"
#include "app/runner/run.h"

int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  bool headless = false, checking = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--headless") == 0) headless = true;
    if (std::strcmp(argv[i], "--check-assets") == 0) checking = true;
  }
  static char headlessFlag[] = "--headless";
  if (!headless && !checking) args.insert(args.begin() + 1, headlessFlag);

  app::Options options;
  std::string message;
  switch (app::parseCommandLine(static_cast<int>(args.size()), args.data(), options, message)) {
    case app::ParseResult::Done: return 0;
    case app::ParseResult::Error:
      std::fprintf(stderr, "talisman: %s\n", app::printable(message).c_str());
      return 2;
    case app::ParseResult::Run: break;
  }
  if (options.checkAssets) return app::checkAllAssets(options);
  return app::runHeadless(options);
}
