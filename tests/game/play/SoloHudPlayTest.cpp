// The solo scene's HUD: its labels, the light that pulses once a piece is dropped, and what a
// solved level clears away and shows, for the tutorial and for a numbered level.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/App.h"
#include "game/app/AppUtil.h"
#include "game/core/GameHelper.h"
#include "game/core/SquareCtr.h"
#include "game/level/UICtr.h"
#include "game/scenes/Scenes.h"
#include "game/versus/GameCountCtr.h"
#include "tests/game/play/SoloBot.h"

namespace game {
namespace {

using engine::testing::Harness;

// Plays the tutorial and numbered levels with SoloBot and reads the HUD's labels, light and
// buttons from the scene by path. GameOptions adds a small scene to the game's own, holding just a
// UICtr and its shop panel, for the one test that needs no level. The other tests go through Open,
// which writes the stored progress before it loads the scene. Stored progress lasts from one Open
// to the next within a test, so the tutorial has to be opened before any numbered level.
Harness::Options GameOptions() {
  Harness::Options options;
  options.registerScenes = [](engine::SceneManager& scenes) {
    RegisterScenes(scenes);
    // A HUD alone with its gold shop panel.
    scenes.Register("HudOnly", [] {
      engine::GameObject* ui = engine::GameObject::Create("UI");
      engine::GameObject* shop = engine::GameObject::Create("GoldShop", ui);
      // The panel is assigned only after AddComponent has returned, so code that runs inside
      // AddComponent can't see it yet.
      ui->AddComponent<UICtr>()->GoldPannel = shop;
    });
  };
  return options;
}

class SoloHudPlayTest : public ::testing::Test {
 protected:
  SoloHudPlayTest() : harness(GameOptions()), bot(harness) {}

  // A numbered level, or the tutorial when level is 0.
  void Open(int level) {
    // Level 0 writes nothing: the tutorial comes up only while GUIDE is still unset.
    if (level > 0) {
      engine::Prefs::SetInt(AppUtil::GUIDE, 1);
      engine::Prefs::SetInt(AppUtil::Level, level);
      GameHelper::Instance().Reset();
    }
    harness.LoadScene(std::string(kGameScene));
    harness.Frame();
  }
  UICtr& hud() { return *harness.Find("UI")->GetComponent<UICtr>(); }
  float lightAlpha() { return harness.Find("UI/mainPanel/LightIvO")->GetComponent<engine::Image>()->alpha(); }
  std::string text(const char* path) { return harness.Find(path)->GetComponent<engine::Text>()->text(); }
  // The lowest and highest alpha of the light over some seconds.
  std::pair<float, float> LightRange(double seconds) {
    // Both ends start from the current alpha, so a light that doesn't change gives two equal
    // values, which the tests compare exactly.
    float low = lightAlpha(), high = lightAlpha();
    // Counts each frame as a sixtieth of a second, so one second takes about 60 samples.
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      harness.Frame();
      low = std::min(low, lightAlpha());
      high = std::max(high, lightAlpha());
    }
    return {low, high};
  }

  // Declared before bot, which keeps a reference to it: members are built in this order and
  // destroyed in reverse.
  Harness harness;
  SoloBot bot;
};

TEST_F(SoloHudPlayTest, TheLabelsShowTheStoredLevelAndTheGoldOfEveryFrame) {
  Open(0);
  EXPECT_EQ(text("UI/LevelBadge/TvLevel"), "Level 1") << "a fresh install";
  EXPECT_EQ(text("UI/GoldPill/TvCoin"), "0");
  // Saved with the scene already open, so the label has to pick up the new amount without a
  // reload.
  AppUtil::SaveAddGold(37);
  harness.Frame();
  EXPECT_EQ(text("UI/GoldPill/TvCoin"), "37");

  Open(42);
  EXPECT_EQ(text("UI/LevelBadge/TvLevel"), "Level 42");
  EXPECT_EQ(text("UI/GoldPill/TvCoin"), "37");
}

TEST_F(SoloHudPlayTest, TheLightPulsesFromTheFirstDropAndNeverAgainOnceStopped) {
  Open(1);
  EXPECT_EQ(LightRange(1).second, 0) << "invisible until a piece is dropped";
  bot.DragToOwnPlace(*bot.Pieces()[0]);
  harness.Step(0.5);  // on its way up
  // The range is taken over two seconds so that the pulse can come near both its lowest and its
  // highest alpha.
  const auto [low, high] = LightRange(2);
  EXPECT_LT(low, 0.1f);
  EXPECT_GT(high, 0.9f);

  hud().LightShowOrStop(false);
  const float kept = lightAlpha();
  EXPECT_EQ(LightRange(1), std::make_pair(kept, kept)) << "stopped where it was";
  hud().LightShowOrStop(true);
  bot.DragToOwnPlace(*bot.Pieces()[1]);
  // Equal ends at the kept value mean that no sampled frame changed the alpha, even after the hook
  // was called with true and another piece was dropped.
  EXPECT_EQ(LightRange(1), std::make_pair(kept, kept)) << "not started again in this scene";
}

TEST_F(SoloHudPlayTest, ASolvedLevelClearsTheBarsAndTrayCopiesAndShowsShareOnlyAfterTheTutorial) {
  // The tutorial comes first because solving it sets GUIDE, and opening level 3 sets it as well.
  for (const int level : {0, 3}) {
    SCOPED_TRACE(level == 0 ? "the tutorial" : "level 3");
    Open(level);
    EXPECT_FALSE(harness.Find("UI/btn_share")->activeSelf()) << "hidden while playing";
    // The count belongs to the App instance and carries over from one pass to the next, so each
    // pass compares with its own starting value.
    const int played = App::Instance().AllPlayCount;
    bot.SolveLevel();

    EXPECT_EQ(App::Instance().AllPlayCount, played + 1);
    // Only the tutorial's pass really tests this, since Open has already set GUIDE for level 3.
    EXPECT_EQ(engine::Prefs::GetInt(AppUtil::GUIDE, 0), 1);
    EXPECT_EQ(harness.Find("UI/btn_share")->activeSelf(), level != 0);
    EXPECT_FALSE(harness.Find("UI/line")->activeSelf());
    EXPECT_FALSE(harness.Find("UI/BottomBtn")->activeSelf());
    // Without this check the loop below would pass on an empty list.
    ASSERT_FALSE(bot.Pieces(2).empty());
    for (const SquareCtr* copy : bot.Pieces(2)) EXPECT_FALSE(copy->gameObject()->activeSelf());
    for (const SquareCtr* piece : bot.Pieces(1)) {
      EXPECT_TRUE(piece->gameObject()->activeSelf()) << "the placed pieces stay";
      EXPECT_TRUE(piece->Matched);
    }
  }
}

TEST_F(SoloHudPlayTest, TheVersusHooksLeaveASoloLevelAndItsStandingsAlone) {
  Open(5);
  GameCountCtr& standings = GameCountCtr::Instance();
  // Gives the standings a player whose step could change; with an empty list, the check that a
  // drop adds no versus progress would have nothing to look at.
  standings.players.push_back(std::make_shared<PlayerData>());
  standings.players.front()->type = AppUtil::PLAYER;
  bot.DragToOwnPlace(*bot.Pieces()[0]);
  // The hooks are called directly, in the middle of a level with one piece placed, so a hook that
  // ended or replaced the level would show in the checks below.
  hud().RobotSort();
  hud().GONextLevel();
  hud().RobotSuccess();
  harness.Step(1);
  EXPECT_EQ(standings.players.front()->step, 0) << "a correct drop is no versus progress";
  EXPECT_EQ(engine::Prefs::GetInt(AppUtil::UserFirst, 0), 0);
  EXPECT_FALSE(GameHelper::Instance().squares().empty()) << "the level goes on";
  // Solving the level after the hooks have run shows that they did not block the normal ending
  // either.
  bot.SolveLevel();
  EXPECT_TRUE(harness.Find("UI/PanelComplete")->activeSelf()) << "the solo path";
  harness.Tap("UI/btn_back");
  harness.Frame();
  EXPECT_EQ(standings.players.size(), 1u) << "only leaving a match empties the standings";
}

TEST_F(SoloHudPlayTest, TheGoldShopIsHiddenWhenTheHudIsCreated) {
  harness.LoadScene("HudOnly");
  // Checked before any further frame, so the shop must be hidden by the time LoadScene returns;
  // the second check makes sure the next frame does not show it again.
  EXPECT_FALSE(harness.Find("UI/GoldShop")->activeSelf());
  harness.Frame();
  EXPECT_FALSE(harness.Find("UI/GoldShop")->activeSelf());
}

}  // namespace
}  // namespace game
