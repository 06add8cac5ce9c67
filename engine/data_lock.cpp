#include "engine/data_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

DataFolderLock::~DataFolderLock() {
  // The file stays: removing it would let a third copy lock a new file while a second waits on this one.
  if (fd_ >= 0) ::close(fd_);
}

bool DataFolderLock::take(const std::string& dir, std::string& why) {
  if (fd_ >= 0) return true;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);  // a folder that cannot be made fails the open below
  std::string file = (std::filesystem::path(dir) / kFileName).string();
  // No link is followed and nothing that is not a regular file is kept: the lock is this folder's own.
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = "the data folder " + dir + " cannot be locked (" + std::strerror(errno) + ")";
    return false;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    why = "the data folder " + dir + " cannot be locked (" + kFileName + " is not a regular file)";
    return false;
  }
  int locked;
  do locked = ::flock(fd, LOCK_EX | LOCK_NB);
  while (locked != 0 && errno == EINTR);
  if (locked != 0 && (errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS)) {
    // A file system without locks (some network ones): saving on is safer than never saving, and
    // each save's own temporary file and rename still keep the store whole.
    ::close(fd);
    return true;
  }
  if (locked != 0) {
    int error = errno;
    ::close(fd);
    why = error == EWOULDBLOCK ? "the game is already running with the data folder " + dir
                               : "the data folder " + dir + " cannot be locked (" + std::strerror(error) + ")";
    return false;
  }
  fd_ = fd;
  return true;
}

}  // namespace engine
