// Reading a small file that a player or a tool may have put in the data folder: only a regular
// file is read, only up to a size limit, and opening never blocks (a FIFO or a device is refused).
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

struct FileReadResult {
  enum class Status {
    Read,        // text holds the whole file
    Missing,     // nothing at the path (a dangling link included)
    NotRegular,  // a folder, FIFO, device or socket: never read
    TooLarge,    // more than the limit
    Unreadable,  // there, but opening or reading it failed (permissions, an I/O error)
  };
  Status status = Status::Missing;
  std::string text;
  std::string reason;  // why it was not read, for a log line
};

// What a path that is no regular file is, for a message: "a folder", "a FIFO", "a device"...
const char* DescribeFileKind(unsigned mode);

// Settings and configuration files are a few kilobytes; a megabyte leaves ample room.
inline constexpr std::size_t kSmallFileLimit = 1024 * 1024;

// Follows symbolic links (a player may keep the file elsewhere), reads at most limit bytes.
FileReadResult ReadSmallFile(const std::filesystem::path& path, std::size_t limit = kSmallFileLimit);

}  // namespace engine
