// The versus scene played through pointer input against the two robots: a match won over two
// rounds, a match lost to a fast robot, undo and the re-sorted rows, the warning flash, and
// leaving by the back button.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/AppUtil.h"
#include "game/app/SceneNames.h"
#include "game/core/GameHelper.h"
#include "game/core/SquareCtr.h"
#include "game/versus/GameCountCtr.h"
#include "game/versus/PlayerCtr.h"
#include "game/versus/RobotMainCtr.h"
#include "tests/game/play/VersusMatch.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Prefs::GetInt;

// Each test sets the three participants' progress through StartMatch, plays with the bot's drags
// and the harness's taps, and lets time pass with Step. Outcomes are then read from three places:
// the standings' records, the row objects on screen, and the calls collected by the probe. The
// fixture's helpers turn a row's position and sprites back into a rank, a crown, a piece count and
// a round count. SlotOf depends on RememberSlots having run while the rows still stand in their
// starting order. Many waits are chosen to fall just before and just after a moment, so changing a
// duration in the scene means moving them too.
class VersusPlayTest : public VersusMatch {
 protected:
  // Where the row of `type` stands: its rank slot index, or -1 between slots.
  int SlotOf(std::string_view row) const {
    const engine::Vec3 at = Row(row)->position();
    // World positions are compared with a small tolerance, so a row that is still sliding matches
    // no slot and falls through to -1.
    for (int k = 0; k < 3; ++k)
      if (engine::Vec3::Distance(at, slots[static_cast<size_t>(k)]) < 0.01f) return k;
    return -1;
  }
  bool Crowned(std::string_view row) const { return Row(row)->FindChild("ivKing")->activeSelf(); }
  // The reached piece marks of a row, in the given colour.
  int Marks(std::string_view row, bool green) const {
    const auto* status = Row(row)->GetComponent<PlayerCtr>();
    const auto& reached = green ? status->stepGreen : status->stepYellow;
    int count = 0;
    // A mark counts when its image shows the very texture of the requested sprite; the comparison
    // adds 1 or 0. Asking for the other colour therefore gives 0 even when the marks are lit.
    for (const auto& mark : status->ivStep) count += mark->sprite().texture() == reached.texture();
    return count;
  }
  int GreenMarks(std::string_view row) const { return Marks(row, true); }
  int RoundsReached(std::string_view row) const {
    const auto* status = Row(row)->GetComponent<PlayerCtr>();
    // Adds two comparisons, so the result runs from 0 to 2: a participant in round one has one
    // checkpoint checked, one in round two has both.
    return (status->ivCPOne->sprite().texture() == status->cpChecked.texture()) +
           (status->ivCPTwo->sprite().texture() == status->cpChecked.texture());
  }
  // The playable pieces above and below the tray's middle: two rows of four in every round.
  std::pair<int, int> TrayRows() const {
    std::pair<int, int> rows;
    // A piece exactly at height 0 would count as part of the lower row.
    for (const SquareCtr* piece : bot.Pieces())
      (piece->gameObject()->localPosition().y > 0 ? rows.first : rows.second)++;
    return rows;
  }
  // The listed order makes index 0 the leader's place only while the player, robot 1 and robot 2
  // still stand in that order. Call it after StartMatch and before anything re-sorts the rows.
  void RememberSlots() { slots = {Row("player")->position(), Row("robot1")->position(), Row("robot2")->position()}; }
  std::array<engine::Vec3, 3> slots;
};

TEST_F(VersusPlayTest, APlayerWhoSolvesBothRoundsFirstWinsWithRoundTwoBuiltInPlace) {
  StartMatch();
  RememberSlots();
  GameObject* ui = harness.Find("UI");
  GameObject* intro = harness.Find("UI/PanelReady");
  EXPECT_TRUE(intro->activeSelf()) << "the round-one intro plays";
  EXPECT_EQ(SlotOf("player"), 0);
  EXPECT_EQ(SlotOf("robot1"), 1);
  EXPECT_EQ(SlotOf("robot2"), 2);
  EXPECT_EQ(GameHelper::Instance().board.PieceCount(), 8);
  ASSERT_EQ(bot.Pieces().size(), 8u);
  EXPECT_EQ(TrayRows(), std::make_pair(4, 4));
  const int firstPicture = race()->pictureNumber();
  EXPECT_GE(firstPicture, 1);
  EXPECT_LE(firstPicture, 100);
  // The two waits bracket the intro's end: 2.2 s is still inside its 2.25 s, 2.3 s is past it.
  harness.Step(2.2);
  EXPECT_TRUE(intro->activeSelf());
  harness.Step(0.1);
  EXPECT_FALSE(intro->activeSelf()) << "the intro lasts 2.25 s";
  EXPECT_EQ(Me()->step, 0) << "no robot steps during the intro";
  EXPECT_EQ(standings().FindPlayerWithType(AppUtil::ROBOT1)->step, 0);

  bot.SolveLevel();
  EXPECT_EQ(Me()->step, 8);
  EXPECT_EQ(Me()->level, 1) << "round two waits half a second";
  EXPECT_TRUE(result->configured.empty());
  // Brackets the half-second pause in the same way: 0.45 s after the solve is too early, 0.55 s is
  // late enough, and level and step change together.
  harness.Step(0.45);
  EXPECT_EQ(Me()->level, 1);
  harness.Step(0.1);
  EXPECT_EQ(Me()->level, 2);
  EXPECT_EQ(Me()->step, 0);
  EXPECT_EQ(harness.Find("UI"), ui) << "the same scene goes on";
  harness.Frame();  // the first round's pieces are gone at the end of the frame that rebuilt the board
  ASSERT_EQ(bot.Pieces().size(), 8u);
  EXPECT_EQ(TrayRows(), std::make_pair(4, 4));
  EXPECT_GE(race()->pictureNumber(), 1);
  EXPECT_LE(race()->pictureNumber(), 100);
  for (SquareCtr* piece : bot.Pieces()) EXPECT_FALSE(piece->Matched);
  EXPECT_FALSE(intro->activeSelf());
  // With the 0.55 s and the single frame before it, this passes 0.75 s after the solve: half a
  // second until the build and a quarter more until the intro.
  harness.Step(0.25);
  EXPECT_TRUE(intro->activeSelf()) << "the round-two intro follows the build";
  EXPECT_EQ(SlotOf("player"), 0);

  // The intro was seen active just above and is not waited out, so the second board is solved
  // without waiting for its banner to leave.
  bot.SolveLevel();
  EXPECT_EQ(Me()->step, 8);
  EXPECT_TRUE(harness.Find("UI/PanelResult")->activeSelf());
  // Comparing whole vectors also checks the number of calls: a second report of the same victory
  // would fail here.
  EXPECT_EQ(result->configured, std::vector<bool>{true});
  EXPECT_EQ(result->animated, std::vector<bool>{true});
  EXPECT_EQ(GetInt(AppUtil::UserFirst, 0), 1);
  EXPECT_EQ(Me()->first, 1);
  EXPECT_TRUE(GameHelper::Instance().squares().empty()) << "the board model was reset";
}

TEST_F(VersusPlayTest, WinningTheLastRoundShowsTheResultPanelWhichPaysFiveGoldOnce) {
  // Has to be set before StartMatch so that the panel's own controller runs; the test then reads
  // the gold and leaves the probe alone.
  probeResult = false;
  AppUtil::SaveGold(7);
  // The third argument is the player's own progress. Starting in round two with no pieces placed,
  // a single solved board wins the match.
  StartMatch({}, {}, {2, 0});
  harness.Step(2.3);  // the intro
  bot.SolveLevel();
  ASSERT_TRUE(harness.Find("UI/PanelResult")->activeSelf());
  harness.Step(8);
  EXPECT_EQ(AppUtil::GetSaveGold(), 7 + AppUtil::ROBOT_ONE_GOLD);
  // A second wait as long as the first gives a repeated payment time to show up.
  harness.Step(8);
  EXPECT_EQ(AppUtil::GetSaveGold(), 7 + AppUtil::ROBOT_ONE_GOLD) << "paid once";
}

TEST_F(VersusPlayTest, AFastRobotEndsTheMatchAsADefeatAndTheOtherRobotStops) {
  engine::Prefs::SetInt(AppUtil::UserFirst, 3);
  // Robot 1 starts at piece 7 of 8 in the last round, so its next step finishes the match.
  StartMatch({2, 7}, {1, 2});
  PlacePieces(2);
  // The wait ends at the first report instead of at a fixed time; 20 s is the limit after which
  // the test fails.
  ASSERT_TRUE(harness.StepUntil([&] { return !result->configured.empty(); }, 20));
  EXPECT_EQ(result->configured, std::vector<bool>{false});
  EXPECT_EQ(result->animated, std::vector<bool>{false});
  EXPECT_TRUE(harness.Find("UI/PanelResult")->activeSelf());
  EXPECT_EQ(standings().players.front()->type, AppUtil::ROBOT1);
  EXPECT_EQ(GetInt(AppUtil::UserFirst, 0), 3) << "a defeat counts no win";
  // Read after the match has ended, so a later step by robot 2 would show as a difference after
  // the 40 s.
  const int robot2Steps = standings().FindPlayerWithType(AppUtil::ROBOT2)->step;
  harness.Step(40);
  EXPECT_EQ(standings().FindPlayerWithType(AppUtil::ROBOT2)->step, robot2Steps);
  EXPECT_EQ(result->configured.size(), 1u);
}

TEST_F(VersusPlayTest, UndoLowersThePlayersCountAndMovesTheRowsToTheirNewRanks) {
  // Robot 1 holds two pieces throughout: the waits in this test add up to 0.9 s, well inside the
  // 2.25 s intro in which robots do not step. The player goes 3, 2, 1 against that fixed 2, which
  // gives a lead, a tie and then second place.
  StartMatch({1, 2});
  RememberSlots();
  PlacePieces(3);
  EXPECT_EQ(Me()->step, 3);
  harness.Step(0.3);
  EXPECT_EQ(RankedTypes(), (std::vector<int>{AppUtil::PLAYER, AppUtil::ROBOT1, AppUtil::ROBOT2}));
  EXPECT_TRUE(Crowned("player"));
  EXPECT_EQ(GreenMarks("player"), 3);

  // A wrong drop changes nothing.
  SquareCtr* loose = bot.Pieces()[4];
  bot.DragToCell(*loose, bot.Pieces()[0]->firstXY);
  EXPECT_EQ(Me()->step, 3);

  harness.Tap("UI/BottomBtn/btn_undo");
  EXPECT_EQ(Me()->step, 2);
  harness.Step(0.3);
  EXPECT_EQ(SlotOf("player"), 0) << "a tie keeps the earlier order";
  harness.Tap("UI/BottomBtn/btn_undo");
  EXPECT_EQ(Me()->step, 1);
  // The standings are re-ordered at once, while the rows need time to follow: 0.1 s later the
  // player's row is between slots, and 0.3 s later it has arrived.
  EXPECT_EQ(RankedTypes(), (std::vector<int>{AppUtil::ROBOT1, AppUtil::PLAYER, AppUtil::ROBOT2}));
  harness.Step(0.1);
  EXPECT_EQ(SlotOf("player"), -1) << "the rows slide";
  harness.Step(0.2);
  EXPECT_EQ(SlotOf("robot1"), 0);
  EXPECT_EQ(SlotOf("player"), 1);
  EXPECT_EQ(SlotOf("robot2"), 2);
  EXPECT_TRUE(Crowned("robot1"));
  EXPECT_FALSE(Crowned("player"));
  EXPECT_EQ(GreenMarks("player"), 1);
  EXPECT_EQ(Row("robot1")->GetSiblingIndex(), 2) << "the leader's row is drawn on top";
}

TEST_F(VersusPlayTest, EachRowShowsItsParticipantsRoundAndPiecesAndTheLeaderWearsTheCrown) {
  StartMatch({2, 3}, {1, 8});
  // StartMatch lists the player first whatever the progress given, so the ranking has to be worked
  // out before the crown can be checked. Robot 1 leads because the round counts before the pieces:
  // round two with 3 pieces beats round one with 8.
  standings().SortMe();
  harness.Frame();
  EXPECT_EQ(Row("robot1")->FindChild("tvName")->GetComponent<engine::Text>()->text(), "Cytology");
  EXPECT_EQ(RoundsReached("robot1"), 2);
  EXPECT_EQ(Marks("robot1", false), 3) << "a robot's marks are yellow";
  EXPECT_EQ(Marks("robot1", true), 0);
  EXPECT_EQ(RoundsReached("robot2"), 1);
  EXPECT_EQ(Marks("robot2", false), 8);
  EXPECT_EQ(RoundsReached("player"), 1);
  EXPECT_EQ(Marks("player", true), 0);
  EXPECT_TRUE(Crowned("robot1"));
  EXPECT_FALSE(Crowned("robot2"));
  EXPECT_FALSE(Crowned("player"));
}

TEST_F(VersusPlayTest, TheWarningPulsesWhileARobotIsCloseAndStopsWhenThePlayerLeads) {
  StartMatch({2, 4}, {1, 0}, {2, 0});
  standings().SortMe();  // as the robot's last step did
  harness.Frame();
  EXPECT_TRUE(race()->flashing()) << "a robot four pieces into round two";
  // Two samples half a second apart, one near full strength and one below it, tell a pulse from a
  // steady tint.
  harness.Step(0.75);
  EXPECT_GT(FlashAlpha(), 0.9f);
  harness.Step(0.5);
  EXPECT_LT(FlashAlpha(), 0.9f) << "it pulses";
  // Five pieces beat robot 1's four in the same round. The waits so far come to 1.25 s, so the
  // intro still keeps the robot from stepping ahead again.
  PlacePieces(5);
  EXPECT_TRUE(standings().PlayerSuccess());
  harness.Step(0.06);
  EXPECT_FALSE(race()->flashing());
  EXPECT_EQ(FlashAlpha(), 0);
}

TEST_F(VersusPlayTest, LeavingByTheBackButtonStopsTheRobots) {
  StartMatch({1, 3}, {1, 5});
  // Three seconds go past the 2.25 s intro, so the robots are free to step by the time the button
  // is pressed.
  harness.Step(3);
  harness.Tap("UI/btn_back");
  harness.Frame();
  EXPECT_NE(harness.Find(std::string(kHomeUI)), nullptr);
  EXPECT_TRUE(standings().players.empty());
  // The standings can still be asked after the scene has changed, so an empty player list alone
  // would not prove that the robots' routines have ended.
  EXPECT_FALSE(standings().IsRoutineRunning(GameCountCtr::kRobot1Routine));
  EXPECT_FALSE(standings().IsRoutineRunning(GameCountCtr::kRobot2Routine));
}

}  // namespace
}  // namespace game
