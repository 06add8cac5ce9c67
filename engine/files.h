// Saved files that a crash never leaves half-written.
#pragma once

#include <string>

namespace engine {

// Replaces FILE with TEXT atomically (a temporary file beside it, flushed to disk, renamed over it),
// creating its folder when needed; false when it could not be written (FILE is then unchanged).
bool writeFileAtomically(const std::string& file, const std::string& text);

}  // namespace engine
