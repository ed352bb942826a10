// A race on its own, without network: placements checked by the rules, progress and standings,
// round ends, the winner, and robots that take over a seat.
#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>

#include "game/rules/BoardModel.h"
#include "game/rules/SeededRandom.h"
#include "server/race/Match.h"

namespace server {
namespace {

using nlohmann::json;

// A Match runs here against an outbox that keeps its messages in memory, with two people in seats
// 0 and 1 and a robot in seat 2. Place, Undo and Leave answer through the outbox before they
// return, so a test can read the outcome on the next line, while robots move only when io_ is run.
// The helpers take the pieces from the round_start message the match itself sent, and the end of a
// race arrives in summary_ through the callback given to the constructor.
class RecordingOutbox final : public Outbox {
 public:
  struct Sent {
    PeerRef to;
    json message;
  };
  void Send(const PeerRef& to, const json& message) override { sent.push_back({to, message}); }
  // A refusal lands in both lists: its reason in refused and its error message in sent.
  void Refuse(const PeerRef& to, Reason reason, std::string_view of) override {
    refused.push_back(reason);
    Send(to, out::Error(reason, of));
  }
  // Keeps the order of sending, so [0] is the first message of that type and back() the latest.
  std::vector<json> To(const PeerRef& peer, const std::string& type) const {
    std::vector<json> found;
    for (const Sent& s : sent)
      if (s.to == peer && s.message["type"] == type) found.push_back(s.message);
    return found;
  }
  std::vector<Sent> sent;
  std::vector<Reason> refused;
};

const PeerRef kAnn{"here", 1};
const PeerRef kBob{"there", 2};

class MatchTest : public ::testing::Test {
 protected:
  // A robot's clock slow enough that no robot moves unless a test runs the loop on purpose.
  explicit MatchTest(double scale = 100.0) : pace_{scale} {}

  void SetUp() override {
    // The order of the members gives the seats, Ann 0 and Bob 1. match_ is declared after the
    // loop, the random source and the outbox it is given, so it is destroyed before them.
    match_ = std::make_unique<Match>(io_, "ABCDE",
                                     std::vector<Member>{{kAnn, {"Ann", "head1", 3}}, {kBob, {"Bob", "head2", 0}}},
                                     pace_, random_, outbox_, [this](const MatchSummary& s) { summary_ = s; });
    match_->Start();
  }

  json RoundStart(const PeerRef& peer, int round) {
    for (const json& start : outbox_.To(peer, "round_start"))
      if (start["round"] == round) return start;
    // This does not stop the test; the caller goes on with a null value.
    ADD_FAILURE() << "no round_start " << round;
    return {};
  }

  // round_start lists each piece's cells, as row and column, where they belong in the solved
  // picture. A placement says where the first of them goes, so sending that cell back puts the
  // piece in its own place.
  void PlaceOwn(const PeerRef& peer, int seat, int round, int piece) {
    const json first = RoundStart(peer, round)["pieces"][static_cast<size_t>(piece)][0];
    match_->Place(peer, {round, seat, piece, first[0].get<int>(), first[1].get<int>()});
  }

  // Rounds have to be solved in order, since a placement for a round not yet begun is refused.
  void Solve(const PeerRef& peer, int seat, int round) {
    for (int piece = 0; piece < kRoundPieces; ++piece) PlaceOwn(peer, seat, round, piece);
  }

  boost::asio::io_context io_;
  RacePace pace_;
  game::SeededRandom random_{7};
  RecordingOutbox outbox_;
  std::unique_ptr<Match> match_;
  std::optional<MatchSummary> summary_;
};

TEST_F(MatchTest, EveryPersonGetsTheSeatsAndTheSameFirstRound) {
  const auto ann = outbox_.To(kAnn, "match");
  const auto bob = outbox_.To(kBob, "match");
  ASSERT_EQ(ann.size(), 1u);
  ASSERT_EQ(bob.size(), 1u);
  EXPECT_EQ(ann[0]["you"], 0);
  EXPECT_EQ(bob[0]["you"], 1);
  EXPECT_EQ(ann[0]["seats"], bob[0]["seats"]);
  EXPECT_EQ(ann[0]["seats"][2]["robot"], true);
  EXPECT_EQ(ann[0]["seats"][0]["name"], "Ann");
  const json round = RoundStart(kAnn, 1);
  EXPECT_EQ(round, RoundStart(kBob, 1));
  EXPECT_EQ(round["pieces"].size(), 8u);
  size_t cells = 0;
  for (const json& piece : round["pieces"]) cells += piece.size();
  // 5 rows by 8 columns: together the eight pieces account for the whole board.
  EXPECT_EQ(cells, 40u);
  EXPECT_GE(round["picture"].get<int>(), 1);
  EXPECT_LE(round["picture"].get<int>(), 100);
}

TEST_F(MatchTest, APlacementTheRulesRefuseChangesNothing) {
  PlaceOwn(kAnn, 0, 1, 0);
  const json first = RoundStart(kAnn, 1)["pieces"][0][0];
  // The own place of piece 1, so the first two cases below are wrong only in the seat or the
  // round.
  const json other = RoundStart(kAnn, 1)["pieces"][1][0];
  struct Case {
    const char* what;
    msg::Place place;
    Reason reason;
  };
  const Case cases[] = {
      {"another seat's piece", {1, 1, 1, other[0], other[1]}, Reason::NotYourSeat},
      {"a round not begun", {2, 0, 1, other[0], other[1]}, Reason::WrongRound},
      {"no such piece", {1, 0, 8, 0, 0}, Reason::BadPiece},
      {"a piece already placed", {1, 0, 0, first[0], first[1]}, Reason::AlreadyPlaced},
      {"off the board", {1, 0, 1, 9, 0}, Reason::DoesNotFit},
      {"over a placed piece", {1, 0, 1, first[0], first[1]}, Reason::DoesNotFit},
  };
  // Placing piece 0 has already sent progress, so the refusals are judged by the count staying the
  // same.
  const size_t progressBefore = outbox_.To(kBob, "progress").size();
  for (const Case& c : cases) {
    outbox_.refused.clear();
    match_->Place(kAnn, c.place);
    ASSERT_EQ(outbox_.refused.size(), 1u) << c.what;
    EXPECT_EQ(outbox_.refused[0], c.reason) << c.what;
  }
  EXPECT_EQ(outbox_.To(kBob, "progress").size(), progressBefore);
  EXPECT_EQ(outbox_.To(kAnn, "placed").size(), 1u);

  // Bob's board is his own: the piece Ann placed is free on it.
  outbox_.refused.clear();
  PlaceOwn(kBob, 1, 1, 0);
  EXPECT_TRUE(outbox_.refused.empty());
}

TEST_F(MatchTest, OnlyPiecesInTheirOwnPlaceCountAndUndoTakesTheLastBack) {
  const json round = RoundStart(kAnn, 1);
  // A separate board holding piece 0 alone, used to find a spot where the piece fits but does not
  // belong. The scan goes row by row and stops at the first one.
  game::BoardModel board(game::BoardModel::Shape(5, 8, false));
  std::vector<game::CellXY> cells;
  for (const json& cell : round["pieces"][0]) cells.push_back({cell[0].get<int>(), cell[1].get<int>()});
  board.AddPiece(cells);
  std::optional<game::CellXY> elsewhere;
  for (int r = 0; r < 5 && !elsewhere; ++r)
    for (int c = 0; c < 8 && !elsewhere; ++c)
      if (game::CellXY{r, c} != cells[0] && board.Fits(0, {r, c})) elsewhere = game::CellXY{r, c};
  ASSERT_TRUE(elsewhere);

  // Fitting is enough for a placement to be accepted, but away from its own place the piece earns
  // no step and Bob is told nothing.
  match_->Place(kAnn, {1, 0, 0, elsewhere->x, elsewhere->y});
  ASSERT_EQ(outbox_.To(kAnn, "placed").size(), 1u);
  EXPECT_EQ(outbox_.To(kAnn, "placed")[0]["correct"], false);
  EXPECT_EQ(outbox_.To(kAnn, "placed")[0]["step"], 0);
  EXPECT_TRUE(outbox_.To(kBob, "progress").empty());

  match_->Undo(kAnn, {1, 0});
  ASSERT_EQ(outbox_.To(kAnn, "undone").size(), 1u);
  // Possible because Undo took the piece off the board; otherwise it would be refused as already
  // placed.
  PlaceOwn(kAnn, 0, 1, 0);
  EXPECT_EQ(outbox_.To(kAnn, "placed").back()["correct"], true);
  EXPECT_EQ(outbox_.To(kAnn, "placed").back()["step"], 1);
  ASSERT_EQ(outbox_.To(kBob, "progress").size(), 1u);
  EXPECT_EQ(outbox_.To(kBob, "progress")[0]["standings"][0],
            (json{{"seat", 0}, {"round", 1}, {"step", 1}, {"robot", false}}));

  match_->Undo(kAnn, {1, 0});
  EXPECT_EQ(outbox_.To(kAnn, "undone").back()["step"], 0);
  // Equal progress keeps the order it had: Ann stays ahead of Bob at 0.
  EXPECT_EQ(outbox_.To(kBob, "progress").back()["standings"][0]["seat"], 0);
  outbox_.refused.clear();
  match_->Undo(kAnn, {1, 0});
  EXPECT_EQ(outbox_.refused, std::vector<Reason>{Reason::NothingToUndo});
}

TEST_F(MatchTest, TheFirstToFinishRoundTwoWins) {
  Solve(kBob, 1, 1);
  ASSERT_EQ(outbox_.To(kAnn, "round_end").size(), 1u);
  EXPECT_EQ(outbox_.To(kAnn, "round_end")[0]["seat"], 1);
  const json round2 = RoundStart(kBob, 2);
  EXPECT_NE(round2, json{});
  // Round two counts before round one's pieces.
  EXPECT_EQ(outbox_.To(kAnn, "progress").back()["standings"][0],
            (json{{"seat", 1}, {"round", 2}, {"step", 0}, {"robot", false}}));
  // Eight pieces of round 1 and then eight of round 2 carry Ann past Bob, who stays at round 2
  // step 0.
  Solve(kAnn, 0, 1);
  Solve(kAnn, 0, 2);
  ASSERT_TRUE(summary_);
  EXPECT_EQ(summary_->winner, 0);
  EXPECT_EQ(summary_->humans, 2);
  EXPECT_EQ(summary_->players[0], "Ann");
  const auto results = outbox_.To(kBob, "result");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], outbox_.To(kAnn, "result")[0]);
  EXPECT_EQ(results[0]["winner"], 0);
  EXPECT_EQ(results[0]["standings"][0], (json{{"seat", 0}, {"round", 2}, {"step", 8}, {"robot", false}}));
  EXPECT_EQ(results[0]["standings"][1]["seat"], 1);
  EXPECT_TRUE(match_->over());
}

class FastRobotMatchTest : public MatchTest {
 protected:
  // 0.001 in place of 100 lets the robots finish a race within the time the test gives the loop.
  FastRobotMatchTest() : MatchTest(0.001) {}
};

TEST_F(FastRobotMatchTest, APersonWhoLeavesIsReplacedByARobotThatFinishesTheRace) {
  PlaceOwn(kBob, 1, 1, 0);
  match_->Leave(kBob);
  ASSERT_EQ(outbox_.To(kAnn, "seat").size(), 1u);
  EXPECT_EQ(outbox_.To(kAnn, "seat")[0], (json{{"type", "seat"}, {"seat", 1}, {"robot", true}, {"name", "Bob"}}));
  EXPECT_EQ(outbox_.To(kBob, "left").size(), 1u);
  // An upper limit: run_for returns earlier once the loop has no work left.
  io_.run_for(std::chrono::seconds(10));
  ASSERT_TRUE(summary_);
  ASSERT_TRUE(summary_->winner);
  // Ann places nothing, so the winner has to be the robot in seat 1 or in seat 2.
  EXPECT_NE(*summary_->winner, 0);
  // The robot goes on from Bob's one piece, a piece at a time; after round one it shows round two at 0.
  int robotOneAt = 1;
  bool sawRoundTwoAtZero = false;
  for (const json& progress : outbox_.To(kAnn, "progress")) {
    for (const json& s : progress["standings"]) {
      // Standings sent while Bob still held the seat are passed over.
      if (s["seat"] != 1 || !s["robot"].get<bool>()) continue;
      // Both rounds on one scale: round 2 step 3 gives 11. Round 1 step 8 and round 2 step 0 both
      // give 8, so the second of them is noted separately below.
      const int at = (s["round"].get<int>() - 1) * 8 + s["step"].get<int>();
      EXPECT_TRUE(at == robotOneAt || at == robotOneAt + 1) << progress.dump();
      if (s["round"] == 2 && s["step"] == 0) sawRoundTwoAtZero = true;
      robotOneAt = std::max(robotOneAt, at);
    }
  }
  // The robot in seat 2 may win before seat 1 gets through round one.
  EXPECT_TRUE(sawRoundTwoAtZero || *summary_->winner == 2);
  EXPECT_EQ(outbox_.To(kBob, "result").size(), 0u);
  EXPECT_EQ(outbox_.To(kAnn, "result").size(), 1u);
}

TEST_F(FastRobotMatchTest, WhenEveryPersonHasLeftTheMatchEndsWithoutAWinner) {
  match_->Leave(kAnn);
  match_->Leave(kBob);
  // Set by the second Leave itself, as io_ has not run yet.
  ASSERT_TRUE(summary_);
  EXPECT_FALSE(summary_->winner);
  EXPECT_TRUE(match_->over());
  // The robots' pending steps are dropped.
  const size_t sent = outbox_.sent.size();
  // On the fast clock a step left pending would have time to show up as another message.
  io_.run_for(std::chrono::milliseconds(200));
  EXPECT_EQ(outbox_.sent.size(), sent);
}

}  // namespace
}  // namespace server
