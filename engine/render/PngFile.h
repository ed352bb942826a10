// Saving a picture as a PNG file: encoded in memory first, then written in one checked, atomic
// step, so that a full disk gives an error and no partial file.
#pragma once

#include <filesystem>
#include <string>

struct SDL_Surface;

namespace engine {

// The file's folder must exist. The file is new or a regular file (through links, as the write
// goes): a FIFO, a device or anything else there is left alone and is an error. Returns an error
// message, empty on success.
std::string SavePng(SDL_Surface* picture, const std::filesystem::path& file);

}  // namespace engine
