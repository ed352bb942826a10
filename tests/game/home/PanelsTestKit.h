// A small scene holding the settings and rate panels hidden under a "UI" root, with the real
// music and effects, for playing the panels through pointer input.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/Harness.h"
#include "game/scenes/AppServices.h"
#include "game/scenes/RatePanel.h"
#include "game/scenes/SettingPanel.h"

namespace game::testing {

inline constexpr const char* kPanelsScene = "Panels";

inline engine::testing::Harness::Options PanelsOptions(std::optional<std::filesystem::path> dataDir = {}) {
  engine::testing::Harness::Options options;
  options.dataDir = std::move(dataDir);
  options.registerScenes = [](engine::SceneManager& scenes) {
    scenes.Register(kPanelsScene, [] {
      PlaceAppServices();
      engine::GameObject* ui = engine::GameObject::Create("UI");
      BuildSettingPanel(ui);
      BuildRatePanel(ui);
    });
  };
  return options;
}

// Opens a panel from inside a frame's updates, the way a screen's own code would.
class PanelOpener : public engine::Component {
 public:
  engine::Ref<engine::GameObject> panel;

 protected:
  void Update() override {
    if (panel) panel->SetActive(true);
    panel.reset();
  }
};

inline void OpenDuringNextFrame(engine::testing::Harness& harness, engine::GameObject* panel) {
  engine::GameObject* holder = engine::GameObject::Create("Opener");
  holder->AddComponent<PanelOpener>()->panel = panel;
  harness.Frame();  // the opener starts and opens the panel in its first update
}

}  // namespace game::testing
