// Reading a file whole, and saved files that a crash never leaves half-written.
#pragma once

#include <string>
#include <system_error>

namespace engine {

// Appends the whole of FILE to TEXT; false with WHY when it cannot be opened or read.
bool readWholeFile(const std::string& file, std::string& text, std::string& why);
// Replaces FILE with TEXT atomically (a temporary file beside it, flushed to disk, renamed over it),
// creating its folder when needed; false when it could not be written (FILE is then unchanged).
bool writeFileAtomically(const std::string& file, const std::string& text);

// Renames FILE to "<FILE>.<LABEL>-<seconds since 1970>" (with "-2", "-3", ... when that exists), to
// keep a file the game cannot use for whoever wants to look at it; false with EC when it cannot.
bool moveFileAside(const std::string& file, const std::string& label, std::string& aside, std::error_code& ec);

}  // namespace engine
