// Keyboard play in the real scenes, by key events only: the focus ring over what can be pressed
// on the top-most panel, buttons pressed with Enter, pieces lifted, stepped over the board and
// dropped or put back, the shortcuts (Escape, Ctrl+Z, H, M), a whole tutorial and level, and a
// versus profile typed in and a round played.
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/Harness.h"
#include "engine/ui/FocusNavigator.h"
#include "game/app/AppUtil.h"
#include "game/app/SceneNames.h"
#include "game/core/GameHelper.h"
#include "game/core/SquareCtr.h"
#include "game/scenes/Scenes.h"
#include "game/solo/AutoPlayer.h"
#include "game/versus/GameCountCtr.h"
#include "tests/game/play/KeyBot.h"
#include "tests/game/play/SoloBot.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Prefs::GetInt;
using engine::testing::Harness;

Harness::Options GameOptions() {
  Harness::Options options;
  options.registerScenes = RegisterScenes;
  return options;
}

const std::string kSetting = std::string(kHomeUI) + "/" + std::string(kPanelSetting);
const std::string kUndo = "UI/BottomBtn/btn_undo";

class KeyboardPlayTest : public ::testing::Test {
 protected:
  KeyboardPlayTest() : harness(GameOptions()), keys(harness), bot(harness) {}

  void OpenHome() {
    harness.LoadScene(std::string(kHomeScene));
    harness.Frame();
  }
  // A numbered level, or the tutorial when level is 0.
  void OpenLevel(int level) {
    if (level > 0) {
      engine::Prefs::SetInt(AppUtil::GUIDE, 1);
      engine::Prefs::SetInt(AppUtil::Level, level);
      GameHelper::Instance().Reset();
    }
    harness.LoadScene(std::string(kGameScene));
    harness.Frame();
  }
  bool Shown(std::string_view path) const {
    const GameObject* o = harness.Find(path);
    return o && o->activeInHierarchy();
  }
  std::vector<std::string> ReachableNames() {
    std::vector<std::string> names;
    for (const GameObject* o : keys.navigator()->Reachable()) names.push_back(o->name());
    return names;
  }
  bool Reachable(std::string_view name) {
    const std::vector<std::string> names = ReachableNames();
    return std::find(names.begin(), names.end(), name) != names.end();
  }
  void Shot(const std::string& name) {
    const char* keep = std::getenv("QUILVANE_SHOT_DIR");
    EXPECT_TRUE(harness.Screenshot((keep ? std::filesystem::path(keep) : harness.dataDir()) / name));
  }
  // A tray piece other than `other` that still waits in its slot.
  SquareCtr* WaitingPiece(const SquareCtr* other = nullptr) {
    for (SquareCtr* p : bot.Pieces())
      if (p != other && p->canMove() && p->isInSlot()) return p;
    return nullptr;
  }

  Harness harness;
  KeyBot keys;
  SoloBot bot;
};

TEST_F(KeyboardPlayTest, TheRingAppearsWithTheFirstKeyAndTabGoesRoundInReadingOrder) {
  OpenHome();
  ASSERT_TRUE(keys.navigator());
  EXPECT_FALSE(keys.navigator()->ringShown()) << "no ring for a pointer player";
  const std::vector<std::string> order = ReachableNames();
  ASSERT_GE(order.size(), 4u);
  // The top bar first, left to right, then the play button below it.
  EXPECT_EQ(order[0], "btn_addGold");
  EXPECT_EQ(order[1], "btn_daily");
  EXPECT_EQ(order[2], "btn_setting");
  EXPECT_EQ(order[3], kHomePlayButton);

  harness.PressKey(SDLK_TAB);
  EXPECT_TRUE(keys.navigator()->ringShown());
  EXPECT_EQ(keys.focused()->name(), order[0]);
  for (size_t k = 1; k < order.size(); ++k) harness.PressKey(SDLK_TAB);
  EXPECT_EQ(keys.focused()->name(), order.back());
  harness.PressKey(SDLK_TAB);
  EXPECT_EQ(keys.focused()->name(), order[0]) << "Tab wraps round";
  harness.PressKey(SDLK_TAB, KMOD_LSHIFT);
  EXPECT_EQ(keys.focused()->name(), order.back()) << "Shift+Tab goes back";

  // A press of the mouse hides the ring until the next key.
  harness.Tap(engine::Vec2{-320, 300});
  EXPECT_FALSE(keys.navigator()->ringShown());
}

TEST_F(KeyboardPlayTest, ArrowsMoveToTheNearestButtonThatWay) {
  OpenHome();
  ASSERT_TRUE(keys.FocusOn(std::string(kHomeUI) + "/" + std::string(kHomePlayButton)));
  harness.PressKey(SDLK_UP);
  EXPECT_EQ(keys.focused()->name(), "btn_addGold") << "the nearest of the top bar";
  harness.PressKey(SDLK_RIGHT);
  EXPECT_EQ(keys.focused()->name(), "btn_daily");
  harness.PressKey(SDLK_RIGHT);
  EXPECT_EQ(keys.focused()->name(), "btn_setting");
  harness.PressKey(SDLK_RIGHT);
  EXPECT_EQ(keys.focused()->name(), "btn_setting") << "nothing further right: the focus stays";
  harness.PressKey(SDLK_DOWN);
  EXPECT_EQ(keys.focused()->name(), kHomeVersusButton) << "straight down before far aside";
  harness.PressKey(SDLK_LEFT);
  EXPECT_EQ(keys.focused()->name(), kHomePlayButton) << "the locked solo button takes no presses";
  harness.PressKey(SDLK_DOWN);
  EXPECT_EQ(keys.focused()->name(), kHomeVersusButton);
  harness.PressKey(SDLK_DOWN);
  EXPECT_EQ(keys.focused()->name(), "Pack_sea") << "on into the pack list";
  Shot("keyboard-home.png");
}

TEST_F(KeyboardPlayTest, TheArrowsScrollThePackListToTilesOutOfSight) {
  OpenHome();
  const std::string last = "Pack_mountains";
  ASSERT_FALSE(Reachable(last)) << "below the list's edge at first";
  ASSERT_TRUE(keys.FocusOn(std::string(kHomeUI) + "/" + std::string(kHomeVersusButton)));
  // Down the right-hand column: every tile and its unlock button on the way, the hidden ones
  // scrolled into sight.
  std::vector<std::string> passed;
  for (int k = 0; k < 12 && keys.focused()->name() != last; ++k) {
    harness.PressKey(SDLK_DOWN);
    passed.push_back(keys.focused()->name());
  }
  EXPECT_EQ(passed, (std::vector<std::string>{"Pack_sea", "btUnLock", "Pack_gardens", "btUnLock", last}));
  EXPECT_TRUE(keys.navigator()->ringShown());
  Shot("keyboard-pack-list.png");
  // And back up: the list scrolls back before the focus leaves it.
  passed.clear();
  for (int k = 0; k < 12 && keys.focused()->name() != kHomeVersusButton; ++k) {
    harness.PressKey(SDLK_UP);
    passed.push_back(keys.focused()->name());
  }
  EXPECT_EQ(passed, (std::vector<std::string>{"btUnLock", "Pack_gardens", "btUnLock", "Pack_sea",
                                              std::string(kHomeVersusButton)}));
}

TEST_F(KeyboardPlayTest, APanelTakesTheFocusAndEscapeClosesIt) {
  OpenHome();
  ASSERT_TRUE(keys.Press(std::string(kHomeUI) + "/btn_setting"));
  ASSERT_TRUE(Shown(kSetting));
  harness.Step(1);  // slid in
  // Only the panel's own buttons can be reached while it covers the home screen.
  const std::vector<std::string> names = ReachableNames();
  EXPECT_EQ(names, (std::vector<std::string>{std::string(kPanelCloseButton), "btn_music", "btn_sound", "btn_motion"}));
  EXPECT_EQ(keys.focused()->name(), kPanelCloseButton) << "the ring moves to the panel, nearest to where it was";

  // Enter on the music switch goes through the switch's own handler.
  harness.PressKey(SDLK_DOWN);
  EXPECT_EQ(keys.focused()->name(), "btn_motion");
  harness.PressKey(SDLK_LEFT);
  EXPECT_EQ(keys.focused()->name(), "btn_sound");
  harness.PressKey(SDLK_LEFT);
  ASSERT_EQ(keys.focused()->name(), "btn_music");
  const int audio = GetInt(AppUtil::Audio, 1);
  harness.PressKey(SDLK_RETURN);
  EXPECT_EQ(GetInt(AppUtil::Audio, 1), 1 - audio);
  Shot("keyboard-panel.png");

  harness.PressKey(SDLK_ESCAPE);
  harness.Step(1);
  EXPECT_FALSE(Shown(kSetting));
  EXPECT_TRUE(Reachable(kHomePlayButton));
  harness.PressKey(SDLK_ESCAPE);
  EXPECT_EQ(harness.engine().scenes().activeScene(), kHomeScene) << "nothing to go back to from home";
}

TEST_F(KeyboardPlayTest, MTurnsTheMusicOffAndOnAnywhere) {
  OpenLevel(3);
  const int audio = GetInt(AppUtil::Audio, 1);
  harness.PressKey(SDLK_m);
  EXPECT_EQ(GetInt(AppUtil::Audio, 1), 1 - audio);
  harness.PressKey(SDLK_m, KMOD_LSHIFT);
  EXPECT_EQ(GetInt(AppUtil::Audio, 1), audio);
  harness.PressKey(SDLK_m, KMOD_LCTRL);
  EXPECT_EQ(GetInt(AppUtil::Audio, 1), audio) << "Ctrl+M is not M";
}

TEST_F(KeyboardPlayTest, ALiftedPieceStepsCellByCellShowingWhereItWouldLand) {
  OpenLevel(3);
  SquareCtr* piece = WaitingPiece();
  ASSERT_TRUE(piece);
  ASSERT_TRUE(keys.FocusOn(piece->gameObject()));
  harness.PressKey(SDLK_RETURN);
  ASSERT_TRUE(piece->isLifted());
  ASSERT_TRUE(keys.navigator()->isLifting());
  const GameHelper& helper = GameHelper::Instance();
  const CellXY start = helper.FindTheNearestIndex(*piece);
  // Straight onto a cell: its first cell lies on the cell's centre.
  const auto cellAt = [&](CellXY c) {
    return helper.blocks[static_cast<size_t>(c.x)][static_cast<size_t>(c.y)]->position();
  };
  EXPECT_LT(engine::Vec3::Distance(piece->FirstBlock->position(), cellAt(start)), 0.5f);

  // Walk it to the top left corner, then one step right and one down.
  for (int k = 0; k < 8; ++k) harness.PressKey(SDLK_UP);
  for (int k = 0; k < 10; ++k) harness.PressKey(SDLK_LEFT);
  EXPECT_EQ(helper.FindTheNearestIndex(*piece), (CellXY{0, 0})) << "the edges hold it on the board";
  harness.PressKey(SDLK_RIGHT);
  harness.PressKey(SDLK_DOWN);
  EXPECT_EQ(helper.FindTheNearestIndex(*piece), (CellXY{1, 1}));
  EXPECT_LT(engine::Vec3::Distance(piece->FirstBlock->position(), cellAt({1, 1})), 0.5f);

  // The landing highlight is the one a drag paints: where the piece fits, its cells.
  ASSERT_TRUE(keys.StepTo(*piece, piece->firstXY));
  EXPECT_EQ(helper.chooiceBlocksXY.size(), static_cast<size_t>(piece->positionCount));
  EXPECT_EQ(helper.chooiceBlocksXY.front(), piece->firstXY);
  Shot("keyboard-lifted.png");

  // Escape puts it back in its slot: nothing placed, no step counted.
  const int steps = helper.board.Steps();
  harness.PressKey(SDLK_ESCAPE);
  EXPECT_FALSE(piece->isLifted());
  EXPECT_TRUE(piece->isInSlot());
  EXPECT_FALSE(piece->Matched);
  EXPECT_EQ(helper.board.Steps(), steps);
  EXPECT_TRUE(helper.chooiceBlocksXY.empty());
  EXPECT_EQ(harness.engine().scenes().activeScene(), kGameScene)
      << "the Escape went to the piece, not to the back button";
  EXPECT_FALSE(harness.engine().Service<engine::InputSystem>().IsPointerDown(engine::kKeyboardPointerId));
}

TEST_F(KeyboardPlayTest, EnterDropsAsAReleaseDoesSnappingWhereItFitsFlyingBackWhereNot) {
  OpenLevel(3);
  SquareCtr* first = WaitingPiece();
  ASSERT_TRUE(first);
  ASSERT_TRUE(keys.PlaceOwn(*first));
  EXPECT_TRUE(first->Matched);
  EXPECT_TRUE(first->iSCorrect());
  const GameHelper& helper = GameHelper::Instance();
  EXPECT_EQ(helper.board.Steps(), 1);
  EXPECT_EQ(helper.board.cells()(first->firstXY.x, first->firstXY.y), 2);

  // Another piece dropped onto the placed one does not fit there: back to its slot, no step.
  SquareCtr* second = WaitingPiece(first);
  ASSERT_TRUE(second);
  ASSERT_TRUE(keys.LiftTo(*second, first->firstXY));
  harness.PressKey(SDLK_RETURN);
  EXPECT_FALSE(second->Matched);
  EXPECT_TRUE(second->isInSlot());
  EXPECT_EQ(helper.board.Steps(), 1);
  // The focus stays with the tray: the ring is on a piece that can still be lifted.
  ASSERT_TRUE(keys.focused());
  EXPECT_TRUE(keys.focused()->GetComponent<SquareCtr>());
}

TEST_F(KeyboardPlayTest, CtrlZUndoesAndHBuysAHintWithGold) {
  OpenLevel(3);
  SquareCtr* piece = WaitingPiece();
  ASSERT_TRUE(piece && keys.PlaceOwn(*piece));
  ASSERT_TRUE(piece->Matched);
  harness.PressKey(SDLK_z);
  EXPECT_TRUE(piece->Matched) << "Z alone is not undo";
  harness.PressKey(SDLK_z, KMOD_LCTRL);
  EXPECT_FALSE(piece->Matched);
  EXPECT_TRUE(piece->isInSlot());

  engine::Prefs::SetInt(AppUtil::GOLD, 60);
  harness.PressKey(SDLK_h);
  harness.Step(1);
  EXPECT_EQ(GetInt(AppUtil::GOLD), 60 - AppUtil::HelpCoin);
  const std::vector<SquareCtr*> pieces = bot.Pieces();
  EXPECT_EQ(std::count_if(pieces.begin(), pieces.end(), [](SquareCtr* p) { return p->Matched; }), 1);

  // With the settings panel over the board, the covered hint button takes no key.
  ASSERT_TRUE(keys.Press("UI/btn_setting"));
  harness.Step(1);
  harness.PressKey(SDLK_h);
  harness.Step(1);
  EXPECT_EQ(GetInt(AppUtil::GOLD), 60 - AppUtil::HelpCoin);
  // Escape closes the panel first, then goes home.
  harness.PressKey(SDLK_ESCAPE);
  harness.Step(1);
  EXPECT_FALSE(Shown(std::string(kUI) + "/" + std::string(kPanelSetting)));
  EXPECT_EQ(harness.engine().scenes().activeScene(), kGameScene);
  harness.PressKey(SDLK_ESCAPE);
  harness.Frame();
  EXPECT_EQ(harness.engine().scenes().activeScene(), kHomeScene);
}

TEST_F(KeyboardPlayTest, TheTutorialAndTheNextLevelArePlayedByKeysAlone) {
  OpenHome();
  ASSERT_TRUE(keys.Press(std::string(kHomeUI) + "/" + std::string(kHomePlayButton)));
  harness.Frame();
  ASSERT_EQ(harness.engine().scenes().activeScene(), kGameScene);
  EXPECT_TRUE(keys.navigator()->ringShown()) << "a keyboard player keeps the ring in the next scene";
  keys.SolveLevel();
  EXPECT_EQ(GetInt(AppUtil::GUIDE), 1) << "tutorial finished";
  ASSERT_TRUE(harness.StepUntil(
      [&] { return Shown("UI/" + std::string(kPanelComplete) + "/Body/" + std::string(kCompleteNextButton)); }, 4));

  // The level-complete panel's next button, by keys, once it takes presses.
  const std::string next = "UI/" + std::string(kPanelComplete) + "/Body/" + std::string(kCompleteNextButton);
  ASSERT_TRUE(harness.StepUntil([&] { return Reachable(kCompleteNextButton); }, 6));
  const int level = GetInt(AppUtil::Level, 1);
  const int gold = GetInt(AppUtil::GOLD);
  ASSERT_TRUE(keys.Press(next));
  harness.Step(1);
  EXPECT_EQ(GetInt(AppUtil::GOLD), gold) << "paid when the panel showed, not again";
  keys.SolveLevel();
  EXPECT_EQ(GetInt(AppUtil::Level, 1), level + 1);
  EXPECT_TRUE(harness.StepUntil([&] { return Shown(next); }, 4));
}

TEST_F(KeyboardPlayTest, AVersusProfileIsTypedInAndARoundPlayedByKeys) {
  engine::Prefs::SetInt(AppUtil::GUIDE, 1);
  OpenHome();
  const std::string daily = std::string(kHomeUI) + "/" + std::string(kPanelDaily);
  harness.Step(1);
  ASSERT_TRUE(Shown(daily)) << "the day's reward opens by itself";
  harness.PressKey(SDLK_ESCAPE);
  harness.Step(1);
  ASSERT_FALSE(Shown(daily));

  ASSERT_TRUE(keys.Press(std::string(kHomeUI) + "/" + std::string(kHomeVersusButton)));
  const std::string profile = std::string(kHomeUI) + "/" + std::string(kPanelSelectHead) + "/Body/";
  harness.Step(1);
  ASSERT_TRUE(Shown(profile));
  // Enter on the name field gives it the keys: letters, Space and even M and H are typing now.
  ASSERT_TRUE(keys.Press(profile + "inputName"));
  const int audio = GetInt(AppUtil::Audio, 1);
  harness.Type("Mh Kim");
  harness.PressKey(SDLK_m);
  harness.PressKey(SDLK_SPACE);
  harness.PressKey(SDLK_RETURN);
  EXPECT_EQ(engine::Prefs::GetString(AppUtil::UserName), "Mh Kim");
  EXPECT_EQ(GetInt(AppUtil::Audio, 1), audio) << "the M went into the name";
  EXPECT_TRUE(Shown(profile)) << "the Enter ended the edit, nothing more";
  ASSERT_TRUE(keys.Press(profile + "head5"));
  EXPECT_EQ(engine::Prefs::GetString(AppUtil::UserHead), "head5");
  ASSERT_TRUE(keys.Press(profile + std::string(kProfileContinueButton)));

  ASSERT_TRUE(harness.StepUntil([&] { return harness.engine().scenes().activeScene() == kRobotScene; }, 30))
      << "matchmaking leads to the match";
  harness.Step(2.5);  // the round's intro
  GameCountCtr& standings = GameCountCtr::Instance();
  keys.SolveLevel();
  EXPECT_EQ(standings.FindPlayerWithType(AppUtil::PLAYER)->step, 8) << "every piece of round one placed by keys";
  harness.Step(0.6);
  EXPECT_EQ(standings.FindPlayerWithType(AppUtil::PLAYER)->level, 2);
}

}  // namespace
}  // namespace game
