// A versus match for the play tests: the standings filled as matchmaking fills them, the versus
// scene opened, a probe in place of the result panel's controller, and the player's hands.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/testing/Harness.h"
#include "game/versus/PlayerData.h"
#include "game/versus/VersusResultHooks.h"
#include "tests/game/play/SoloBot.h"

namespace engine {
class GameObject;
}

namespace game {

class GameCountCtr;
class RobotMainCtr;

// Remembers what the HUD asked of the result panel.
class ResultProbe final : public engine::Component, public VersusResultHooks {
 public:
  void ConfigStatus(bool won) override { configured.push_back(won); }
  void ShowAnim(bool won) override { animated.push_back(won); }
  std::vector<bool> configured;
  std::vector<bool> animated;
};

struct Progress {
  int level = 1;
  int step = 0;
};

class VersusMatch : public ::testing::Test {
 protected:
  VersusMatch();

  // Player, robot 1 and robot 2 in that order, then "RobotScene" loaded and started.
  void StartMatch(Progress robot1 = {}, Progress robot2 = {}, Progress me = {});

  static GameCountCtr& standings();
  static std::shared_ptr<PlayerData> Me();
  static std::vector<int> RankedTypes();
  RobotMainCtr* race() const;
  engine::GameObject* Row(std::string_view name) const;
  float FlashAlpha() const;
  // Drags the first `count` pieces of the tray to their own places.
  void PlacePieces(int count);

  engine::testing::Harness harness;
  SoloBot bot;
  bool probeResult = true;  // false: the real result panel runs
  ResultProbe* result = nullptr;
};

}  // namespace game
