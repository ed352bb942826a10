#include "game/solo/AutoPlayer.h"

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/app/SceneNames.h"

namespace game {

AutoHand::Turn AutoPlayer::NextTurn() {
  if (const engine::Button* button = ButtonToPress()) return Turn::TapOn(*button->gameObject());
  return Turn::PlayPiece();
}

engine::Button* AutoPlayer::ButtonToPress() {
  const bool home = engine::Scenes::Active() == kHomeScene;
  // Until the level-complete panel offers its next button the HUD opens the next level by itself.
  const engine::GameObject* root =
      engine::GameObject::Find(home ? std::string(kHomeUI) : std::string(kUI) + "/" + std::string(kPanelComplete));
  return ButtonOrCoverClose(root, home ? kHomePlayButton : kCompleteNextButton);
}

}  // namespace game
