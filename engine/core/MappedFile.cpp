#include "engine/core/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

std::shared_ptr<const MappedFile> MappedFile::Open(const std::filesystem::path& path) {
  // Non-blocking, so that a FIFO put in its place cannot hang the game; then refused as no file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat info{};
  void* data = MAP_FAILED;
  size_t size = 0;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    size = static_cast<size_t>(info.st_size);
    int flags = MAP_PRIVATE;
#if defined(MAP_POPULATE) && !defined(__EMSCRIPTEN__)
    flags |= MAP_POPULATE;  // one call maps every page, rather than a fault for each
#endif
    data = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, flags, fd, 0);
  }
  ::close(fd);  // the mapping keeps the file
  if (data == MAP_FAILED) return nullptr;
  return std::shared_ptr<const MappedFile>(new MappedFile(static_cast<uint8_t*>(data), size));
}

MappedFile::~MappedFile() { ::munmap(data_, size_); }

}  // namespace engine
