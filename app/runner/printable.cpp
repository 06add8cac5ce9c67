/*
 * Copies text, spelling each control byte visibly, so a newline becomes \x0a; bytes from 0x80 up
 * pass unchanged, which keeps UTF-8 intact.
 */
#include "app/runner/printable.h"

#include <cstdio>

namespace app {

std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace app
