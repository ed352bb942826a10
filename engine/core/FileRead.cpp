/*
 * Reads a whole file into a string, or gives a status and a reason why not. The path is opened
 * first and the descriptor then asked for its kind and size, so the checks concern the very file
 * that is read. The limit is applied twice, to the reported size and to the bytes that arrived.
 */
#include "engine/core/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace engine {
namespace {

std::string ErrnoText(int error) { return std::system_category().message(error); }

FileReadResult Fail(FileReadResult::Status status, std::string reason) {
  FileReadResult result;
  result.status = status;
  result.reason = std::move(reason);
  return result;
}

}  // namespace

const char* DescribeFileKind(unsigned mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

FileReadResult ReadSmallFile(const std::filesystem::path& path, std::size_t limit) {
  using Status = FileReadResult::Status;
  // O_NONBLOCK: opening a FIFO without a writer would otherwise wait for ever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    // ENOTDIR means that a parent in the path is no folder, so nothing can be there either.
    if (error == ENOENT || error == ENOTDIR) return Fail(Status::Missing, ErrnoText(error));
    return Fail(Status::Unreadable, ErrnoText(error));
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    // Kept before close, which may set errno itself.
    const int error = errno;
    ::close(fd);
    return Fail(Status::Unreadable, ErrnoText(error));
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    return Fail(Status::NotRegular, DescribeFileKind(info.st_mode));
  }
  const std::string tooLarge = "larger than " + std::to_string(limit) + " bytes";
  if (static_cast<unsigned long long>(info.st_size) > limit) {
    ::close(fd);
    return Fail(Status::TooLarge, tooLarge);
  }
  // The size is only a hint (a file can grow while it is read, and some report 0): read on,
  // growing the buffer, up to one byte past the limit to tell.
  FileReadResult result;
  result.status = Status::Read;
  // The spare byte lets the end show without growing: a 4-byte file gets a 5-byte buffer, the
  // first read brings 4 and the next returns 0.
  result.text.resize(std::min<std::size_t>(static_cast<std::size_t>(info.st_size), limit) + 1);
  std::size_t got = 0;
  for (;;) {
    const ssize_t n = ::read(fd, result.text.data() + got, result.text.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      return Fail(Status::Unreadable, ErrnoText(error));
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
    // A full buffer past the limit proves the file too large. Otherwise it grows, from 1 byte to
    // 4098 for a file that reported 0, capped at limit + 1.
    if (got == result.text.size()) {
      if (got > limit) break;
      result.text.resize(std::min(limit + 1, 2 * got + 4096));
    }
  }
  ::close(fd);
  if (got > limit) return Fail(Status::TooLarge, tooLarge);
  result.text.resize(got);
  return result;
}

}  // namespace engine
