/*
 * Walks from a base folder down to the cache folder one name at a time, opening each step relative
 * to the descriptor of the one before. The last descriptor is kept, and opening, replacing and
 * cleaning up entries all work relative to it, not by looking up the full path again; in those
 * calls path_ only words the error messages. Names given by callers are checked to be a single
 * step before they are used.
 */
#include "engine/core/CacheFolder.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "engine/core/FolderEntries.h"
#include "engine/core/OpenFolder.h"
#include "engine/core/RegularFile.h"
#include "engine/core/ReplaceFile.h"
#include "engine/core/TemporaryName.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ErrnoText(int error) { return std::system_category().message(error); }

// Accepts only a name that stays directly inside its folder: "a/b" would reach below it and ".."
// above it.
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
  // The result in ec is not examined, because a base that could not be made shows up as a failure
  // to open it just below.
  fs::create_directories(base, ec);
  int cause = 0;
  UniqueFd folder = OpenFolder(base, cause);
  if (!folder) {
    error = "cannot open " + base.string() + ": " + ErrnoText(cause);
    return nullptr;
  }
  fs::path path = base;
  for (const fs::path& part : relative) {
    const std::string name = part.string();
    path /= part;
    // A trailing slash is refused too: "art/" iterates as "art" and then an empty name.
    if (!IsPlainName(name)) {
      error = path.string() + " is no plain folder name";
      return nullptr;
    }
    // EEXIST is no failure here, as an earlier run may have made the folder; opening it next
    // settles whether it can be used.
    if (::mkdirat(folder.get(), name.c_str(), 0777) != 0 && errno != EEXIST) {
      error = "cannot create " + path.string() + ": " + ErrnoText(errno);
      return nullptr;
    }
    UniqueFd next = OpenFolderBelow(folder.get(), name, cause);
    if (!next) {
      // Looked at only after the open has failed, to choose the message.
      const bool link = LookAt(folder.get(), name).link;
      error = link ? path.string() + " is a link, which a cache never follows"
                   : "cannot open " + path.string() + ": " + ErrnoText(cause);
      return nullptr;
    }
    // For "a/b", b is then created and opened relative to a.
    folder = std::move(next);
  }
  return std::shared_ptr<CacheFolder>(new CacheFolder(std::move(folder), std::move(path)));
}

std::optional<CacheFolder::Entry> CacheFolder::OpenEntry(const std::string& name) const {
  if (!IsPlainName(name)) return std::nullopt;
  OpenedFile opened = OpenRegularFile(fd_.get(), name);
  if (!opened.fd) return std::nullopt;
  return Entry{std::move(opened.fd), static_cast<size_t>(opened.entry.bytes)};
}

std::string CacheFolder::Replace(const std::string& name, std::span<const std::string_view> parts) const {
  if (!IsPlainName(name)) return "\"" + name + "\" is no plain file name";
  const FileWrite write = ReplaceFile(fd_.get(), name, parts);
  switch (write.failed) {
    case FileWrite::Step::Done:
      return {};
    case FileWrite::Step::Creating:
      return "cannot create a temporary in " + path_.string() + ": " + ErrnoText(write.error);
    case FileWrite::Step::Writing:
      return "cannot write " + (path_ / write.temporary).string() + ": " + ErrnoText(write.error);
    case FileWrite::Step::Renaming:
      return "cannot rename " + write.temporary + " to " + name + " in " + path_.string() + ": " +
             ErrnoText(write.error);
  }
  return {};
}

void CacheFolder::RemoveStaleTemporaries() const {
  // Only names are listed: the folder holds many entries, and only a temporary's is looked at.
  int error = 0;
  for (const std::string& name : FolderNames(fd_.get(), error))
    if (IsTemporaryName(name)) RemoveRegular(fd_.get(), name);
}

}  // namespace engine
