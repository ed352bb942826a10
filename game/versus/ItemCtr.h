// One row of the versus result panel, filled once from a participant's record: head, name,
// pieces over the whole match, matches won and the gold of its rank; the player's row stands out,
// and a seat a robot took over wears the robot badge.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class PolygonImage;
class Text;
}  // namespace engine

namespace game {

class PlayerData;

class ItemCtr final : public engine::Component {
 public:
  // Layout.
  engine::Sprite p_chooiced;  // the row's background when it is the player's
  engine::Ref<engine::Image> background;
  engine::Ref<engine::PolygonImage> ivHeader;
  engine::Ref<engine::Image> ivRobot;
  engine::Ref<engine::Text> tvName;
  engine::Ref<engine::Text> tvFragment;
  engine::Ref<engine::Text> tvBonus;
  engine::Ref<engine::Text> tvFirst;

  void ConfigPlayerData(const PlayerData& player, int bonos);
};

}  // namespace game
