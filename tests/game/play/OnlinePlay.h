// The online play tests' fixture: the real scenes with a profile of "Ann", a race server set,
// and frames at the pace of the wall clock while a server is involved.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "game/app/AppUtil.h"
#include "game/app/SceneNames.h"
#include "game/scenes/GameFlags.h"
#include "game/scenes/Scenes.h"
#include "game/versus/PanelSearchPKCtr.h"

namespace game::play {

inline engine::testing::Harness::Options GameOptions() {
  engine::testing::Harness::Options options;
  options.seed = 7;
  options.registerScenes = RegisterScenes;
  return options;
}

inline bool InMatch() { return engine::Scenes::Active() == kRobotScene; }

inline engine::GameObject* ShownResult() {
  engine::GameObject* result =
      InMatch() ? engine::GameObject::Find(std::string(kUI) + "/" + std::string(kPanelResult)) : nullptr;
  return result && result->activeInHierarchy() ? result : nullptr;
}

class OnlineVersusTest : public ::testing::Test {
 protected:
  OnlineVersusTest() : harness(GameOptions()) {
    engine::Prefs::SetString(AppUtil::UserName, "Ann");
    engine::Prefs::SetString(AppUtil::UserHead, "head3");
    engine::Prefs::SetInt(AppUtil::GUIDE, 1);
  }
  // With the versus autoplayer, or with none for a test that plays by itself.
  void Start(const std::string& server, bool autoplay = true) {
    engine::Prefs::SetString(AppUtil::VersusServer, server);
    if (autoplay) StartAutoPlayer({std::string(kAutoplayVersusFlag)});
    harness.LoadScene(std::string(kFirstScene));
  }
  // Frames at the pace of the wall clock, as a player's window runs, while a server is involved.
  bool RealTimeUntil(const std::function<bool()>& done, double maxSeconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    while (std::chrono::steady_clock::now() < until) {
      harness.Frame();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    return false;
  }
  static std::string Caption() {
    const PanelSearchPKCtr* panel = engine::Engine::Get().world().FindObjectOfType<PanelSearchPKCtr>();
    return panel && panel->tvCaption ? panel->tvCaption->text() : std::string();
  }
  engine::testing::Harness harness;
};

}  // namespace game::play
