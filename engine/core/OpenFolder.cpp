/*
 * Opens folders as owned descriptors, with O_DIRECTORY making the open fail on anything else.
 */
#include "engine/core/OpenFolder.h"

#include <fcntl.h>

#include <cerrno>

namespace engine {
namespace {

UniqueFd Opened(int fd, int& error) {
  // Success sets error to 0, so a caller's older value never lingers.
  error = fd >= 0 ? 0 : errno;
  return UniqueFd{fd};
}

}  // namespace

UniqueFd OpenFolder(const std::filesystem::path& path, int& error) {
  return Opened(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), error);
}

UniqueFd OpenFolderBelow(int in, const std::string& name, int& error) {
  return Opened(::openat(in, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC), error);
}

}  // namespace engine
