// Responsible for the pictures folder's .cache, where the prepared copies live: a folder of the
// game's own (never a link: whatever else holds its name is moved aside), the short name each
// picture's copy has there whatever the picture's own name, and clearing out what is no longer needed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FileDescriptor.h"

namespace game {

class PictureCache {
 public:
  static constexpr std::string_view kFolderName = ".cache";

  // "0f3a…9c.png": the same for the same picture name, short for any name the file system allows.
  static std::string CopyName(std::string_view pictureName);
  // The .cache folder of the open pictures folder, made when missing; errno in error.
  static engine::UniqueFd Open(int picturesFolder, int& error);
  // Removes the game's own files that no picture of keep (picture names) needs: the copies of
  // pictures gone, copies under the names of before, and temporaries a killed game left. Only
  // regular files go: links, folders and what was moved aside stay.
  static void Forget(int cache, const std::vector<std::string>& keep);
};

}  // namespace game
