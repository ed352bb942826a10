#include "engine/core/ReplaceFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/FileDescriptor.h"
#include "engine/core/FolderEntries.h"
#include "engine/core/TemporaryName.h"

namespace engine {
namespace {

constexpr int kNameAttempts = 16;

FileWrite Failed(FileWrite::Step step, int error) {
  FileWrite write;
  write.failed = step;
  write.error = error;
  return write;
}

int Rename(int folder, const std::string& from, const std::string& to) {
  return ::renameat(folder, from.c_str(), folder, to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

FileWrite WriteNewFile(int folder, const std::string& name, std::span<const std::string_view> parts) {
  // Exclusive and never through a link: a file or link planted under that name makes this fail.
  UniqueFd out{::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644)};
  if (!out) return Failed(FileWrite::Step::Creating, errno);
  int error = 0;
  for (const std::string_view part : parts)
    if (!WriteAll(out.get(), part)) {
      error = errno;
      break;
    }
  // close reports a write that failed late.
  if (!out.Close() && error == 0) error = errno;
  if (error == 0) return {};
  ::unlinkat(folder, name.c_str(), 0);
  return Failed(FileWrite::Step::Writing, error);
}

FileWrite ReplaceFile(int folder, const std::string& name, std::span<const std::string_view> parts, InTheWay inTheWay) {
  FileWrite write = Failed(FileWrite::Step::Creating, EEXIST);
  std::string temporary;
  for (int attempt = 0; attempt < kNameAttempts && write.failed == FileWrite::Step::Creating && write.error == EEXIST;
       ++attempt) {
    temporary = TemporaryName(name);
    write = WriteNewFile(folder, temporary, parts);
  }
  write.temporary = temporary;
  if (!write) return write;
  // rename never follows a link of the new name: the link itself is replaced.
  int error = Rename(folder, temporary, name);
  if ((error == EISDIR || error == ENOTEMPTY || error == EEXIST) && inTheWay == InTheWay::MoveAside &&
      MoveAside(folder, name) == 0)
    error = Rename(folder, temporary, name);
  if (error == 0) return write;
  ::unlinkat(folder, temporary.c_str(), 0);
  write.failed = FileWrite::Step::Renaming;
  write.error = error;
  return write;
}

}  // namespace engine
