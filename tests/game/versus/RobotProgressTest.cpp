// The robots' timed progress on the virtual clock: whole-second waits of 5 to 19 s, the 1-second
// round change, the end of the match, and chains dropped by Reset or a missing record.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/testing/Harness.h"
#include "game/app/AppUtil.h"
#include "game/versus/GameCountCtr.h"
#include "tests/game/versus/VersusTestKit.h"

namespace game {
namespace {

using testing::RobotEvent;

constexpr int R1 = AppUtil::ROBOT1;
constexpr int R2 = AppUtil::ROBOT2;
// Longer than any robot needs for a whole match: 16 waits of at most 19 s and the round change.
constexpr double kWholeMatch = 16 * 19 + 2;

class RobotProgressTest : public ::testing::Test {
 protected:
  // Runs once all members are built, so one quarter-second frame has passed before a test starts
  // anything.
  RobotProgressTest() { harness.Frame(testing::RobotWatch::kFrame); }

  bool AnyRobotRunning() const {
    return standings.IsRoutineRunning(GameCountCtr::kRobot1Routine) ||
           standings.IsRoutineRunning(GameCountCtr::kRobot2Routine);
  }
  // Watch returns the events of both robots in one list. A wait is the gap between two events of
  // the same robot, so they are separated first, keeping their order.
  static std::vector<RobotEvent> Of(int type, const std::vector<RobotEvent>& events) {
    std::vector<RobotEvent> mine;
    for (const RobotEvent& e : events)
      if (e.type == type) mine.push_back(e);
    return mine;
  }

  engine::testing::Harness harness;
  GameCountCtr& standings = GameCountCtr::Instance();
  // Holds references to the two members above, so it has to be declared after them.
  testing::RobotWatch watch{harness, standings};
};

TEST_F(RobotProgressTest, EveryWaitIsAWholeNumberOfSecondsFrom5To19AndTheRoundChangeTakesOne) {
  std::map<int, int> waits;  // seconds -> how often
  for (int match = 0; match < 10; ++match) {
    // Reset comes before the fill because it empties the standings as well as dropping the chains
    // of the match before.
    standings.Reset();
    testing::FillNewMatch(standings);
    double started = watch.Now();
    standings.RobotStart();
    const std::vector<RobotEvent> events = watch.Watch(kWholeMatch);
    // Guards the counts below: the winner alone takes 16 steps, so ten finished matches give at
    // least 160 waits to spread over 15 values.
    ASSERT_TRUE(standings.HasOneSuccess());
    for (int type : {R1, R2}) {
      double previous = started;
      // True when the last event was the end of round 1, so the next event has to be the round
      // change and not a step. If a robot reaches step 8 at 100 s, it must show round 2 step 0 at
      // 101 s, and its next random wait counts from 101.
      bool roundChange = false;
      for (const RobotEvent& e : Of(type, events)) {
        const double wait = e.time - previous;
        if (roundChange) {
          EXPECT_DOUBLE_EQ(wait, 1) << "the finished first round shows for one second";
          EXPECT_EQ(e.level, 2);
          EXPECT_EQ(e.step, 0);
        } else {
          // The cast drops the fraction, so 7.25 would be compared with 7 and fail.
          EXPECT_EQ(wait, static_cast<int>(wait)) << "whole seconds";
          EXPECT_GE(wait, 5);
          EXPECT_LE(wait, 19);
          ++waits[static_cast<int>(wait)];
        }
        roundChange = e.level == 1 && e.step == AppUtil::ROBOT_FRAGMENT;
        previous = e.time;
      }
    }
  }
  EXPECT_EQ(waits.size(), 15u) << "every wait from 5 to 19 comes up";
  EXPECT_EQ(waits.begin()->first, 5);
  EXPECT_EQ(waits.rbegin()->first, 19);
}

TEST_F(RobotProgressTest, ARobotThatFinishesRoundOneMovesToRoundTwoWithoutAResort) {
  // Robot 1 one step before the end of round 1, robot 2 well behind and kept out of the way.
  testing::Fill(standings, {{AppUtil::PLAYER, 1, 7}, {R1, 1, 7}, {R2, 1, 0}});
  testing::FakeVersusHud* hud = testing::PlaceVersusHud();
  // Starting this one routine instead of RobotStart leaves robot 2 without a chain, so every event
  // below belongs to robot 1. The name is what IsRoutineRunning later finds it by.
  standings.StartCoroutine(std::string(GameCountCtr::kRobot1Routine), standings.EAutoRobot11(true));

  // 19 s is the longest wait, so the step must come within it, and stopping at the first event
  // leaves the round change for the next watch.
  const std::vector<RobotEvent> toEight = watch.Watch(19, true);
  ASSERT_EQ(toEight.size(), 1u);
  EXPECT_EQ(toEight[0].step, 8);
  EXPECT_EQ(hud->sorts, 1);
  EXPECT_EQ(testing::TypesInRankOrder(standings), (std::vector<int>{R1, AppUtil::PLAYER, R2}));

  // The player catches up with a finished board of its own and overtakes nobody: a tie stays.
  standings.FindPlayerWithType(AppUtil::PLAYER)->step = 8;
  // Takes no game time, so the full second of the round change is still ahead.
  standings.SortMe();
  ASSERT_EQ(hud->sorts, 2);

  // One second is four frames, and the change has to show no later than the fourth.
  const std::vector<RobotEvent> change = watch.Watch(1, true);
  ASSERT_EQ(change.size(), 1u);
  EXPECT_EQ(change[0].level, 2);
  EXPECT_EQ(change[0].step, 0);
  EXPECT_EQ(hud->sorts, 2) << "the round change itself sorts nothing";

  const std::vector<RobotEvent> next = watch.Watch(19, true);
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next[0].level, 2);
  EXPECT_EQ(next[0].step, 1);
  EXPECT_EQ(hud->sorts, 3);
}

TEST_F(RobotProgressTest, ResetDuringTheRoundChangeMeansTheRobotNeverReachesRoundTwo) {
  testing::Fill(standings, {{AppUtil::PLAYER, 1, 0}, {R1, 1, 7}, {R2, 1, 0}});
  standings.StartCoroutine(std::string(GameCountCtr::kRobot1Routine), standings.EAutoRobot11(true));
  ASSERT_EQ(watch.Watch(19, true).size(), 1u);
  // Shares ownership of the old record, which keeps it readable after Reset has emptied the list.
  const std::shared_ptr<PlayerData> robot = standings.FindPlayerWithType(R1);
  ASSERT_EQ(robot->step, 8);

  // Half of the one-second pause, so Reset falls inside it.
  watch.Watch(0.5);
  standings.Reset();
  EXPECT_FALSE(AnyRobotRunning());
  // The next match fills the standings before the old pause would have ended.
  testing::FillNewMatch(standings);
  // RobotStart is not called for the new match, so any progress seen here could come only from the
  // old chain.
  watch.Watch(kWholeMatch);
  EXPECT_EQ(robot->level, 1);
  EXPECT_EQ(robot->step, 8);
  EXPECT_EQ(standings.FindPlayerWithType(R1)->level, 1);
  EXPECT_EQ(standings.FindPlayerWithType(R1)->step, 0) << "nothing of the old match runs on";
  EXPECT_EQ(standings.FindPlayerWithType(R2)->step, 0);
}

TEST_F(RobotProgressTest, WhenOneRobotFinishesTheOtherStopsAtItsNextWakeUp) {
  testing::FillNewMatch(standings);
  testing::FakeVersusHud* hud = testing::PlaceVersusHud();
  standings.RobotStart();
  ASSERT_TRUE(harness.StepUntil([&] { return standings.HasOneSuccess(); }, kWholeMatch, testing::RobotWatch::kFrame));
  EXPECT_EQ(hud->successes, 1);
  // The finishing step was sorted before this point, so the winner stands first.
  const int winner = standings.players.front()->type;
  ASSERT_NE(winner, AppUtil::PLAYER);
  const int other = winner == R1 ? R2 : R1;
  // A copy of the values, not a pointer, because the live record would change along with any late
  // step.
  const PlayerData before = *standings.FindPlayerWithType(other);

  // 20 s is longer than the longest wait, so the other robot surely wakes once, finds the match
  // over and ends its chain.
  EXPECT_TRUE(watch.Watch(20).empty()) << "no robot moves after the match is over";
  EXPECT_EQ(standings.FindPlayerWithType(other)->level, before.level);
  EXPECT_EQ(standings.FindPlayerWithType(other)->step, before.step);
  EXPECT_FALSE(AnyRobotRunning());
  EXPECT_EQ(hud->successes, 1);
}

TEST_F(RobotProgressTest, ARobotWhoseRecordIsGoneEndsItsChainAndTheOtherGoesOn) {
  testing::FillNewMatch(standings);
  standings.RobotStart();
  // Removed after the start, so the chain is already waiting and meets the missing record when it
  // wakes.
  std::erase_if(standings.players, [](const auto& p) { return p->type == R1; });
  watch.Watch(20);
  EXPECT_FALSE(standings.IsRoutineRunning(GameCountCtr::kRobot1Routine));
  EXPECT_TRUE(standings.IsRoutineRunning(GameCountCtr::kRobot2Routine));
  // In 20 s robot 2 wakes at least once and, at 5 s a wait, at most four times, so its match
  // cannot be over yet.
  EXPECT_GE(standings.FindPlayerWithType(R2)->step, 1);
}

// One step takes robot 1 from round 2 step 7 to the finish. No HUD was placed, so the success has
// nobody to tell and the chain must still end.
TEST_F(RobotProgressTest, ARobotFinishingWithNoHudRecordedJustStops) {
  testing::Fill(standings, {{AppUtil::PLAYER, 1, 0}, {R1, 2, 7}, {R2, 1, 0}});
  standings.StartCoroutine(std::string(GameCountCtr::kRobot1Routine), standings.EAutoRobot11(true));
  watch.Watch(19);
  EXPECT_TRUE(standings.HasOneSuccess());
  EXPECT_FALSE(standings.IsRoutineRunning(GameCountCtr::kRobot1Routine));
}

}  // namespace
}  // namespace game
