// Opening a folder as a descriptor that the files in it are then reached through, so that a folder
// renamed or swapped for a link meanwhile cannot send a later step elsewhere.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/FileDescriptor.h"

namespace engine {

// The folder at path, following links (the player may keep a base folder anywhere); errno in error.
UniqueFd OpenFolder(const std::filesystem::path& path, int& error);
// The folder called name inside `in`, never through a link (ELOOP then); errno in error.
UniqueFd OpenFolderBelow(int in, const std::string& name, int& error);

}  // namespace engine
