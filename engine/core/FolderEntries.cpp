/*
 * Lists, looks up, removes and renames entries by name relative to an open folder descriptor,
 * which stays the caller's. LookAt is what the rest builds on: ListFolder describes each name from
 * FolderNames with it, RemoveRegular checks the kind, and MoveAside finds a free name. An empty
 * name in its result stands for no entry.
 */
#include "engine/core/FolderEntries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine {
namespace {

constexpr int kMostAsideNames = 1000;

}  // namespace

std::vector<std::string> FolderNames(int folder, int& error) {
  std::vector<std::string> names;
  // fdopendir takes the descriptor over; a second one on the same folder keeps the caller's.
  const int copy = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* dir = copy >= 0 ? ::fdopendir(copy) : nullptr;
  if (!dir) {
    error = errno;
    if (copy >= 0) ::close(copy);
    return names;
  }
  ::rewinddir(dir);
  error = 0;
  for (;;) {
    // readdir returns null both at the end and on failure, and leaves errno alone at the end, so
    // clearing it first tells the two apart.
    errno = 0;
    const dirent* entry = ::readdir(dir);
    if (!entry) {
      error = errno;
      break;
    }
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(std::move(name));
  }
  ::closedir(dir);
  return names;
}

std::vector<FolderEntry> ListFolder(int folder, int& error) {
  std::vector<FolderEntry> entries;
  for (const std::string& name : FolderNames(folder, error)) {
    FolderEntry entry = LookAt(folder, name);
    if (!entry.name.empty()) entries.push_back(std::move(entry));  // gone since it was listed
  }
  return entries;
}

FolderEntry EntryOf(const std::string& name, const struct stat& info) {
  return {name,
          S_ISREG(info.st_mode),
          S_ISDIR(info.st_mode),
          S_ISLNK(info.st_mode),
          static_cast<std::uintmax_t>(info.st_size),
          static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

FolderEntry LookAt(int folder, const std::string& name) {
  struct stat info {};
  // Any failure counts as no entry, not just a missing name.
  if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return {};
  return EntryOf(name, info);
}

bool RemoveRegular(int folder, const std::string& name) {
  return LookAt(folder, name).regular && ::unlinkat(folder, name.c_str(), 0) == 0;
}

// With "a.moved-1" taken, "a" becomes "a.moved-2"; a missing "a" gives ENOENT from the rename.
int MoveAside(int folder, const std::string& name) {
  for (int n = 1; n <= kMostAsideNames; ++n) {
    const std::string aside = name + ".moved-" + std::to_string(n);
    if (!LookAt(folder, aside).name.empty()) continue;
    return ::renameat(folder, name.c_str(), folder, aside.c_str()) == 0 ? 0 : errno;
  }
  return EEXIST;
}

}  // namespace engine
