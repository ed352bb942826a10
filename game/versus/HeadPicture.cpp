#include "game/versus/HeadPicture.h"

#include <string>

#include "engine/render/Resources.h"

namespace game {

engine::Sprite HeadPicture(std::string_view icon) {
  return engine::Resources::LoadSprite("heads/" + std::string(icon));
}

}  // namespace game
