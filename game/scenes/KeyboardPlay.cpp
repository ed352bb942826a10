/*
 * Creates a separate root object for keyboard focus and ties a key to the settings controller.
 */
#include "game/scenes/KeyboardPlay.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/FocusNavigator.h"
#include "game/app/AppUtil.h"
#include "game/home/SettingCtr.h"

namespace game {

engine::GameObject* PlaceKeyboardPlay(engine::GameObject* settingPanel) {
  engine::GameObject* root = engine::GameObject::Create(std::string(kKeyboardFocus));
  root->AddComponent<engine::SortingLayer>()->layer = kKeyboardFocusLayer;
  auto* navigator = root->AddComponent<engine::FocusNavigator>();
  // Read once, when the scene is built.
  navigator->ringBreathes = !AppUtil::ReduceMotion();
  // Without a panel, or with one lacking SettingCtr, the navigator still works and only the M key
  // is left out.
  if (SettingCtr* settings = settingPanel ? settingPanel->GetComponent<SettingCtr>() : nullptr) {
    // The Ref is tested at each key press, so the shortcut does nothing once the controller is
    // gone.
    const engine::Ref<SettingCtr> switches = settings;
    navigator->AddShortcut(SDLK_m, false, [switches] {
      if (switches) switches->OnAudioClick();
    });
  }
  return root;
}

}  // namespace game
