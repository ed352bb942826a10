// Responsible for what the game remembers of each of the player's pictures between starts, in
// the cache's index file: the file's size and time when it was last looked at, whether it was
// taken (and hard to tell apart) or refused and why. An unchanged folder is then known from its
// listing alone, never decoded again, and a refused file is said once.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "game/core/PictureFile.h"

namespace game {

class PictureIndex {
 public:
  static constexpr std::string_view kFileName = "index";

  struct Entry {
    std::uintmax_t bytes = 0;
    std::int64_t modifiedNs = 0;
    PictureFile::Problem problem = PictureFile::Problem::None;
    bool hardToTell = false;
  };
  using Entries = std::map<std::string, Entry>;  // by picture name

  // The index in the open cache folder; empty when missing, unreadable or of another version
  // (every picture is then looked at again).
  static Entries Load(int cache);
  // Replaces the index; errno or 0.
  static int Save(int cache, const Entries& entries);

  // The text of the file, and back; lines that do not read are dropped.
  static std::string Write(const Entries& entries);
  static Entries Read(std::string_view text);
};

}  // namespace game
