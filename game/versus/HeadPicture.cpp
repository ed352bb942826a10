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

}  // namespace game
