// Responsible for the files the game keeps in a folder that the player (or anything else) may
// change under it: nothing is followed through a link, a file is written under a unique new name
// and renamed into place, what blocks a name is moved aside instead of being written through, and
// a file is read only from the regular file that was opened, so a FIFO or device never blocks.
// The folder is opened with OpenFolder, its entries looked at with FolderEntries (engine/core).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/FileDescriptor.h"

namespace engine {

class SafeFile {
 public:
  struct Contents {
    int error = 0;         // errno, 0 when read
    bool regular = false;  // false: a link, FIFO, device or folder, never read
    std::uintmax_t bytes = 0;
    std::int64_t modifiedNs = 0;
    std::vector<std::uint8_t> data;  // empty when over the limit
  };

  // The folder called name inside `in`, never through a link: made when missing, and whatever
  // else has the name (a file, a link) is moved aside first.
  static UniqueFd OpenOwnFolder(int in, const std::string& name, int& error);

  // The regular file name (a path relative to folder, or absolute) read whole, opened without
  // following a final link and without waiting on a FIFO; nothing is read beyond maxBytes.
  static Contents Read(int folder, const std::string& name, std::uintmax_t maxBytes);

  // Writes data to a new temporary in folder and renames it to name: a link of that name is
  // replaced, never written through, and a folder of that name is moved aside. errno or 0.
  static int Replace(int folder, const std::string& name, std::span<const std::uint8_t> data);
  // Writes data as name only when nothing has that name (EEXIST then). errno or 0.
  static int CreateNew(int folder, const std::string& name, std::span<const std::uint8_t> data);
  // Whether name is a temporary that Replace made in another run (one killed before it had
  // renamed it): this run's own may still be being written.
  static bool IsLeftBehind(const std::string& name);
};

}  // namespace engine
