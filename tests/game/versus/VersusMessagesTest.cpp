// The server's messages as the game reads them: a round's cut becomes the board and one mask per
// piece, and a cut, seat list or standings that do not hold what they must are refused whole.
#include <gtest/gtest.h>

#include <string>

#include "game/versus/VersusMessages.h"

namespace game::online {
namespace {

using nlohmann::json;

// Hand-built JSON goes to the readers, which must either return its contents or refuse it. GoodCut
// is the base of the cut tests: a board of 2 rows and 4 columns in eight one-cell pieces, piece p
// at row p / 4 and column p % 4, so piece 5 lies at row 1, column 1. The refusal tests start from
// a valid message and spoil it, so that the refusal can be put down to the change.
json GoodCut() {
  json cells = json::array();
  for (int r = 0; r < 2; ++r) cells.push_back(json::array({1, 1, 1, 1}));
  json pieces = json::array();
  for (int p = 0; p < 8; ++p) pieces.push_back(json::array({json::array({p / 4, p % 4})}));
  return {{"type", "round_start"}, {"round", 2},      {"picture", 17}, {"rows", 2}, {"cols", 4},
          {"cells", cells},        {"pieces", pieces}};
}

TEST(VersusMessagesTest, ARoundsCutBecomesTheBoardAndOneMaskPerPieceInOrder) {
  const std::optional<RoundCut> cut = ReadRoundCut(GoodCut());
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->round, 2);
  EXPECT_EQ(cut->picture, 17);
  EXPECT_EQ(cut->cells, Grid(2, 4, 1));
  ASSERT_EQ(cut->masks.size(), 8u);
  for (int p = 0; p < 8; ++p) {
    Grid expected(2, 4);
    expected(p / 4, p % 4) = 1;
    EXPECT_EQ(cut->masks[static_cast<size_t>(p)], expected) << p;
  }
}

TEST(VersusMessagesTest, ACutThatIsNotOneOfTheBoardIsRefused) {
  const struct {
    const char* what;
    json::json_pointer field;
    json value;
  } cases[] = {
      {"round 3", json::json_pointer("/round"), 3},
      {"picture 0", json::json_pointer("/picture"), 0},
      {"rows unlike the cells", json::json_pointer("/rows"), 3},
      {"a short row", json::json_pointer("/cells/1"), json::array({1, 1, 1})},
      {"a cell of 2", json::json_pointer("/cells/0/0"), 2},
      {"a piece off the board", json::json_pointer("/pieces/0/0"), json::array({2, 0})},
      {"a piece on a cell of another", json::json_pointer("/pieces/1/0"), json::array({0, 0})},
      {"an empty piece", json::json_pointer("/pieces/2"), json::array()},
      {"a cell as text", json::json_pointer("/pieces/3/0"), json::array({"0", "3"})},
      {"seven pieces", json::json_pointer("/pieces"), json::array({json::array({json::array({0, 0})})})},
  };
  for (const auto& c : cases) {
    json cut = GoodCut();
    // The JSON pointer replaces one field or element and leaves the rest valid: /pieces/1/0 moves
    // piece 1 from row 0, column 1 onto the cell of piece 0.
    cut[c.field] = c.value;
    EXPECT_FALSE(ReadRoundCut(cut)) << c.what;
  }
  json outOfPlay = GoodCut();
  // Piece 0 still covers row 0, column 0, which this takes off the board.
  outOfPlay["cells"][0][0] = 0;
  EXPECT_FALSE(ReadRoundCut(outOfPlay)) << "a piece on a cell out of play";
}

TEST(VersusMessagesTest, SeatsAndStandingsNameEachOfTheThreeSeatsOnce) {
  const json seat = {{"name", "Ann"}, {"head", "head2"}, {"wins", 3}, {"robot", false}};
  json match = {{"you", 1}, {"seats", json::array()}};
  // The seats arrive as 2, 0, 1, so being accepted cannot depend on their order.
  for (int s : {2, 0, 1}) {
    json item = seat;
    item["seat"] = s;
    match["seats"].push_back(item);
  }
  int you = -1;
  ASSERT_TRUE(MatchSeats(match, &you));
  EXPECT_EQ(you, 1);
  // The first entry was seat 2, so this repeats seat 0 and also leaves seat 2 out.
  match["seats"][0]["seat"] = 0;
  EXPECT_FALSE(MatchSeats(match, &you)) << "seat 0 twice";

  json standings = {{"standings", json::array({{{"seat", 0}, {"round", 2}, {"step", 8}},
                                               {{"seat", 2}, {"round", 1}, {"step", 3}},
                                               {{"seat", 1}, {"round", 1}, {"step", 0}}})}};
  const auto read = ReadStandings(standings);
  ASSERT_TRUE(read);
  // Entries keep the order of the message and are not rearranged by seat: seat 2 stays second.
  EXPECT_EQ((*read)[1].seat, 2);
  EXPECT_EQ((*read)[1].step, 3);
  // A round has eight pieces: the step of 8 in the first entry passes, 9 does not.
  standings["standings"][2]["step"] = 9;
  EXPECT_FALSE(ReadStandings(standings)) << "a ninth piece";
}

TEST(VersusMessagesTest, TextThatIsNoTypedObjectIsNoMessage) {
  for (const char* text : {"", "[]", "{}", R"({"type":1})", "{\"type\":\"pong\"", "null"})
    EXPECT_FALSE(Read(text)) << text;
  // The extra field t does not get in the way; a text type is what makes the object a message.
  const auto pong = Read(R"({"type":"pong","t":1})");
  ASSERT_TRUE(pong);
  EXPECT_EQ(pong->type, "pong");
}

}  // namespace
}  // namespace game::online
