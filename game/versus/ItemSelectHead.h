// One choice of the profile panel's head grid: shows its picture, carries the mark while it is
// the stored choice, and stores itself as the choice when pressed.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class PolygonImage;
}  // namespace engine

namespace game {

class ItemSelectHead final : public engine::Component {
 public:
  // Layout.
  std::string headImgName;  // such as "head1"
  engine::Ref<engine::PolygonImage> imgHead;
  engine::Ref<engine::GameObject> imgTrue;

  void OnClickHead();

 protected:
  void Update() override;

 private:
  bool headShown_ = false;  // the picture may arrive after the panel opens
};

}  // namespace game
