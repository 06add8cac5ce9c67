// The lock that gives one running copy of the game its data folder: the copy that holds it saves,
// another copy on the same folder reads what is there and saves nothing. The operating system drops
// the lock when its holder ends, however it ends (a crash or a kill included).
#pragma once

#include <string>

namespace engine {

class DataFolderLock {
 public:
  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Takes the lock of DIR without waiting; false with WHY (a sentence for the player) when another
  // running copy holds it or it cannot be taken. True without holding it on a file system that has
  // no locks.
  bool take(const std::string& dir, std::string& why);
  bool held() const { return fd_ >= 0; }

  // The lock's file in every data folder.
  static constexpr const char* kFileName = "talisman.lock";

 private:
  int fd_ = -1;
};

}  // namespace engine
