#include "engine/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace engine {

namespace {

constexpr const char* kTemporaryMark = ".tmp";

std::string kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

bool writeAll(int fd, const std::string& text) {
  for (size_t done = 0; done < text.size();) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// The rename is only durable once the folder's entry is on disk too; a folder that cannot be opened
// or synced (some file systems) loses nothing that the rename has not already made visible.
void syncFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A name beside FILE for keeping it, or a part of it, that nothing has yet.
std::string asideName(const std::string& file, const std::string& label) {
  auto stamp = std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1);
  std::string base = file + "." + label + "-" + std::to_string(stamp), aside = base;
  std::error_code ec;
  for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n) aside = base + "-" + std::to_string(n);
  return aside;
}

// Where the last line of the SIZE bytes of FD starts when it has no newline; SIZE when it has one.
off_t cutLineStart(int fd, off_t size) {
  char buffer[4096];
  for (off_t end = size; end > 0;) {
    off_t start = end > static_cast<off_t>(sizeof buffer) ? end - static_cast<off_t>(sizeof buffer) : 0;
    ssize_t n = ::pread(fd, buffer, static_cast<size_t>(end - start), start);
    if (n <= 0) return size;  // unreadable: appending is all that can be done
    for (ssize_t i = n - 1; i >= 0; --i)
      if (buffer[i] == '\n') return start + i + 1;
    end = start;
  }
  return 0;
}

// Copies bytes FROM to SIZE of FD into a new file; false when it could not be written whole.
bool copyTail(int fd, off_t from, off_t size, const std::string& target) {
  int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (out < 0) return false;
  bool ok = true;
  char buffer[16384];
  for (off_t at = from; ok && at < size;) {
    ssize_t n = ::pread(fd, buffer, static_cast<size_t>(std::min<off_t>(size - at, sizeof buffer)), at);
    ok = n > 0 && writeAll(out, std::string(buffer, static_cast<size_t>(n)));
    at += n > 0 ? n : 0;
  }
  return ::close(out) == 0 && ok;
}

}  // namespace

std::string notRegularFile(const std::string& file) {
  struct stat st;
  if (::stat(file.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return "";
  return kindOf(st.st_mode);
}

bool readWholeFile(const std::string& file, std::string& text, std::string& why, size_t maxBytes,
                   FileKinds kinds) {
  const bool regularOnly = kinds == FileKinds::Regular;
  // stat first, so that a FIFO or a device is not even opened; O_NONBLOCK and fstat for whatever
  // takes its place in between.
  if (std::string kind = notRegularFile(file); regularOnly && !kind.empty()) {
    why = "it is " + kind;
    return false;
  }
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | (regularOnly ? O_NONBLOCK : 0));
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  struct stat st;
  bool ok = ::fstat(fd, &st) == 0;
  if (!ok) why = std::strerror(errno);
  else if (S_ISDIR(st.st_mode) || (regularOnly && !S_ISREG(st.st_mode))) {
    ok = false;
    why = "it is " + kindOf(st.st_mode);
  }
  size_t start = text.size();
  char buffer[16384];
  while (ok) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      if (!ok) why = std::strerror(errno);
      break;
    }
    if (text.size() - start + static_cast<size_t>(n) > maxBytes) {
      ok = false;
      why = "it is larger than " + std::to_string(maxBytes) + " bytes";
      break;
    }
    text.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return ok;
}

bool writeFileAtomically(const std::string& file, const std::string& text, std::string* why) {
  static std::atomic<unsigned> serial{0};
  fs::path folder = fs::path(file).parent_path();
  std::error_code ec;
  if (!folder.empty()) fs::create_directories(folder, ec);
  std::string tmp = file + kTemporaryMark + "." + std::to_string(::getpid()) + "." + std::to_string(serial++);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  bool ok = fd >= 0 && writeAll(fd, text) && ::fsync(fd) == 0;
  int error = errno;
  if (fd >= 0 && ::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(tmp.c_str(), file.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (ok) syncFolder(folder);
  else if (fd >= 0) ::unlink(tmp.c_str());  // what was written of it is of no use
  if (!ok && why) *why = std::strerror(error);
  return ok;
}

bool writeWholeFile(const std::string& file, const std::string& text, std::string& why) {
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool ok = fd >= 0 && writeAll(fd, text);
  int error = errno;
  if (fd >= 0 && ::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) why = std::strerror(error);
  return ok;
}

std::string moveAside(const std::string& file, std::string& why, const std::string& label) {
  std::string aside = asideName(file, label);
  std::error_code ec;
  fs::rename(file, aside, ec);
  if (!ec) return aside;
  why = ec.message();
  return "";
}

int openLineLog(const std::string& file, std::string& note) {
  note.clear();
  if (std::string kind = notRegularFile(file); !kind.empty()) {
    std::string why, aside = moveAside(file, why);
    if (aside.empty()) {
      note = file + " is " + kind + " and could not be moved aside (" + why + ")";
      return -1;
    }
    note = file + " was " + kind + "; kept as " + aside;
  }
  int fd = ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    note = "cannot append to " + file + " (" + std::strerror(errno) + ")";
    return -1;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {  // replaced since the check above
    ::close(fd);
    note = "cannot append to " + file + " (not a regular file)";
    return -1;
  }
  off_t cut = cutLineStart(fd, st.st_size);
  if (cut < st.st_size) {
    std::string aside = asideName(file, kDamagedLabel);
    bool kept = copyTail(fd, cut, st.st_size, aside);
    if (::ftruncate(fd, cut) != 0) {
      ::close(fd);
      note = file + " ends in a cut line that could not be removed (" + std::strerror(errno) + ")";
      return -1;
    }
    note = file + " ended in a cut line; " + (kept ? "kept as " + aside : "removed");
  }
  return fd;
}

void removeLeftoverTemporaries(const std::string& file) {
  fs::path path(file);
  std::string prefix = path.filename().string() + kTemporaryMark;
  std::error_code ec;
  fs::directory_iterator it(path.parent_path().empty() ? fs::path(".") : path.parent_path(), ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    // "prefs.json.tmp" (older builds' one name) and "prefs.json.tmp.<pid>.<n>"
    if (name == prefix || name.rfind(prefix + ".", 0) == 0) {
      std::error_code ignored;
      fs::remove(it->path(), ignored);
    }
  }
}

}  // namespace engine
