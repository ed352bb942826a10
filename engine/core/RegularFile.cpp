#include "engine/core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

namespace engine {

OpenedFile OpenRegularFile(int folder, const std::string& name) {
  OpenedFile opened;
  // O_NONBLOCK: opening a FIFO put in the file's place returns at once instead of waiting for a writer.
  opened.fd = UniqueFd{::openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC)};
  struct stat info {};
  if (!opened.fd || ::fstat(opened.fd.get(), &info) != 0) {
    opened.error = errno;
    opened.fd = UniqueFd{};
    return opened;
  }
  opened.entry = EntryOf(name, info);
  if (!opened.entry.regular) opened.fd = UniqueFd{};
  return opened;
}

}  // namespace engine
