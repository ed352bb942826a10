// The engine's resource access points for game code: pictures, sprites and fonts by path
// without extension, answered by the running engine's ResourceCache.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Texture;

namespace Resources {
// Null (with one log line per path) when missing, undecodable or outside the asset folders.
std::shared_ptr<Texture> LoadPicture(std::string_view path);
// An SVG rendered to fit width x height pixels, keeping its aspect.
std::shared_ptr<Texture> LoadPicture(std::string_view path, int width, int height);
// SVG art shown at layoutSize canvas units, rasterised for the screen and kept sharp when the
// window's size or density changes (see ResourceCache::LoadArt).
std::shared_ptr<Texture> LoadArt(std::string_view path, Vec2 layoutSize);
// A picture decoded for the size it is shown at, and followed as that or the density changes
// (see ResourceCache::LoadPictureShownAt).
std::shared_ptr<Texture> LoadPictureShownAt(std::string_view path, Vec2 layoutSize);
// The picture's GPU copy made for the size it is shown at (see ResourceCache::ShowPictureAt).
void ShowPictureAt(const std::shared_ptr<Texture>& picture, Vec2 layoutSize);
// The whole picture as a sprite; a sprite without texture when the picture is missing.
Sprite LoadSprite(std::string_view path);
TTF_Font* LoadFont(int pointSize, bool bold = false);
}  // namespace Resources

}  // namespace engine
