#include "engine/core/CacheFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "engine/core/TemporaryName.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kNameAttempts = 16;

std::string ErrnoText(int error) { return std::system_category().message(error); }

bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

std::shared_ptr<CacheFolder> CacheFolder::Open(const fs::path& base, const fs::path& relative, std::string& error) {
  if (base.empty() || relative.empty() || relative.is_absolute()) {
    error = "no folder to keep it in";
    return nullptr;
  }
  std::error_code ec;
  fs::create_directories(base, ec);
  UniqueFd folder{::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (!folder) {
    error = "cannot open " + base.string() + ": " + ErrnoText(errno);
    return nullptr;
  }
  fs::path path = base;
  for (const fs::path& part : relative) {
    const std::string name = part.string();
    path /= part;
    if (!IsPlainName(name)) {
      error = path.string() + " is no plain folder name";
      return nullptr;
    }
    if (::mkdirat(folder.get(), name.c_str(), 0777) != 0 && errno != EEXIST) {
      error = "cannot create " + path.string() + ": " + ErrnoText(errno);
      return nullptr;
    }
    UniqueFd next{::openat(folder.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
    if (!next) {
      const int cause = errno;
      struct stat info {};
      const bool link = ::fstatat(folder.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode);
      error = link ? path.string() + " is a link, which a cache never follows"
                   : "cannot open " + path.string() + ": " + ErrnoText(cause);
      return nullptr;
    }
    folder = std::move(next);
  }
  return std::shared_ptr<CacheFolder>(new CacheFolder(std::move(folder), std::move(path)));
}

std::optional<CacheFolder::Entry> CacheFolder::OpenEntry(const std::string& name) const {
  if (!IsPlainName(name)) return std::nullopt;
  UniqueFd in{::openat(fd_.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  struct stat info {};
  if (!in || ::fstat(in.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return Entry{std::move(in), static_cast<size_t>(info.st_size)};
}

std::string CacheFolder::Replace(const std::string& name, std::span<const std::string_view> parts) const {
  if (!IsPlainName(name)) return "\"" + name + "\" is no plain file name";
  std::string temporary;
  UniqueFd out;
  for (int attempt = 0; attempt < kNameAttempts && !out; ++attempt) {
    temporary = TemporaryName(name);
    // Exclusive and never through a link: a file or link planted under that name makes this fail.
    out = UniqueFd{::openat(fd_.get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644)};
    if (!out && errno != EEXIST) break;
  }
  if (!out) return "cannot create a temporary in " + path_.string() + ": " + ErrnoText(errno);
  std::string error;
  for (const std::string_view part : parts)
    if (!WriteAll(out.get(), part)) {
      error = "cannot write " + (path_ / temporary).string() + ": " + ErrnoText(errno);
      break;
    }
  if (!out.Close() && error.empty()) error = "cannot write " + (path_ / temporary).string() + ": " + ErrnoText(errno);
  if (error.empty() && ::renameat(fd_.get(), temporary.c_str(), fd_.get(), name.c_str()) != 0)
    error = "cannot rename " + temporary + " to " + name + " in " + path_.string() + ": " + ErrnoText(errno);
  if (!error.empty()) ::unlinkat(fd_.get(), temporary.c_str(), 0);
  return error;
}

void CacheFolder::RemoveStaleTemporaries() const {
  // A descriptor of its own for the listing, which closedir closes.
  const int listing = ::openat(fd_.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;
  DIR* dir = ::fdopendir(listing);
  if (!dir) {
    ::close(listing);
    return;
  }
  while (const dirent* item = ::readdir(dir)) {
    struct stat info {};
    if (IsTemporaryName(item->d_name) && ::fstatat(fd_.get(), item->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(info.st_mode))
      ::unlinkat(fd_.get(), item->d_name, 0);
  }
  ::closedir(dir);
}

}  // namespace engine
