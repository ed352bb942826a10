// The player-profile panel: the name input, the chosen head shown large, and the way on to
// matchmaking once a name that is not blank and a head picture are stored.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class InputField;
class PolygonImage;
}  // namespace engine

namespace game {

class PanelEnterName final : public engine::Component {
 public:
  // Layout.
  engine::Ref<engine::PolygonImage> imgHead;
  engine::Ref<engine::InputField> inputName;  // its end of editing calls OnEndInputName
  engine::Ref<engine::GameObject> panelSearchPK;

  static constexpr std::string_view kDefaultHead = "head1";

  void OnEndInputName();
  void OnClickContinue();
  void OnClickClose();

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  std::string shownHead_;
};

}  // namespace game
