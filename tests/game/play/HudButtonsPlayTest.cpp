// The level scene's buttons pressed by a player: the hint for gold (numbered levels and the
// tutorial), back to the home screen, settings, add gold and share.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Clipboard.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempDir.h"
#include "game/app/AppUtil.h"
#include "game/core/GameHelper.h"
#include "game/core/SquareCtr.h"
#include "game/level/UICtr.h"
#include "game/scenes/Scenes.h"
#include "game/services/GoogleHelper.h"
#include "game/services/testing/RecordingAnalyticsService.h"
#include "tests/game/play/SoloBot.h"

namespace game {
namespace {

using engine::testing::Harness;

// Presses the buttons of the level scene and checks what they do to gold, board and scene. Open
// prepares a fresh numbered level or the tutorial, SoloBot moves pieces where a test needs them
// placed, and the harness taps the buttons by path. Gold lives in Prefs and the board model in the
// GameHelper singleton, and both outlive a scene load, so Open clears the model before loading.
// The last test does without a scene and calls the share handler on a bare engine.
constexpr const char* kHint = "UI/BottomBtn/btn_hint";

Harness::Options GameOptions() {
  Harness::Options options;
  options.registerScenes = RegisterScenes;
  return options;
}

class HudButtonsPlayTest : public ::testing::Test {
 protected:
  HudButtonsPlayTest() : harness(GameOptions()), bot(harness) {}

  // A numbered level, or the tutorial when level is 0; fresh, not one left unfinished before.
  void Open(int level) {
    engine::Prefs::DeleteKey(AppUtil::LevelInProgress);
    engine::Prefs::SetInt(AppUtil::GUIDE, level > 0 ? 1 : 0);
    // For the tutorial the stored level stays as it was, since the GUIDE value alone selects it.
    if (level > 0) engine::Prefs::SetInt(AppUtil::Level, level);
    GameHelper::Instance().Reset();
    harness.LoadScene(std::string(kGameScene));
    harness.Frame();
  }
  // Counts the pieces in the shared model and not the objects in the scene, so it still works
  // after the level has been left.
  static int Placed() { return static_cast<int>(GameHelper::Instance().squares().size()); }
  bool Shown(const char* path) {
    const engine::GameObject* object = harness.Find(path);
    return object && object->activeInHierarchy();
  }

  // Declared before the bot, which is built on it and must be destroyed first.
  Harness harness;
  SoloBot bot;
};

TEST_F(HudButtonsPlayTest, AHintCostsTwentyFiveGoldAndTooLittleGoldOpensTheGoldShopInstead) {
  struct Case {
    int level;  // 0: the tutorial
    int gold;
    int goldAfter;
    int placedAfter;
  };
  // The price is 25, so 25 gold leaves 0 and places one piece, while 24 stays untouched and places
  // none. Both are tried in a level and in the tutorial.
  for (const Case c : {Case{6, 25, 0, 1}, Case{6, 24, 24, 0}, Case{0, 25, 0, 1}, Case{0, 24, 24, 0}}) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " with " + std::to_string(c.gold) + " gold");
    Open(c.level);
    AppUtil::SaveGold(c.gold);
    ASSERT_TRUE(harness.Tap(kHint));
    harness.Step(0.2);  // the tutorial's hand fades out first
    EXPECT_EQ(AppUtil::GetSaveGold(), c.goldAfter);
    EXPECT_EQ(Placed(), c.placedAfter);
    // Exactly one of the two must happen: a piece is placed or the shop opens.
    EXPECT_EQ(Shown("UI/PanelGold"), c.placedAfter == 0);
    for (const SquareCtr* piece : bot.Pieces()) {
      EXPECT_TRUE(!piece->Matched || piece->iSCorrect()) << "a hint places a piece in its own place";
    }
  }
}

TEST_F(HudButtonsPlayTest, TheTutorialsHintPlacesTheGuidedPieceAndHintsCanFinishIt) {
  Open(0);
  // Pays for two hints and leaves a remainder: 60 - 2 * 25 = 10.
  AppUtil::SaveGold(60);
  const std::vector<SquareCtr*> pieces = bot.Pieces();
  ASSERT_EQ(pieces.size(), 2u);
  harness.Tap(kHint);
  harness.Step(0.2);
  EXPECT_TRUE(pieces[0]->Matched);
  EXPECT_FALSE(pieces[1]->Matched);
  harness.Tap(kHint);
  harness.Step(0.2);
  EXPECT_EQ(AppUtil::GetSaveGold(), 10);
  EXPECT_EQ(engine::Prefs::GetInt(AppUtil::GUIDE, 0), 1) << "the tutorial is done";
  EXPECT_TRUE(Shown("UI/PanelComplete"));
  harness.Step(3);
  // The reward for completing is added only as the panel's sequence runs, on top of the 10 gold
  // left.
  EXPECT_EQ(AppUtil::GetSaveGold(), 10 + AppUtil::CompleteSuccess) << "the panel's sequence runs";
}

// A piece dropped elsewhere than in its own place can cover the places of all the others.
TEST_F(HudButtonsPlayTest, AHintWithNoPieceThatFitsItsOwnPlaceChargesNothing) {
  // Searches for a board instead of fixing one. For each piece it tries every anchor until the
  // piece overlaps the own place of each other piece in at least one cell. The first such drop is
  // played and ends the test.
  for (int level = 1; level <= 40; ++level) {
    Open(level);
    const std::vector<SquareCtr*> pieces = bot.Pieces();
    const GameHelper& helper = GameHelper::Instance();
    for (SquareCtr* blocker : pieces) {
      for (int r = 0; r < helper.board.cells().rows(); ++r) {
        for (int col = 0; col < helper.board.cells().cols(); ++col) {
          const CellXY anchor{r, col};
          // In its own place the piece would be correct, and the case needs a wrong drop.
          if (anchor == blocker->firstXY) continue;
          std::vector<CellXY> covered;
          bool fits = true;
          for (int k = 0; k < blocker->positionCount && fits; ++k) {
            const CellXY cell = GameHelper::MapCell(*blocker, anchor, k);
            fits = cell.x >= 0 && cell.y >= 0 && cell.x < helper.board.cells().rows() &&
                   cell.y < helper.board.cells().cols();
            covered.push_back(cell);
          }
          // A piece that sticks out of the board is ruled out here, so its incomplete list of
          // cells is never compared.
          bool blocksAll = fits;
          for (const SquareCtr* other : pieces) {
            if (other == blocker || !blocksAll) continue;
            bool overlaps = false;
            for (int k = 0; k < other->positionCount; ++k)
              for (CellXY cell : covered) overlaps = overlaps || cell == GameHelper::MapCell(*other, other->firstXY, k);
            blocksAll = overlaps;
          }
          if (!blocksAll) continue;

          bot.DragToCell(*blocker, anchor);
          ASSERT_TRUE(blocker->Matched);
          ASSERT_FALSE(blocker->iSCorrect());
          // Far more than the price, so a refused hint can only be due to the pieces and the shop
          // has no reason to open.
          AppUtil::SaveGold(100);
          harness.Tap(kHint);
          harness.Step(0.2);
          EXPECT_EQ(AppUtil::GetSaveGold(), 100);
          EXPECT_EQ(Placed(), 1);
          EXPECT_EQ(helper.board.Steps(), 1);
          EXPECT_FALSE(Shown("UI/PanelGold"));
          return;
        }
      }
    }
  }
  // Fails if no such position turns up, so that the test cannot pass without having pressed the
  // hint.
  FAIL() << "no level where one piece can cover every other piece's place";
}

TEST_F(HudButtonsPlayTest, BackLeavesTheLevelForTheHomeScreenAndResetsTheBoardModel) {
  Open(8);
  // One placed piece gives the model something to lose, so the zeros below prove a reset.
  bot.DragToOwnPlace(*bot.Pieces()[0]);
  ASSERT_EQ(Placed(), 1);
  ASSERT_TRUE(harness.Tap("UI/btn_back"));
  EXPECT_EQ(engine::Scenes::Active(), std::string(kHomeScene));
  EXPECT_EQ(Placed(), 0);
  EXPECT_EQ(GameHelper::Instance().board.PieceCount(), 0);
  EXPECT_EQ(GameHelper::Instance().board.Steps(), 0);
}

TEST_F(HudButtonsPlayTest, TheCompletePanelsBackButtonAlsoLeadsHomeOnceTheStarsAreIn) {
  Open(2);
  bot.SolveLevel();
  harness.Tap("UI/PanelComplete/Body/btnBack");
  EXPECT_EQ(engine::Scenes::Active(), std::string(kGameScene)) << "kept off while the sequence runs";
  // Gives the sequence time to finish, after which the same tap has to work.
  harness.Step(3);
  harness.Tap("UI/PanelComplete/Body/btnBack");
  EXPECT_EQ(engine::Scenes::Active(), std::string(kHomeScene));
}

TEST_F(HudButtonsPlayTest, SettingsAndTheGoldCountersPlusOpenTheirPanels) {
  struct Case {
    const char* button;
    const char* panel;
  };
  for (const Case c : {Case{"UI/btn_setting", "UI/PanelSetting"}, Case{"UI/GoldPill/btn_add", "UI/PanelGold"}}) {
    SCOPED_TRACE(c.button);
    // A fresh scene for each case, so the panel opened by the previous one does not lie over the
    // button.
    Open(4);
    EXPECT_FALSE(Shown(c.panel));
    ASSERT_TRUE(harness.Tap(c.button));
    EXPECT_TRUE(Shown(c.panel));
  }
}

TEST_F(HudButtonsPlayTest, TheShareButtonAfterASolvedLevelSharesAndReportsIt) {
  auto analytics = std::make_shared<testing::RecordingAnalyticsService>();
  GoogleHelper::UseService(analytics);
  Open(5);
  bot.SolveLevel();
  // Capture begins after the level is solved, so the text found comes from the button. The
  // analytics service has listened since before the level opened, and still share must be its only
  // event.
  engine::Log::Capture log;
  ASSERT_TRUE(harness.Tap("UI/btn_share")) << "above the panel's backdrop";
  EXPECT_TRUE(log.Contains("share text"));
  EXPECT_EQ(analytics->events(), std::vector<std::string>{"share"});
}

// Outside the editor the desktop share puts the text on the clipboard, where it can be read back.
TEST(HudShareTextTest, TheSharedTextInvitesAFriendAndEndsWithTheStorePage) {
  engine::testing::TempDir dir;
  engine::VirtualClock clock;
  engine::EngineConfig config;
  config.dataDir = dir.path();
  // Headless mode would not take the path that writes to the clipboard.
  config.headless = false;
  engine::Engine engine(config, clock);
  auto analytics = std::make_shared<testing::RecordingAnalyticsService>();
  GoogleHelper::UseService(analytics);
  engine::Prefs::SetString(AppUtil::StorePage, "https://example.org/quilvane");

  // The handler needs no level around it, so a bare object with the component is enough.
  engine::GameObject::Create("UI")->AddComponent<UICtr>()->OnShareClick();
  EXPECT_EQ(engine::Clipboard::GetText(),
            "I'm playing Quilvane. It's really wonderful! Let's play together! \n https://example.org/quilvane");
  EXPECT_EQ(analytics->events(), std::vector<std::string>{"share"});
}

}  // namespace
}  // namespace game
