#include "engine/platform/SafeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <random>
#include <string_view>

namespace engine {
namespace {

constexpr std::string_view kTemporaryPrefix = ".new-";
constexpr int kNameAttempts = 16;
constexpr int kMostAsideNames = 1000;

std::int64_t Nanoseconds(const struct stat& info) {
  return static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
}

SafeFile::Entry EntryOf(const std::string& name, const struct stat& info) {
  return {name, S_ISREG(info.st_mode), S_ISDIR(info.st_mode), static_cast<std::uintmax_t>(info.st_size),
          Nanoseconds(info)};
}

// Unique per process and call; the random part keeps two processes on one folder apart.
std::string TemporaryName() {
  static std::atomic<unsigned> counter{0};
  static const unsigned long long salt = std::random_device{}();
  return std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
         std::to_string(salt % 1'000'000);
}

int WriteWhole(int fd, std::span<const std::uint8_t> data) {
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t wrote = ::write(fd, data.data() + done, data.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return errno;
    done += static_cast<size_t>(wrote);
  }
  return 0;
}

// Writes data into a file it creates as name; the file is removed again when writing fails.
int WriteNew(int folder, const std::string& name, std::span<const std::uint8_t> data) {
  const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  int error = WriteWhole(fd, data);
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) ::unlinkat(folder, name.c_str(), 0);
  return error;
}

}  // namespace

SafeFile::Fd::~Fd() {
  if (fd_ >= 0) ::close(fd_);
}

SafeFile::Fd& SafeFile::Fd::operator=(Fd&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.release();
  }
  return *this;
}

int SafeFile::Fd::release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

SafeFile::Fd SafeFile::OpenFolder(const std::filesystem::path& folder, int& error) {
  Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  error = fd ? 0 : errno;
  return fd;
}

SafeFile::Fd SafeFile::OpenOwnFolder(int in, const std::string& name, int& error) {
  const auto open = [&] { return Fd(::openat(in, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)); };
  Fd fd = open();
  if (fd) {
    error = 0;
    return fd;
  }
  // ENOTDIR for a file, ELOOP for a link: either is moved aside, as nothing of the game's is lost.
  if (errno == ENOTDIR || errno == ELOOP) {
    error = MoveAside(in, name);
    if (error != 0) return {};
  } else if (errno != ENOENT) {
    error = errno;
    return {};
  }
  if (::mkdirat(in, name.c_str(), 0755) != 0 && errno != EEXIST) {
    error = errno;
    return {};
  }
  fd = open();
  error = fd ? 0 : errno;
  return fd;
}

std::vector<SafeFile::Entry> SafeFile::List(int folder, int& error) {
  std::vector<Entry> entries;
  // fdopendir takes the descriptor over; a second one on the same folder keeps the caller's.
  const int copy = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* dir = copy >= 0 ? ::fdopendir(copy) : nullptr;
  if (!dir) {
    error = errno;
    if (copy >= 0) ::close(copy);
    return entries;
  }
  ::rewinddir(dir);
  error = 0;
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(dir);
    if (!entry) {
      error = errno;
      break;
    }
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat info {};
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) entries.push_back(EntryOf(name, info));
  }
  ::closedir(dir);
  return entries;
}

SafeFile::Entry SafeFile::Look(int folder, const std::string& name) {
  struct stat info {};
  if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return {};
  return EntryOf(name, info);
}

SafeFile::Contents SafeFile::Read(int folder, const std::string& name, std::uintmax_t maxBytes) {
  Contents contents;
  // O_NONBLOCK: opening a FIFO put in the file's place returns at once instead of waiting for a writer.
  const Fd fd(::openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
  if (!fd) {
    contents.error = errno;
    return contents;
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) {
    contents.error = errno;
    return contents;
  }
  contents.regular = S_ISREG(info.st_mode);
  contents.bytes = static_cast<std::uintmax_t>(info.st_size);
  contents.modifiedNs = Nanoseconds(info);
  if (!contents.regular || contents.bytes > maxBytes) return contents;
  contents.data.resize(contents.bytes);
  size_t done = 0;
  while (done < contents.data.size()) {
    const ssize_t got = ::read(fd.get(), contents.data.data() + done, contents.data.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      contents.error = errno;
      contents.data.clear();
      return contents;
    }
    if (got == 0) break;  // shortened while being read
    done += static_cast<size_t>(got);
  }
  contents.data.resize(done);
  return contents;
}

int SafeFile::Replace(int folder, const std::string& name, std::span<const std::uint8_t> data) {
  std::string temporary;
  int error = EEXIST;
  for (int attempt = 0; attempt < kNameAttempts && error == EEXIST; ++attempt) {
    temporary = TemporaryName();
    error = WriteNew(folder, temporary, data);
  }
  if (error != 0) return error;
  // rename never follows a link of the new name: the link itself is replaced.
  if (::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0) {
    error = errno;
    if ((error == EISDIR || error == ENOTEMPTY || error == EEXIST) && MoveAside(folder, name) == 0)
      error = ::renameat(folder, temporary.c_str(), folder, name.c_str()) == 0 ? 0 : errno;
  }
  if (error != 0) ::unlinkat(folder, temporary.c_str(), 0);
  return error;
}

int SafeFile::CreateNew(int folder, const std::string& name, std::span<const std::uint8_t> data) {
  return WriteNew(folder, name, data);
}

bool SafeFile::RemoveRegular(int folder, const std::string& name) {
  return Look(folder, name).regular && ::unlinkat(folder, name.c_str(), 0) == 0;
}

bool SafeFile::IsLeftBehind(const std::string& name) {
  return name.starts_with(kTemporaryPrefix) &&
         !name.starts_with(std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-");
}

int SafeFile::MoveAside(int folder, const std::string& name) {
  for (int n = 1; n <= kMostAsideNames; ++n) {
    const std::string aside = name + ".moved-" + std::to_string(n);
    if (!Look(folder, aside).name.empty()) continue;
    return ::renameat(folder, name.c_str(), folder, aside.c_str()) == 0 ? 0 : errno;
  }
  return EEXIST;
}

}  // namespace engine
