// The autoplayer in the real scenes: from the home screen through the tutorial and levels over
// many seeds, drags that would stay under the drag threshold, drops that keep failing, and the
// buttons it presses only once they can be pressed.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioRecorder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/app/App.h"
#include "game/app/AppUtil.h"
#include "game/app/SceneNames.h"
#include "game/core/GameHelper.h"
#include "game/core/SquareCtr.h"
#include "game/scenes/Scenes.h"
#include "game/solo/AutoPlayer.h"
#include "tests/game/play/SoloBot.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Prefs::GetInt;
using engine::testing::Harness;

// Lets the autoplayer play inside a Harness and judges it by what it leaves behind: saved
// preferences, pieces' state, recorded sounds and click counters. The seeded tests run the game's
// registered scenes, while NextButtonTest puts a small hand-built scene under the level scene's
// name, and the DragPath test needs no scene at all. Starting state lives in preferences and in
// the App and GameHelper instances, so a test that needs some sets it before the scene loads.
Harness::Options GameOptions(uint64_t seed) {
  Harness::Options options;
  options.seed = seed;
  options.registerScenes = RegisterScenes;
  return options;
}

// The player is created before the first LoadScene, so it has to survive that load and the later
// change from the home scene to a level.
void AddAutoPlayer() {
  GameObject* player = GameObject::Create("AutoPlayer");
  player->DontDestroyOnLoad();
  player->AddComponent<AutoPlayer>();
}

class AutoPlayerSeedTest : public ::testing::TestWithParam<uint64_t> {};

TEST_P(AutoPlayerSeedTest, FromTheHomeScreenItFinishesTheTutorialAndTheFirstLevels) {
  Harness harness(GameOptions(GetParam()));
  AddAutoPlayer();
  harness.LoadScene(std::string(kFirstScene));
  ASSERT_EQ(engine::Scenes::Active(), kHomeScene);
  // A missing level reads as 1, so reaching 4 takes three advances on top of the tutorial, all
  // within 60 simulated seconds.
  EXPECT_TRUE(harness.StepUntil([] { return GetInt(AppUtil::GUIDE) == 1 && GetInt(AppUtil::Level, 1) >= 4; }, 60))
      << "tutorial " << GetInt(AppUtil::GUIDE) << ", level " << GetInt(AppUtil::Level, 1);
  // This sound goes with a drop that fails, so a count of zero means no piece had to be tried
  // twice.
  EXPECT_EQ(harness.audio().Count("piece_flying"), 0) << "every drop lands";
}

// The end of Range is exclusive, so this runs seeds 1 to 20.
INSTANTIATE_TEST_SUITE_P(Seeds, AutoPlayerSeedTest, ::testing::Range<uint64_t>(1, 21));

TEST(AutoPlayerRatePromptTest, TheRatePromptOfTheTwentiethLevelIsClosedAndPlayGoesOn) {
  Harness harness(GameOptions(3));
  engine::Prefs::SetInt(AppUtil::GUIDE, 1);
  engine::Prefs::SetInt(AppUtil::Level, 30);
  App::Instance().AllPlayCount = 19;  // the next solved level is the 20th of the run
  AddAutoPlayer();
  harness.LoadScene(std::string(kGameScene));
  // The prompt is due after the first of these three levels, so 33 is only reached if it stops
  // blocking play.
  EXPECT_TRUE(harness.StepUntil([] { return GetInt(AppUtil::Level, 1) >= 33; }, 90))
      << "stopped at level " << GetInt(AppUtil::Level, 1);
}

class AutoPlayerLevelTest : public ::testing::Test {
 protected:
  AutoPlayerLevelTest() : harness(GameOptions(1)), bot(harness) {}
  // Marks the tutorial as done and saves the level before loading, because the scene starts from
  // those values. The shared GameHelper is reset first so no earlier board carries over, and the
  // extra frame lets the new scene run once before a test looks at its pieces.
  void OpenLevel(int level) {
    engine::Prefs::SetInt(AppUtil::GUIDE, 1);
    engine::Prefs::SetInt(AppUtil::Level, level);
    GameHelper::Instance().Reset();
    AddAutoPlayer();
    harness.LoadScene(std::string(kGameScene));
    harness.Frame();
  }
  // Must stay declared before bot, whose constructor takes it: members are built in declaration
  // order.
  Harness harness;
  SoloBot bot;
};

// With a threshold longer than any drag, every straight drag would end as a tap.
TEST_F(AutoPlayerLevelTest, ADropTooNearItsPressStillStartsADrag) {
  harness.engine().Service<engine::InputSystem>().SetDragThreshold(2000);
  OpenLevel(1);
  EXPECT_TRUE(harness.StepUntil([] { return GetInt(AppUtil::Level) == 2; }, 20));
}

TEST_F(AutoPlayerLevelTest, APieceWhoseDropsKeepFailingIsLeftAloneAndTheOthersArePlayed) {
  OpenLevel(30);
  auto pieces = bot.Pieces();
  SquareCtr& blocked = *pieces[0];
  GameHelper& helper = GameHelper::Instance();
  // Marks the cells of the piece's own solution as occupied while the piece is still loose, so
  // each drop there is refused.
  helper.board.Mark(helper.PieceOf(blocked), blocked.firstXY, true);  // its place is taken
  harness.Step(40);
  for (size_t k = 1; k < pieces.size(); ++k) EXPECT_TRUE(pieces[k]->Matched) << "piece " << k;
  EXPECT_FALSE(blocked.Matched);
  EXPECT_EQ(harness.audio().Count("piece_flying"), AutoPlayer::kMaxAttempts);
  // One sound for each piece that lands and one for each refused try: with 5 pieces and 3 attempts
  // it would be 4 + 3 = 7. A higher count would mean the autoplayer kept picking the blocked piece
  // up.
  EXPECT_EQ(harness.audio().Count("piece_removed"), static_cast<int>(pieces.size()) - 1 + AutoPlayer::kMaxAttempts);
}

TEST(AutoPlayerPathTest, ADragGoesStraightUnlessThatStaysWithinTheThreshold) {
  const Vec2 press{0, 0};
  EXPECT_EQ(AutoPlayer::DragPath(press, {100, 0}, 10), (std::vector<Vec2>{press, {100, 0}}));
  // The last drop is 29 away, beyond the threshold of 10, and must still get a detour. DragPath
  // therefore keeps a margin above the threshold, and only a clearly longer drag such as 100 goes
  // straight.
  for (const Vec2 drop : {Vec2{5, 0}, Vec2{0, 0}, Vec2{0, -29}}) {
    const std::vector<Vec2> path = AutoPlayer::DragPath(press, drop, 10);
    ASSERT_EQ(path.size(), 3u);
    EXPECT_GT((path[1] - press).Length(), 10) << "far enough out to start a drag";
    EXPECT_EQ(path.back(), drop);
  }
}

// A level scene of its own whose complete panel has a next button that counts its clicks.
class NextButtonTest : public ::testing::Test {
 protected:
  // Options() runs before the pointers and counters below are initialised, so it may only store
  // this. Build runs later, from LoadScene in the body; were it run earlier, the nullptr
  // initialisers would wipe what it assigned.
  NextButtonTest() : harness(Options()) {
    AddAutoPlayer();
    harness.LoadScene(std::string(kGameScene));
  }
  Harness::Options Options() {
    Harness::Options options;
    options.registerScenes = [this](engine::SceneManager& scenes) {
      scenes.Register(std::string(kGameScene), [this] { Build(); });
    };
    return options;
  }
  void Build() {
    GameObject* ui = GameObject::Create(std::string(kUI));
    panel = GameObject::Create(std::string(kPanelComplete), ui);
    GameObject* body = GameObject::Create("body", panel);
    GameObject* next = GameObject::Create(std::string(kCompleteNextButton), body);
    next->SetLocalPosition({0, -300, 0});
    next->SetSize({300, 100});
    next->AddComponent<engine::Image>();
    button = next->AddComponent<engine::Button>();
    button->onClick.AddListener([this] { ++clicks; });
    // Both covers come after the panel under the same parent, so they lie over the next button
    // when shown.
    cover = Cover(ui);
    popup = Cover(ui);
    GameObject* close = GameObject::Create(std::string(kPanelCloseButton), popup);
    close->SetLocalPosition({250, 400, 0});
    close->SetSize({110, 110});
    close->AddComponent<engine::Image>();
    close->AddComponent<engine::Button>()->onClick.AddListener([this] {
      ++closes;
      popup->SetActive(false);
    });
    panel->SetActive(false);
  }
  // Something hidden over the whole screen that takes every press.
  static GameObject* Cover(GameObject* ui) {
    GameObject* cover = GameObject::Create("cover", ui);
    cover->SetSize({750, 1334});
    cover->AddComponent<engine::Image>();
    cover->SetActive(false);
    return cover;
  }
  Harness harness;
  GameObject* panel = nullptr;
  GameObject* cover = nullptr;
  GameObject* popup = nullptr;  // a panel with a close button
  engine::Button* button = nullptr;
  int clicks = 0;
  int closes = 0;
};

TEST_F(NextButtonTest, NextIsPressedOnceItIsShownInteractableAndUncovered) {
  harness.Step(2);
  EXPECT_EQ(clicks, 0) << "hidden";
  panel->SetActive(true);
  button->SetInteractable(false);
  harness.Step(2);
  EXPECT_EQ(clicks, 0) << "not interactable";
  button->SetInteractable(true);
  // Set in the same breath as the button becomes interactable, with no frame between, so there is
  // no moment at which the autoplayer could rightly press.
  cover->SetActive(true);
  harness.Step(2);
  EXPECT_EQ(clicks, 0) << "covered by something else";
  cover->SetActive(false);
  harness.Step(AutoPlayer::kPause + 0.1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(NextButtonTest, APanelThatOpensOverNextIsClosedFirst) {
  panel->SetActive(true);
  popup->SetActive(true);
  // One pause is enough for one press, and it must go to the close button. Its listener hides the
  // popup, which frees next for the press in the second pause.
  harness.Step(AutoPlayer::kPause + 0.1);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(clicks, 0);
  harness.Step(AutoPlayer::kPause + 0.1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace game
