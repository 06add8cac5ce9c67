// Reading a file whole, and saved files that a crash never leaves half-written.
#pragma once

#include <string>

namespace engine {

// Appends the whole of FILE to TEXT; false with WHY when it cannot be opened or read.
bool readWholeFile(const std::string& file, std::string& text, std::string& why);
// Replaces FILE with TEXT atomically (a temporary file beside it, flushed to disk, renamed over it),
// creating its folder when needed; false when it could not be written (FILE is then unchanged).
bool writeFileAtomically(const std::string& file, const std::string& text);

}  // namespace engine
