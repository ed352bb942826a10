/*
 * Free functions that forward to the ResourceCache service of the current engine, so callers need
 * no reference to it. They keep no state: caching, logging and failure handling happen in that
 * service, and Engine::Get must be usable when they are called.
 */
#include "engine/render/Resources.h"

#include "engine/core/Engine.h"
#include "engine/render/ResourceCache.h"

namespace engine::Resources {

std::shared_ptr<Texture> LoadPicture(std::string_view path) {
  return Engine::Get().Service<ResourceCache>().LoadPicture(path);
}

std::shared_ptr<Texture> LoadArt(std::string_view path, Vec2 layoutSize) {
  return Engine::Get().Service<ResourceCache>().LoadArt(path, layoutSize);
}

std::shared_ptr<Texture> LoadPicture(std::string_view path, int width, int height) {
  return Engine::Get().Service<ResourceCache>().LoadPicture(path, width, height);
}

std::shared_ptr<Texture> LoadPictureShownAt(std::string_view path, Vec2 layoutSize) {
  return Engine::Get().Service<ResourceCache>().LoadPictureShownAt(path, layoutSize);
}

void ShowPictureAt(const std::shared_ptr<Texture>& picture, Vec2 layoutSize) {
  Engine::Get().Service<ResourceCache>().ShowPictureAt(picture, layoutSize);
}

// Loads by path alone, without a layout size, so the sprite is made from the picture at its file's
// own size.
Sprite LoadSprite(std::string_view path) { return Sprite::Full(LoadPicture(path)); }

TTF_Font* LoadFont(int pointSize, bool bold) {
  return Engine::Get().Service<ResourceCache>().LoadFont(pointSize, bold);
}

}  // namespace engine::Resources
