#include "engine/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>

namespace engine {

bool readWholeFile(const std::string& file, std::string& text, std::string& why) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  bool ok = fd >= 0;
  char buffer[4096];
  while (ok) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    text.append(buffer, static_cast<size_t>(n));
  }
  if (!ok) why = std::strerror(errno);
  if (fd >= 0) ::close(fd);
  return ok;
}

bool writeFileAtomically(const std::string& file, const std::string& text) {
  std::string tmp = file + ".tmp";
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  bool ok = fd >= 0;
  for (size_t done = 0; ok && done < text.size();) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) ok = false;
    else done += static_cast<size_t>(n);
  }
  if (fd >= 0) {
    if (ok && ::fsync(fd) != 0) ok = false;
    ::close(fd);
  }
  if (ok) ok = ::rename(tmp.c_str(), file.c_str()) == 0;
  if (!ok && fd >= 0) ::unlink(tmp.c_str());  // what was written of it is of no use
  return ok;
}

bool moveFileAside(const std::string& file, const std::string& label, std::string& aside, std::error_code& ec) {
  namespace fs = std::filesystem;
  auto stamp = std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1);
  std::string base = file + "." + label + "-" + std::to_string(stamp);
  aside = base;
  for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n) aside = base + "-" + std::to_string(n);
  ec.clear();
  fs::rename(file, aside, ec);
  return !ec;
}

}  // namespace engine
