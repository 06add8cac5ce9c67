// Shared pieces of the fuzz harnesses: a scratch folder per process and a headless game on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "app/runner/game_setup.h"

namespace fuzz {

// A fresh folder under $TMPDIR for this process, removed when it exits.
const std::string& scratchDir();
// Replaces FILE's contents with SIZE bytes of DATA.
void writeFile(const std::string& file, const uint8_t* data, size_t size);
// A headless game on the asset folder ASSETS (the source tree's when empty) that stores nothing and
// logs to the trace only.
std::unique_ptr<app::Game> quietGame(const std::string& assets = {});
// Stops the process so that libFuzzer records the input: WHAT went wrong.
[[noreturn]] void fail(const std::string& what);

}  // namespace fuzz
