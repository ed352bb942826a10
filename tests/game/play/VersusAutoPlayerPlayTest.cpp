// The versus autoplayer in the real scenes, started as the program starts it: the profile it fills
// in (empty, blank up to the length limit, or already complete and left alone), a whole match to
// its result and on into the next, a lost match that goes on the same way, and many matches over
// several seeds without ever stalling.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/Harness.h"
#include "game/app/AppUtil.h"
#include "game/app/SceneNames.h"
#include "game/scenes/GameFlags.h"
#include "game/scenes/Scenes.h"
#include "game/versus/GameCountCtr.h"
#include "game/versus/PanelEnterName.h"
#include "game/versus/VersusAutoPlayer.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Prefs::GetInt;
using engine::Prefs::GetString;
using engine::testing::Harness;

Harness::Options GameOptions(uint64_t seed) {
  Harness::Options options;
  options.seed = seed;
  options.registerScenes = RegisterScenes;
  return options;
}

bool InMatch() { return engine::Scenes::Active() == kRobotScene; }

GameObject* ShownResult() {
  GameObject* result = InMatch() ? GameObject::Find(std::string(kUI) + "/" + std::string(kPanelResult)) : nullptr;
  return result && result->activeInHierarchy() ? result : nullptr;
}

int MyRound() {
  const auto me = GameCountCtr::Instance().FindPlayerWithType(AppUtil::PLAYER);
  return me ? me->level : 0;
}

class VersusAutoPlayerTest : public ::testing::Test {
 protected:
  explicit VersusAutoPlayerTest(uint64_t seed = 3) : harness(GameOptions(seed)) {}
  void Start() {
    StartAutoPlayer({std::string(kAutoplayVersusFlag)});
    harness.LoadScene(std::string(kFirstScene));
  }
  // Steps until the current match shows its result; false when it does not within the time.
  bool PlayToResult(double maxSeconds) {
    return harness.StepUntil(
        [this] {
          if (InMatch()) highestRound = std::max(highestRound, MyRound());
          return ShownResult() != nullptr;
        },
        maxSeconds);
  }
  // Steps until a match scene other than the one shown now has been loaded.
  bool NextMatchStarts(double maxSeconds) {
    const engine::Ref<GameObject> finished = GameObject::Find(std::string(kUI));
    return harness.StepUntil([&finished] { return InMatch() && !finished && GameObject::Find(std::string(kUI)); },
                             maxSeconds);
  }
  Harness harness;
  int highestRound = 0;
};

TEST_F(VersusAutoPlayerTest, FromAFreshInstallItFillsTheProfilePlaysAMatchToItsResultAndStartsTheNext) {
  Start();
  ASSERT_EQ(engine::Scenes::Active(), kHomeScene);
  ASSERT_TRUE(harness.StepUntil(InMatch, 30)) << "through the profile and matchmaking";
  EXPECT_EQ(GetString(AppUtil::UserName), VersusAutoPlayer::kName);
  const std::string head = GetString(AppUtil::UserHead);
  EXPECT_NE(head, "") << "a head is stored";
  EXPECT_NE(head, PanelEnterName::kDefaultHead) << "chosen by a tap, not the panel's default";
  EXPECT_EQ(GameCountCtr::Instance().FindPlayerWithType(AppUtil::PLAYER)->name, VersusAutoPlayer::kName);

  ASSERT_TRUE(PlayToResult(400));
  EXPECT_EQ(highestRound, AppUtil::ROBOT_MAX_LEVEL) << "the first round was solved before the tutorial";
  EXPECT_EQ(GetInt(AppUtil::UserFirst, 0), 1) << "the autoplayer outpaces the robots";
  EXPECT_TRUE(NextMatchStarts(30)) << "the result's next match was pressed";
  EXPECT_EQ(GetString(AppUtil::UserName), VersusAutoPlayer::kName) << "the second match asks for no profile";
  EXPECT_EQ(GetString(AppUtil::UserHead), head);
}

struct ProfileCase {
  const char* label;
  const char* storedName;
  const char* storedHead;
  const char* expectedName;
};

class VersusAutoPlayerProfileTest : public VersusAutoPlayerTest, public ::testing::WithParamInterface<ProfileCase> {};

TEST_P(VersusAutoPlayerProfileTest, TheProfileIsFilledOnlyWhenItIsIncomplete) {
  const ProfileCase& c = GetParam();
  engine::Prefs::SetString(AppUtil::UserName, c.storedName);
  engine::Prefs::SetString(AppUtil::UserHead, c.storedHead);
  // The tutorial solved: the daily reward opens over the home screen and is closed first.
  engine::Prefs::SetInt(AppUtil::GUIDE, 1);
  Start();
  ASSERT_TRUE(harness.StepUntil(InMatch, 30));
  EXPECT_EQ(GetString(AppUtil::UserName), c.expectedName);
  EXPECT_EQ(GetString(AppUtil::UserHead) == c.storedHead, std::string(c.expectedName) == c.storedName)
      << "a complete profile keeps its head; an incomplete one gets a new one";
}

INSTANTIATE_TEST_SUITE_P(Profiles, VersusAutoPlayerProfileTest,
                         ::testing::Values(ProfileCase{"Blank", "   ", "head4", "Autopilot"},
                                           ProfileCase{"BlankToTheLimit", "            ", "head4", "Autopilot"},
                                           ProfileCase{"Complete", "Ada", "head4", "Ada"}),
                         [](const ::testing::TestParamInfo<ProfileCase>& param) {
                           return std::string(param.param.label);
                         });

TEST_F(VersusAutoPlayerTest, ALostMatchGoesOnToTheNextTheSameWay) {
  Start();
  ASSERT_TRUE(harness.StepUntil(InMatch, 30));
  // No pieces to play: the robots win this match.
  GameObject::Find(std::string(kUI) + "/" + std::string(kItemPanel))->SetActive(false);
  ASSERT_TRUE(PlayToResult(400));
  EXPECT_FALSE(GameCountCtr::Instance().PlayerSuccess());
  EXPECT_EQ(GetInt(AppUtil::UserFirst, 0), 0);
  ASSERT_TRUE(NextMatchStarts(30));
  ASSERT_TRUE(PlayToResult(400));
  EXPECT_EQ(GetInt(AppUtil::UserFirst, 0), 1) << "the next match is played as before";
}

class VersusAutoPlayerSeedTest : public VersusAutoPlayerTest, public ::testing::WithParamInterface<uint64_t> {
 protected:
  VersusAutoPlayerSeedTest() : VersusAutoPlayerTest(GetParam()) {}
};

TEST_P(VersusAutoPlayerSeedTest, MatchAfterMatchItNeverStalls) {
  Start();
  constexpr int kMatches = 3;
  for (int match = 1; match <= kMatches; ++match) {
    ASSERT_TRUE(PlayToResult(400)) << "match " << match;
    ASSERT_TRUE(NextMatchStarts(30)) << "after match " << match;
  }
  EXPECT_EQ(GetInt(AppUtil::UserFirst, 0), kMatches);
}

INSTANTIATE_TEST_SUITE_P(Seeds, VersusAutoPlayerSeedTest, ::testing::Range<uint64_t>(1, 6));

}  // namespace
}  // namespace game
