// One slot of the matchmaking panel: the participant's name and head once found, or "...." and
// a turning spinner while the search goes on.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class PolygonImage;
class Text;
}  // namespace engine

namespace game {

class ItemSearchHead final : public engine::Component {
 public:
  // Layout.
  engine::Ref<engine::Text> tvName;
  engine::Ref<engine::PolygonImage> imgHead;
  engine::Ref<engine::GameObject> imgLoad;

  // Empty while searching.
  std::string sName;
  std::string sHead;

  static constexpr std::string_view kSearchingName = "....";
  static constexpr float kSpinnerDegreesPerSecond = -60;  // clockwise on screen

 protected:
  void Update() override;

 private:
  std::string shownHead_;
};

}  // namespace game
