/*
 * Builds head names from numbers and loads the matching sprites from the heads folder.
 */
#include "game/versus/HeadPicture.h"

#include "engine/render/Resources.h"

namespace game {

std::string HeadName(int number) { return "head" + std::to_string(number); }

engine::Sprite HeadPicture(std::string_view icon) {
  return engine::Resources::LoadSprite("heads/" + std::string(icon));
}

}  // namespace game
