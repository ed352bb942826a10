#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/core/FileDescriptor.h"
#include "engine/core/TemporaryName.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxLinkHops = 40;  // as the kernel's own limit for a path
constexpr int kNameAttempts = 16;

std::string ErrnoText(int error) { return std::system_category().message(error); }

// The path that is really written: the final target of a chain of links, or the path itself.
bool ResolveLinks(const fs::path& path, fs::path& target, std::string& error) {
  target = path;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(target, ec);
    if (!fs::is_symlink(status)) return true;
    const fs::path next = fs::read_symlink(target, ec);
    if (ec) {
      error = "cannot read the link " + target.string() + ": " + ec.message();
      return false;
    }
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  error = "too many links from " + path.string();
  return false;
}

AtomicFileCalls& Calls() {
  static AtomicFileCalls calls = SystemFileCalls();
  return calls;
}

// WriteAll through the seam, so a test can fail or watch each write.
bool WriteAllThroughCalls(int fd, std::string_view data) {
  while (!data.empty()) {
    const long n = Calls().write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

AtomicFileCalls SystemFileCalls() {
  return {[](int fd, const char* data, std::size_t size) -> long { return ::write(fd, data, size); },
          [](int fd) { return ::fsync(fd); }, [](const char* from, const char* to) { return ::rename(from, to); }};
}

AtomicFileCalls ReplaceAtomicFileCalls(AtomicFileCalls calls) {
  std::swap(calls, Calls());
  return calls;
}

std::string WriteFileAtomically(const fs::path& path, std::string_view data) {
  fs::path target;
  std::string error;
  if (!ResolveLinks(path, target, error)) return error;
  const fs::path folder = target.parent_path();
  std::error_code ec;
  if (!folder.empty()) fs::create_directories(folder, ec);
  if (ec) return "cannot create " + folder.string() + ": " + ec.message();

  // A file being replaced keeps its permissions (a player may have made it private).
  mode_t mode = 0644;
  struct stat existing {};
  const bool keepMode = ::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
  if (keepMode) mode = existing.st_mode & 07777;

  fs::path temporary;
  int fd = -1;
  for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
    temporary = folder / TemporaryName(target.filename().string());
    // O_EXCL with O_NOFOLLOW: a planted file or link of that name makes this fail, never writes through.
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return "cannot create a temporary in " + folder.string() + ": " + ErrnoText(errno);
  if (keepMode) ::fchmod(fd, mode);  // the umask may have narrowed it

  if (!WriteAllThroughCalls(fd, data)) {
    error = "cannot write " + temporary.string() + ": " + ErrnoText(errno);
  } else if (Calls().fsync(fd) != 0) {
    error = "cannot sync " + temporary.string() + ": " + ErrnoText(errno);
  }
  if (::close(fd) != 0 && error.empty()) error = "cannot close " + temporary.string() + ": " + ErrnoText(errno);
  if (error.empty() && Calls().rename(temporary.c_str(), target.c_str()) != 0)
    error = "cannot rename " + temporary.string() + " to " + target.string() + ": " + ErrnoText(errno);
  if (!error.empty()) {
    ::unlink(temporary.c_str());
    return error;
  }
  const int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    // The new file is in place either way; a folder that cannot be synced only loses durability
    // against power loss, so it is not reported as a failed write.
    Calls().fsync(dirFd);
    ::close(dirFd);
  }
  return {};
}

void RemoveStaleTemporaries(const fs::path& path) {
  fs::path target;
  std::string error;
  if (!ResolveLinks(path, target, error)) return;
  const std::string prefix = TemporaryPrefix(target.filename().string());
  std::error_code ec;
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code statusError;
    if (name.starts_with(prefix) && it->symlink_status(statusError).type() == fs::file_type::regular)
      fs::remove(it->path(), statusError);
  }
}

}  // namespace engine
