#include "game/versus/HeadPicture.h"

#include <string>

#include "engine/platform/Platform.h"
#include "engine/render/Resources.h"

namespace game {

std::string HeadPath(std::string_view icon) { return "heads/" + std::string(icon); }

engine::Sprite HeadPicture(std::string_view icon) {
  const std::string path = HeadPath(icon);
  // Asked for too early, the missing file would be remembered as missing.
  if (!engine::Platform::AssetReady(path)) return {};
  return engine::Resources::LoadSprite(path);
}

engine::Color HeadTint(bool takenOver) {
  return takenOver ? engine::Color{0.55f, 0.58f, 0.62f, 1} : engine::Color::White();
}

}  // namespace game
