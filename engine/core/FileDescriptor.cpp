#include "engine/core/FileDescriptor.h"

#include <unistd.h>

#include <cerrno>

namespace engine {

bool UniqueFd::Close() {
  if (fd_ < 0) return true;
  // Linux frees the descriptor even when close fails, so it is never closed twice.
  return ::close(std::exchange(fd_, -1)) == 0;
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool ReadExactlyAt(int fd, void* into, size_t size, off_t offset) {
  auto* at = static_cast<char*>(into);
  while (size > 0) {
    const ssize_t n = ::pread(fd, at, size, offset);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return false;  // the file ended first: cut short, perhaps while being read
    at += n;
    size -= static_cast<size_t>(n);
    offset += n;
  }
  return true;
}

}  // namespace engine
