// The engine's resource access points for game code: pictures, sprites and fonts by path
// without extension, answered by the running engine's ResourceCache.
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Texture;

namespace Resources {
// Null (with one log line per path) when missing, undecodable or outside the asset folders.
std::shared_ptr<Texture> LoadPicture(std::string_view path);
// An SVG rendered to fit width x height pixels, keeping its aspect.
std::shared_ptr<Texture> LoadPicture(std::string_view path, int width, int height);
// The whole picture as a sprite; a sprite without texture when the picture is missing.
Sprite LoadSprite(std::string_view path);
TTF_Font* LoadFont(int pointSize, bool bold = false);
}  // namespace Resources

}  // namespace engine
