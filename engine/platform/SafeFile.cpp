/*
 * Opens, reads and writes entries by name relative to an already open folder descriptor, and
 * reports failures as errno values rather than exceptions. Opening a folder is try first, repair
 * on failure, then open again. Reading takes the size noted at opening as its upper limit, while
 * both ways of writing pass the bytes as a single part to the core helpers.
 */
#include "engine/platform/SafeFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "engine/core/FolderEntries.h"
#include "engine/core/OpenFolder.h"
#include "engine/core/RegularFile.h"
#include "engine/core/ReplaceFile.h"
#include "engine/core/TemporaryName.h"

namespace engine {
namespace {

// How earlier versions named their temporaries; none is made any more, so all are left behind.
constexpr std::string_view kEarlierTemporaryPrefix = ".new-";

std::string_view Text(std::span<const std::uint8_t> data) {
  return {reinterpret_cast<const char*>(data.data()), data.size()};
}

}  // namespace

UniqueFd SafeFile::OpenOwnFolder(int in, const std::string& name, int& error) {
  UniqueFd fd = OpenFolderBelow(in, name, error);
  if (fd) return fd;
  // ENOTDIR for a file, ELOOP for a link: either is moved aside, as nothing of the game's is lost.
  if (error == ENOTDIR || error == ELOOP) {
    error = MoveAside(in, name);
    if (error != 0) return {};
  } else if (error != ENOENT) {
    return {};
  }
  // EEXIST is no failure: something else may have made the name since the first attempt. The open
  // below still decides whether it is a usable folder.
  if (::mkdirat(in, name.c_str(), 0755) != 0 && errno != EEXIST) {
    error = errno;
    return {};
  }
  return OpenFolderBelow(in, name, error);
}

SafeFile::Contents SafeFile::Read(int folder, const std::string& name, std::uintmax_t maxBytes) {
  Contents contents;
  const OpenedFile opened = OpenRegularFile(folder, name);
  contents.error = opened.error;
  contents.regular = opened.entry.regular;
  contents.bytes = opened.entry.bytes;
  contents.modifiedNs = opened.entry.modifiedNs;
  // Over the limit, the size and time are still filled in but data stays empty, so callers must
  // compare bytes with maxBytes to tell this from an empty file.
  if (!opened.fd || contents.bytes > maxBytes) return contents;
  contents.data.resize(contents.bytes);
  size_t done = 0;
  while (done < contents.data.size()) {
    const ssize_t got = ::read(opened.fd.get(), contents.data.data() + done, contents.data.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      contents.error = errno;
      contents.data.clear();
      return contents;
    }
    if (got == 0) break;  // shortened while being read
    done += static_cast<size_t>(got);
  }
  // After an early end, data is shorter than bytes, which keeps the size seen at opening: 100
  // expected and 60 read leaves 60.
  contents.data.resize(done);
  return contents;
}

int SafeFile::Replace(int folder, const std::string& name, std::span<const std::uint8_t> data) {
  const std::string_view parts[] = {Text(data)};
  return ReplaceFile(folder, name, parts, InTheWay::MoveAside).error;
}

int SafeFile::CreateNew(int folder, const std::string& name, std::span<const std::uint8_t> data) {
  const std::string_view parts[] = {Text(data)};
  return WriteNewFile(folder, name, parts).error;
}

bool SafeFile::IsLeftBehind(const std::string& name) {
  return IsLeftBehindTemporary(name) || name.starts_with(kEarlierTemporaryPrefix);
}

}  // namespace engine
