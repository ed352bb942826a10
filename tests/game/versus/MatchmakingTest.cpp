// Matchmaking over many searches: the second robot's name is always drawn apart from the
// first's, heads and win counts stay in their ranges, and each search starts from the player alone.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/Harness.h"
#include "game/app/AppUtil.h"
#include "game/scenes/MatchPanel.h"
#include "game/versus/GameCountCtr.h"
#include "game/versus/PanelSearchPKCtr.h"

namespace game {
namespace {

TEST(MatchmakingTest, FiveHundredSearchesNeverGiveBothRobotsOneName) {
  engine::testing::Harness::Options options;
  options.registerScenes = [](engine::SceneManager& scenes) {
    scenes.Register("Match", [] { BuildMatchPanel(nullptr); });
  };
  engine::testing::Harness harness(options);
  harness.LoadScene("Match");
  engine::Prefs::SetString(AppUtil::UserName, "Ada");
  engine::GameObject* panel = harness.Find("PanelSearchPK");
  auto* search = panel->GetComponent<PanelSearchPKCtr>();
  const auto& players = GameCountCtr::Instance().players;
  std::set<std::string> heads, robotNames;
  for (int round = 0; round < 500; ++round) {
    panel->SetActive(true);
    ASSERT_EQ(players.size(), 1u);
    // Past both robots' windows: each comes at the next frame.
    search->timeLive = 8;
    harness.Frame();
    harness.Frame();
    ASSERT_EQ(players.size(), 3u) << round;
    ASSERT_NE(players[1]->name, players[2]->name) << round;
    for (int k = 1; k <= 2; ++k) {
      heads.insert(players[k]->icon);
      robotNames.insert(players[k]->name);
      EXPECT_GE(players[k]->first, 1);
      EXPECT_LE(players[k]->first, 49);
    }
    panel->SetActive(false);
  }
  std::set<std::string> all;
  for (int n = 1; n <= 11; ++n) all.insert("head" + std::to_string(n));
  EXPECT_EQ(heads, all);
  EXPECT_GT(robotNames.size(), 60u);
}

}  // namespace
}  // namespace game
