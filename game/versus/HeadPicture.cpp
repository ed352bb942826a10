#include "game/versus/HeadPicture.h"

#include "engine/platform/Platform.h"
#include "engine/render/Resources.h"

namespace game {

std::string HeadName(int number) { return "head" + std::to_string(number); }

std::string HeadPath(std::string_view icon) { return "heads/" + std::string(icon); }

engine::Sprite HeadPicture(std::string_view icon) {
  const std::string path = HeadPath(icon);
  // Asked for too early, the missing file would be remembered as missing.
  if (!engine::Platform::AssetReady(path)) return {};
  return engine::Resources::LoadSprite(path);
}

}  // namespace game
