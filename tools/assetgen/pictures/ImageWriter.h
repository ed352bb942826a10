// Writes a finished canvas to a picture file through SDL_image: JPEG for the level and pack
// pictures, PNG for the head pictures and the pack covers.
#pragma once

#include <filesystem>

#include "tools/assetgen/pictures/Canvas.h"

namespace assetgen::pictures {

// False, after a message on stderr, when the file cannot be written.
bool WriteJpg(const Canvas& canvas, const std::filesystem::path& file, int quality);
bool WritePng(const Canvas& canvas, const std::filesystem::path& file);

}  // namespace assetgen::pictures
