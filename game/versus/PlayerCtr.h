// One status row of the versus scene: a participant's head picture and name, the crown on the
// leader, the robot badge on a seat a robot took over, two round marks and eight piece marks,
// redrawn from the standings every frame.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class PolygonImage;
class Text;
}  // namespace engine

namespace game {

class PlayerCtr final : public engine::Component {
 public:
  // Layout.
  engine::Sprite cpNormal;
  engine::Sprite cpChecked;
  engine::Sprite stepNormal;
  engine::Sprite stepGreen;   // a reached piece mark on the player's row
  engine::Sprite stepYellow;  // a reached piece mark on a robot's row
  engine::Ref<engine::Image> ivKing;
  engine::Ref<engine::Image> ivRobot;
  engine::Ref<engine::PolygonImage> ivHeader;
  engine::Ref<engine::Text> tvName;
  engine::Ref<engine::Image> ivCPOne;
  engine::Ref<engine::Image> ivCPTwo;
  std::array<engine::Ref<engine::Image>, 8> ivStep;  // ivStep1 to ivStep8, in order

  void setupWithType(int type);
  void RefreshUI();
  int participantType() const { return type; }

 protected:
  void Start() override { RefreshUI(); }
  void Update() override { RefreshUI(); }

 private:
  int type = 0;
  // The head picture is loaded again only when the participant's icon changes.
  std::string shownIcon_;
};

}  // namespace game
