#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine::Platform {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    problem_ = "cannot create " + folder.string() + ": " + ec.message();
    return;
  }
  const std::filesystem::path file = folder / kFileName;
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    problem_ = "cannot write in " + folder.string() + ": " + std::system_category().message(errno);
    return;
  }
  // flock, not fcntl locks: it conflicts between two opens in one process too, and it goes with
  // the process (a killed game never leaves the folder locked).
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    if (error == EWOULDBLOCK) {
      outcome_ = Outcome::InUse;
      problem_ = "the data folder " + folder.string() + " is in use by another running Quilvane";
      return;
    }
    // A file system without locks (some network shares): the game runs, unguarded.
    problem_ = "cannot lock " + file.string() + ": " + std::system_category().message(error);
  }
  outcome_ = Outcome::Held;
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);  // releases the lock; the file stays for the next start
}

}  // namespace engine::Platform
