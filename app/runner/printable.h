// Text from files and the command line made safe to print on one line.
#pragma once

#include <string>
#include <string_view>

namespace app {

// Returns TEXT with control bytes (newlines, escapes, NUL, DEL) written as \xNN, so a hostile file
// cannot break a one-line message or drive the terminal.
std::string printable(std::string_view text);

}  // namespace app
