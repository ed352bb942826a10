// The versus entry of the home screen played through pointer and key input: the profile panel
// (a blank name keeps the player there; a typed name and a chosen head are stored and lead on)
// and matchmaking (the player first in fresh standings, two robots found in their time windows
// with different names, then the versus scene asked for).
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Texture.h"
#include "engine/ui/PolygonImage.h"
#include "engine/ui/Text.h"
#include "game/app/AppUtil.h"
#include "game/app/SceneNames.h"
#include "game/versus/GameCountCtr.h"
#include "game/versus/PanelSearchPKCtr.h"
#include "tests/game/play/VersusPanelsScene.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Prefs::GetString;

const std::string kProfile(testing::kProfilePath);
const std::string kMatch(testing::kMatchPath);
const std::string kVersusButton = std::string(kHomeUI) + "/btn_pk";
const std::string kField = kProfile + "/Body/inputName";
const std::string kContinue = kProfile + "/Body/btnContinue";

std::string Head(int n) { return kProfile + "/Body/head" + std::to_string(n); }

class VersusEntryPlayTest : public ::testing::Test, protected testing::VersusPanelsFixture {
 protected:
  bool Marked(int n) const { return harness.Find(Head(n) + "/imgTrue")->activeSelf(); }
  std::string SlotName(std::string_view slot) const {
    return harness.Find(kMatch + "/Body/" + std::string(slot) + "/tvName")->GetComponent<engine::Text>()->text();
  }
  bool SlotSearching(std::string_view slot) const {
    const std::string path = kMatch + "/Body/" + std::string(slot);
    return Shown(path + "/imgLoad") && !Shown(path + "/imgHead") && SlotName(slot) == "....";
  }
};

TEST_F(VersusEntryPlayTest, ANameOfOnlySpacesKeepsThePlayerOnTheProfilePanel) {
  OpenHome();
  ASSERT_TRUE(Shown(kVersusButton));
  ASSERT_TRUE(harness.Tap(kVersusButton));
  ASSERT_TRUE(Shown(kProfile)) << "no profile yet";
  // The first opening chooses the default head, and its choice carries the only mark.
  EXPECT_EQ(GetString(AppUtil::UserHead), "head1");
  EXPECT_TRUE(Marked(1));
  for (int n = 2; n <= 11; ++n) EXPECT_FALSE(Marked(n)) << n;

  harness.Tap(kField);
  harness.Type("   ");
  harness.PressKey(SDLK_RETURN);
  EXPECT_EQ(GetString(AppUtil::UserName), "   ");
  harness.Tap(kContinue);
  EXPECT_TRUE(Shown(kProfile));
  EXPECT_FALSE(Shown(kMatch));

  // Closed and opened again from the home screen: still the profile, never matchmaking.
  harness.Tap(kProfile + "/Body/" + std::string(kPanelCloseButton));
  EXPECT_FALSE(Shown(kProfile));
  harness.Tap(kVersusButton);
  EXPECT_TRUE(Shown(kProfile));
  EXPECT_FALSE(Shown(kMatch));
}

TEST_F(VersusEntryPlayTest, ATypedNameAndAChosenHeadAreStoredAndLeadToMatchmaking) {
  OpenHome();
  harness.Tap(kVersusButton);
  harness.Tap(kField);
  harness.Type(" Adx");
  harness.PressKey(SDLK_BACKSPACE);
  harness.Type("a ");
  harness.Paste("Love\n");
  harness.Type("lace the Countess");  // beyond the length limit: cut there
  // Choosing a head ends the edit first, so the name is stored as typed, spaces and all.
  harness.Tap(Head(7));
  EXPECT_EQ(GetString(AppUtil::UserName), " Ada Lovelac");
  EXPECT_EQ(GetString(AppUtil::UserHead), "head7");
  harness.Frame();
  EXPECT_TRUE(Marked(7));
  EXPECT_FALSE(Marked(1));
  const auto* chosen = harness.Find(kProfile + "/Body/imgHead")->GetComponent<engine::PolygonImage>();
  const auto* seventh = harness.Find(Head(7) + "/imgHead")->GetComponent<engine::PolygonImage>();
  EXPECT_EQ(chosen->sprite().texture(), seventh->sprite().texture());
  EXPECT_NE(chosen->sprite().texture(), nullptr);

  const auto shot = Shot("versus-profile.png");
  ASSERT_TRUE(shot);

  harness.Tap(kContinue);
  EXPECT_FALSE(Shown(kProfile));
  ASSERT_TRUE(Shown(kMatch));
  harness.Frame();
  EXPECT_EQ(SlotName("my"), " Ada Lovelac");

  // Reopened later, the field shows the stored name.
  harness.Tap(kMatch + "/Body/" + std::string(kPanelCloseButton));
  harness.Find(kProfile)->SetActive(true);
  harness.Frame();
  EXPECT_EQ(harness.Find(kField + "/Text")->GetComponent<engine::Text>()->text(), " Ada Lovelac");
}

TEST_F(VersusEntryPlayTest, MatchmakingFillsTheStandingsAndAsksForTheVersusScene) {
  engine::Prefs::SetString(AppUtil::UserName, "Ada");
  engine::Prefs::SetString(AppUtil::UserHead, "head3");
  engine::Prefs::SetInt(AppUtil::UserFirst, 4);
  OpenHome();
  // Left over from an earlier match: emptied by the search.
  GameCountCtr& standings = GameCountCtr::Instance();
  standings.players.push_back(std::make_shared<PlayerData>());
  harness.Tap(kVersusButton);
  ASSERT_TRUE(Shown(kMatch)) << "a complete profile goes straight to matchmaking";
  EXPECT_FALSE(Shown(kProfile));
  harness.Frame();

  const engine::Ref<PanelSearchPKCtr> search = harness.Find(kMatch)->GetComponent<PanelSearchPKCtr>();
  GameObject* spinner = harness.Find(kMatch + "/Body/other/imgLoad");
  const float turnBefore = spinner->localRotation();
  harness.Step(0.5);
  EXPECT_LT(spinner->localRotation(), turnBefore - 25) << "clockwise, about 60 degrees a second";
  EXPECT_GT(spinner->localRotation(), turnBefore - 35);
  ASSERT_EQ(standings.players.size(), 1u);
  EXPECT_EQ(SlotName("my"), "Ada");
  EXPECT_TRUE(SlotSearching("other"));
  EXPECT_TRUE(SlotSearching("other1"));
  ASSERT_TRUE(Shot("versus-matchmaking-search.png"));

  // When each robot turned up, in seconds since the panel was shown.
  float robot1 = -1, robot2 = -1;
  bool sceneAfterRobot2 = false;
  for (int frame = 0; frame < 9 * 60 && engine::Scenes::Active() != kRobotScene; ++frame) {
    const bool robot2Found = search->playerNum == 2;
    harness.Frame();
    if (engine::Scenes::Active() == kRobotScene) {
      sceneAfterRobot2 = robot2Found;
      break;
    }
    if (robot1 < 0 && search->playerNum >= 1) robot1 = search->timeLive;
    if (robot2 < 0 && search->playerNum == 2) {
      robot2 = search->timeLive;
      EXPECT_EQ(SlotName("other1"), standings.players[2]->name);
      ASSERT_TRUE(Shot("versus-matchmaking-found.png"));
    }
  }
  ASSERT_EQ(engine::Scenes::Active(), kRobotScene);
  EXPECT_TRUE(sceneAfterRobot2);
  constexpr float kFrame = static_cast<float>(engine::Application::kFrameSeconds);
  EXPECT_GT(robot1, 1.0f);
  EXPECT_LE(robot1, 4.0f + kFrame * 1.01f);
  EXPECT_GT(robot2, 4.0f);
  EXPECT_LE(robot2, 7.0f + kFrame * 1.01f);

  ASSERT_EQ(standings.players.size(), 3u);
  const PlayerData& me = *standings.players[0];
  EXPECT_EQ(me.type, AppUtil::PLAYER);
  EXPECT_EQ(me.name, "Ada");
  EXPECT_EQ(me.icon, "head3");
  EXPECT_EQ(me.first, 4);
  EXPECT_EQ(me.level, 1);
  EXPECT_EQ(me.step, 0);
  EXPECT_EQ(standings.players[1]->type, AppUtil::ROBOT1);
  EXPECT_EQ(standings.players[2]->type, AppUtil::ROBOT2);
  EXPECT_NE(standings.players[1]->name, standings.players[2]->name);
}

TEST_F(VersusEntryPlayTest, ClosingBeforeTheSecondRobotNeverLoadsTheSceneAndReopeningSearchesAfresh) {
  engine::Prefs::SetString(AppUtil::UserName, "Ada");
  engine::Prefs::SetString(AppUtil::UserHead, "head3");
  OpenHome();
  harness.Tap(kVersusButton);
  const auto* search = harness.Find(kMatch)->GetComponent<PanelSearchPKCtr>();
  ASSERT_TRUE(harness.StepUntil([&] { return search->playerNum == 1; }, 4.2));
  harness.Tap(kMatch + "/Body/" + std::string(kPanelCloseButton));
  EXPECT_FALSE(Shown(kMatch));
  harness.Step(10);
  EXPECT_EQ(engine::Scenes::Active(), kHomeScene);
  EXPECT_EQ(GameCountCtr::Instance().players.size(), 2u) << "what was found stays until the next search";

  harness.Tap(kVersusButton);
  harness.Frame();
  EXPECT_EQ(search->playerNum, 0);
  EXPECT_EQ(GameCountCtr::Instance().players.size(), 1u);
  EXPECT_TRUE(SlotSearching("other"));
  ASSERT_TRUE(harness.StepUntil([] { return engine::Scenes::Active() == kRobotScene; }, 9));
}

}  // namespace
}  // namespace game
