// The standings' order and the questions asked of it: who leads, the player's rank, whether a
// match is over, the warning, and the HUD's notice after every sort.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "game/app/AppUtil.h"
#include "game/core/GameHelper.h"
#include "game/versus/GameCountCtr.h"
#include "tests/game/versus/VersusTestKit.h"

namespace game {
namespace {

using testing::Fill;
using testing::Progress;
using testing::TypesInRankOrder;

// Each test puts participants into the standings in a chosen order with Fill, makes a few calls
// and compares the order or the answers that come back. A participant is written as type, round
// and step, and its place in the list is its rank. Fill does not sort, so a test can set up a
// ranking by hand, and one that changes progress afterwards has to call SortMe before the ranks
// follow.
constexpr int P = AppUtil::PLAYER;
constexpr int R1 = AppUtil::ROBOT1;
constexpr int R2 = AppUtil::ROBOT2;

class GameCountCtrTest : public ::testing::Test {
 protected:
  engine::testing::Harness harness;
  // Declared after the harness, so the engine is up before Instance() is called.
  GameCountCtr& standings = GameCountCtr::Instance();
};

struct SortCase {
  const char* what;
  std::vector<Progress> before;
  std::vector<int> after;
};

// Round is compared before step, so round 2 step 0 outranks round 1 step 8. On a full tie the list
// order stands: in the fourth row R2, P and R1, all at round 1 step 4, come back as they went in.
TEST_F(GameCountCtrTest, SortPutsAHigherRoundFirstThenMoreStepsAndNeverSwapsEqualProgress) {
  const SortCase cases[] = {
      {"a new match keeps its order", {{P, 1, 0}, {R1, 1, 0}, {R2, 1, 0}}, {P, R1, R2}},
      {"more steps first", {{P, 1, 2}, {R1, 1, 5}, {R2, 1, 3}}, {R1, R2, P}},
      {"round 2 step 0 above round 1 step 8", {{P, 1, 8}, {R1, 2, 0}, {R2, 1, 7}}, {R1, P, R2}},
      {"the one that reached a tie later stays behind", {{R2, 1, 4}, {P, 1, 4}, {R1, 1, 4}}, {R2, P, R1}},
      {"a tie behind a leader keeps its order", {{P, 1, 3}, {R1, 1, 3}, {R2, 2, 1}}, {R2, P, R1}},
      {"fully reversed", {{P, 1, 0}, {R1, 1, 6}, {R2, 2, 0}}, {R2, R1, P}},
  };
  for (const SortCase& c : cases) {
    Fill(standings, c.before);
    standings.SortMe();
    EXPECT_EQ(TypesInRankOrder(standings), c.after) << c.what;
  }
}

TEST_F(GameCountCtrTest, SortingKeepsEveryParticipantsProgress) {
  Fill(standings, {{P, 1, 2}, {R1, 2, 3}, {R2, 1, 7}});
  standings.NofityPlayerAdd();
  // Has to hold before the lookups below, which dereference what they find.
  ASSERT_EQ(standings.players.size(), 3u);
  EXPECT_EQ(standings.FindPlayerWithType(R1)->level, 2);
  EXPECT_EQ(standings.FindPlayerWithType(R1)->step, 3);
  EXPECT_EQ(standings.FindPlayerWithType(R2)->step, 7);
  EXPECT_EQ(standings.FindPlayerWithType(P)->step, 2);
}

TEST_F(GameCountCtrTest, EverySortTellsTheLiveHudAndOnlyAHudThatHasTheVersusHooks) {
  Fill(standings, {{P, 1, 0}, {R1, 1, 1}});
  standings.SortMe();  // no board model, so no HUD: nothing to tell

  GameHelper::Instance().UI = engine::GameObject::Create("SoloUI");  // a HUD without the versus hooks
  standings.SortMe();

  testing::FakeVersusHud* hud = testing::PlaceVersusHud();
  standings.SortMe();
  standings.NofityPlayerAdd();
  // One from SortMe and one from NofityPlayerAdd, which reports a sort as well; the two sorts
  // before this HUD was placed are not in the count.
  EXPECT_EQ(hud->sorts, 2);

  engine::GameObject::Destroy(hud->gameObject());  // queued: gone for the game already
  standings.SortMe();
  // The last read of hud, since the next frame frees it; after that the test looks at the order
  // alone.
  EXPECT_EQ(hud->sorts, 2);
  harness.Frame();
  standings.SortMe();  // and after it is really gone
  EXPECT_EQ(TypesInRankOrder(standings), (std::vector<int>{R1, P}));
}

// Rank 1 is also the answer when there is no player record, so PlayerInSort alone does not prove a
// lead; PlayerSuccess is false here.
TEST_F(GameCountCtrTest, AnEmptyStandingsHasNoLeaderAndThePlayerCountsAsFirst) {
  standings.SortMe();
  EXPECT_FALSE(standings.selfIsBest(P));
  EXPECT_FALSE(standings.PlayerSuccess());
  EXPECT_EQ(standings.PlayerInSort(), 1);
  EXPECT_FALSE(standings.HasOneSuccess());
  EXPECT_FALSE(standings.needFlash());
  EXPECT_EQ(standings.FindPlayerWithType(R1), nullptr);
}

TEST_F(GameCountCtrTest, ThePlayersRankIsItsPlaceInTheStandings) {
  Fill(standings, {{P, 1, 0}, {R1, 1, 0}, {R2, 1, 0}});
  EXPECT_EQ(standings.PlayerInSort(), 1);
  EXPECT_TRUE(standings.PlayerSuccess());
  Fill(standings, {{R1, 1, 2}, {P, 1, 1}, {R2, 1, 0}});
  EXPECT_EQ(standings.PlayerInSort(), 2);
  EXPECT_TRUE(standings.selfIsBest(R1));
  EXPECT_FALSE(standings.selfIsBest(R2));
  EXPECT_FALSE(standings.PlayerSuccess());
  Fill(standings, {{R2, 1, 2}, {R1, 1, 1}, {P, 1, 0}});
  EXPECT_EQ(standings.PlayerInSort(), 3);
  Fill(standings, {{R2, 1, 2}, {R1, 1, 1}});
  EXPECT_EQ(standings.PlayerInSort(), 1) << "no player record";
}

TEST_F(GameCountCtrTest, TheMatchIsOverOnlyWhenSomebodyHasFinishedTheLastRound) {
  Fill(standings, {{R1, 1, 8}, {P, 2, 7}, {R2, 1, 0}});
  EXPECT_FALSE(standings.HasOneSuccess());
  // Changed in place and not sorted again: the player is still second in the list, so
  // HasOneSuccess has to look past the leader.
  standings.FindPlayerWithType(P)->step = 8;
  EXPECT_TRUE(standings.HasOneSuccess());
}

struct FlashCase {
  const char* what;
  std::vector<Progress> standings;
  bool flash;
};

// The threshold is round 2 step 4: three steps give no warning, four do. A player standing first
// gets none even with a robot level at step 7, and neither does one whose rival has already won at
// step 8. In the seventh row the list is deliberately out of order: R2 stands behind the player
// and still counts as close.
TEST_F(GameCountCtrTest, TheWarningShowsWhileThePlayerTrailsAndARobotIsFourStepsIntoTheLastRound) {
  const FlashCase cases[] = {
      {"the player leads", {{P, 2, 7}, {R1, 2, 7}, {R2, 2, 6}}, false},
      {"a robot leads at round 2 step 4", {{R1, 2, 4}, {P, 2, 3}, {R2, 1, 0}}, true},
      {"robot 2 is close while robot 1 leads", {{R1, 2, 5}, {R2, 2, 4}, {P, 1, 2}}, true},
      {"the player trails a robot that is close", {{R2, 2, 6}, {P, 2, 5}, {R1, 1, 1}}, true},
      {"only three steps into round 2", {{R1, 2, 3}, {R2, 2, 3}, {P, 2, 2}}, false},
      {"a finished first round is not close", {{R1, 1, 8}, {R2, 1, 8}, {P, 1, 7}}, false},
      {"the player trails another robot while one robot is close", {{R1, 2, 2}, {P, 2, 1}, {R2, 2, 4}}, true},
      {"a missing robot is skipped", {{R1, 1, 5}, {P, 1, 4}}, false},
      {"the other robot still counts", {{R1, 2, 4}, {P, 1, 4}}, true},
      {"a robot has won: the match is over", {{R1, 2, 8}, {R2, 2, 6}, {P, 2, 5}}, false},
  };
  for (const FlashCase& c : cases) {
    Fill(standings, c.standings);
    EXPECT_EQ(standings.needFlash(), c.flash) << c.what;
  }
}

TEST_F(GameCountCtrTest, TheWarningStartsWhenThePlayerLosesTheLead) {
  Fill(standings, {{P, 2, 5}, {R1, 2, 4}, {R2, 1, 3}});
  EXPECT_FALSE(standings.needFlash());
  standings.FindPlayerWithType(R1)->step = 6;
  // Until this sort the player still stands first in the list, though robot 1 now has 6 steps
  // against 5.
  standings.SortMe();
  EXPECT_TRUE(standings.needFlash());
}

TEST_F(GameCountCtrTest, ResetEmptiesTheStandingsButKeepsTheKeeper) {
  Fill(standings, {{P, 1, 0}, {R1, 1, 0}, {R2, 1, 0}});
  standings.Reset();
  EXPECT_TRUE(standings.players.empty());
  EXPECT_EQ(&GameCountCtr::Instance(), &standings);
}

TEST_F(GameCountCtrTest, ANewRecordStartsAtRoundOneAndACopyIsIndependent) {
  PlayerData record;
  record.name = "Ada";
  record.icon = "head3";
  record.type = P;
  record.first = 12;
  record.level = 2;
  record.step = 5;
  // Taken before init() resets the progress, so the copy must still read round 2 step 5 while the
  // record reads 1 and 0.
  const auto copy = record.DCopy();
  record.init();
  EXPECT_EQ(record.level, 1);
  EXPECT_EQ(record.step, 0);
  EXPECT_EQ(copy->name, "Ada");
  EXPECT_EQ(copy->icon, "head3");
  EXPECT_EQ(copy->type, P);
  EXPECT_EQ(copy->first, 12);
  EXPECT_EQ(copy->level, 2);
  EXPECT_EQ(copy->step, 5);
}

}  // namespace
}  // namespace game
