// The check every picture the board shows must pass: at twice the board's size and legible by the
// game's own measure (flat cells, look-alike cells), with failures naming the picture and the cells.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace game::art {

// Checks (with gtest expectations naming `path`) that the picture is at twice the board's size
// and passes the measure.
void ExpectLegible(const std::shared_ptr<engine::Texture>& picture, const std::string& path);

}  // namespace game::art
