// Reading a file whole, and saved files that a crash, or a second copy of the game, never leaves
// half-written.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

// The most readWholeFile reads unless told otherwise: far more than any asset or saved file.
constexpr size_t kMaxFileBytes = size_t{64} << 20;

// What readWholeFile reads: regular files only (what the game keeps), or also pipes and devices
// (what the user names on the command line, who may pipe it in).
enum class FileKinds { Regular, Any };

// Appends the whole of FILE to TEXT; false with WHY when it cannot be opened or read, holds more
// than MAX_BYTES, or (with FileKinds::Regular) is not a regular file: a folder, FIFO, device or
// socket is refused without being opened in a way that waits.
bool readWholeFile(const std::string& file, std::string& text, std::string& why,
                   size_t maxBytes = kMaxFileBytes, FileKinds kinds = FileKinds::Regular);
// Replaces FILE with TEXT atomically: a temporary file of this call's own beside it (created
// exclusively, so two writers never share one), flushed to disk and renamed over FILE; creates the
// folder when needed. False with WHY when it could not be written (FILE is then unchanged).
bool writeFileAtomically(const std::string& file, const std::string& text, std::string* why = nullptr);
// Removes the temporary files that interrupted writes of FILE left beside it. Only for the holder of
// the folder's DataFolderLock: another running copy's save may own them.
void removeLeftoverTemporaries(const std::string& file);
// Writes TEXT to FILE as it is (created or truncated), for outputs the user names, which may be a
// device or a pipe; false with WHY when any write, or the close, fails.
bool writeWholeFile(const std::string& file, const std::string& text, std::string& why);
// What moveAside calls a file the game found damaged.
inline constexpr const char* kDamagedLabel = "damaged";
// Renames FILE to FILE.<LABEL>-<seconds>[-n] (never over another), to keep a file the game cannot use
// for whoever wants to look at it; the new name, or "" with WHY when it could not be moved.
std::string moveAside(const std::string& file, std::string& why, const std::string& label = kDamagedLabel);
// Opens FILE for appending whole lines (a log of one record a line) and returns its descriptor, or -1.
// What is not a regular file in its place is moved aside first; a last line cut short (by a kill or a
// full disk) is cut off into a file of its own, so that the next line appended starts a line. NOTE
// says what was done or what failed ("" when nothing needed saying). Only for the folder's lock holder.
int openLineLog(const std::string& file, std::string& note);
// Says why FILE, when it exists, is no regular file ("a FIFO"); "" for a regular file or none.
std::string notRegularFile(const std::string& file);

}  // namespace engine
