/*
 * Plays the board rules straight on GameHelper, without touch input, and checks the grid, the
 * pieces, the stored level and the HUD's log. The fixture stores the tutorial flag, brings up the
 * shared GameHelper and builds the level; a test then cuts pieces with Piece and lays them with
 * Place, which ends in the piece's MatchEnd. In the grid 0 is a cut-out cell, 1 a free cell in
 * play and 2 a covered one. Placed pieces stand in squares() in the order they were laid, and undo
 * takes them from the end.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Prefs.h"
#include "engine/testing/EngineFixture.h"
#include "game/core/GameHelper.h"
#include "game/services/GoogleHelper.h"
#include "tests/game/core/CoreTestKit.h"
#include "tests/game/rules/RulesTestKit.h"

namespace game {
namespace {

using engine::Vec3;
using testing::BuildLevel;
using testing::CellCentre;
using testing::CellsHolding;
using testing::Columns;
using testing::MakePiece;
using testing::MaskOf;
using testing::MoveFirstCellTo;
using testing::TestLevel;
using Calls = std::vector<std::string>;

// A level with its board of cell views and a recording HUD; the tutorial is done unless a test
// says otherwise.
class BoardRulesTest : public engine::testing::EngineFixture {
 protected:
  // 0 in GUIDE means the tutorial is still to be done. The flag is stored in the constructor
  // because SetUp comes later and brings up GameHelper, whose board is a cut-out 5 x 7 in the
  // tutorial and a full 5 x 8 otherwise.
  explicit BoardRulesTest(bool tutorial = false) { engine::Prefs::SetInt(AppUtil::GUIDE, tutorial ? 0 : 1); }
  void SetUp() override {
    helper = &GameHelper::Instance();
    level = BuildLevel();
  }

  // The mask takes the size of the current board, so this serves both fixtures. The first of the
  // cells is the anchor: MatchedXY names the board cell that this one lies on.
  SquareCtr* Piece(const std::vector<CellXY>& cells, Vec3 tray = {0, -500, 0}) {
    SquareCtr* piece =
        MakePiece(level.itemPanel, MaskOf(helper->board.cells().rows(), helper->board.cells().cols(), cells), tray);
    piece->gameObject()->SetLocalScale(0.5f);  // as in the tray
    return piece;
  }
  // A drop with the first cell on cell, as the piece makes it.
  void Place(SquareCtr& piece, CellXY cell) {
    // Nothing here asks whether the piece fits; a test that depends on it calls PlaySet first.
    // MatchedXY is set before MatchEnd, so the placement doesn't use what an earlier one or an
    // undo left there.
    MoveFirstCellTo(piece, CellCentre(cell));
    piece.MatchedXY = cell;
    piece.MatchEnd({0, 0});
  }

  GameHelper* helper = nullptr;
  TestLevel level;
};

class TutorialRulesTest : public BoardRulesTest {
 protected:
  TutorialRulesTest() : BoardRulesTest(true) {}
};

TEST_F(BoardRulesTest, TheModelIsReadyWithTheSoloBoardOnceItExists) {
  EXPECT_EQ(helper->board.cells(), Grid(5, 8, 1));
  EXPECT_NE(GoogleHelper::Existing(), nullptr) << "the play-time counter is started";

  helper->chooiceBlocksXY = {{1, 1}};
  helper->board.SetPieceCount(4);
  helper->board.SetSteps(6);
  helper->board.Mark(helper->PieceOf(*Piece({{0, 0}})), {0, 0}, true);
  helper->Reset();
  EXPECT_TRUE(helper->chooiceBlocksXY.empty());
  EXPECT_TRUE(helper->blocks.empty());
  EXPECT_EQ(helper->board.PieceCount(), 0);
  EXPECT_EQ(helper->board.Steps(), 0);
  EXPECT_EQ(helper->board.cells(), Grid(5, 8, 1));
  EXPECT_EQ(helper->UI.get(), level.ui) << "the HUD stays";
}

TEST_F(TutorialRulesTest, TheTutorialBoardHasTwentySixCellsInItsShape) {
  const Grid& board = helper->board.cells();
  ASSERT_EQ(board.rows(), 5);
  ASSERT_EQ(board.cols(), 7);
  // The columns in play, row by row: 2 + 7 + 7 + 7 + 3 = 26 of 35 cells.
  const std::vector<std::vector<int>> inPlay{
      {1, 5}, {0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5, 6}, {2, 3, 4}};
  for (int i = 0; i < 5; ++i) {
    std::vector<int> row;
    for (int j = 0; j < 7; ++j)
      if (board(i, j) == 1) row.push_back(j);
    EXPECT_EQ(row, inPlay[static_cast<size_t>(i)]) << "row " << i;
  }
  EXPECT_EQ(CellsHolding(board, 1).size(), 26u);
  // InitData(0) gives the same 5 x 7 size without the cut-outs; the tutorial board itself equals
  // InitData(1).
  EXPECT_EQ(helper->InitData(0), Grid(5, 7, 1));
}

// Cell k of a piece lands where its board centre keeps the offset its view has from the first
// cell's view, wherever the first cell is put: the stagger of odd columns is corrected.
TEST_F(BoardRulesTest, MappingKeepsThePieceShapeOnColumnsOfEitherParity) {
  // The first shape is anchored in an even column and the second in an odd one, so with the 40
  // anchors below both parities of home and landing column meet.
  const std::vector<std::vector<CellXY>> shapes{{{1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 4}},
                                                {{0, 3}, {1, 2}, {1, 3}, {1, 4}, {2, 0}, {2, 1}}};
  for (const auto& cells : shapes) {
    const Grid mask = MaskOf(5, 8, cells);
    SquareCtr* piece = Piece(cells);
    for (int a = 0; a < 5; ++a) {
      for (int b = 0; b < 8; ++b) {
        const Vec3 anchorCentre = GameHelper::BoardCellCenter(a, b, 5, 8);
        const Vec3 firstView = GameHelper::PieceCellPosition(mask, cells[0].x, cells[0].y);
        for (int k = 1; k < piece->positionCount; ++k) {
          const CellXY home = cells[static_cast<size_t>(k)];
          const CellXY mapped = GameHelper::MapCell(*piece, {a, b}, k);
          // Near the edges mapped can lie off the board, for example in column 8 when the first
          // shape is anchored at (4, 7). The offsets must agree there too.
          const Vec3 onBoard = GameHelper::BoardCellCenter(mapped.x, mapped.y, 5, 8) - anchorCentre;
          const Vec3 inPiece = GameHelper::PieceCellPosition(mask, home.x, home.y) - firstView;
          EXPECT_FLOAT_EQ(onBoard.x, inPiece.x) << "anchor " << a << "," << b << " cell " << k;
          EXPECT_FLOAT_EQ(onBoard.y, inPiece.y) << "anchor " << a << "," << b << " cell " << k;
        }
      }
    }
  }
}

TEST_F(BoardRulesTest, TheNearestShownCellWinsAndTheEarlierOneOnATie) {
  SquareCtr* piece = Piece({{0, 0}, {1, 0}});
  // Exactly halfway between the two centres, so the distances are equal and the cell of the lower
  // row is kept.
  MoveFirstCellTo(*piece, (CellCentre({0, 0}) + CellCentre({1, 0})) / 2);
  EXPECT_EQ(helper->FindTheNearestIndex(*piece), (CellXY{0, 0}));
  helper->blocks[0][0]->SetActive(false);
  EXPECT_EQ(helper->FindTheNearestIndex(*piece), (CellXY{1, 0})) << "a hidden cell is skipped";

  for (auto& row : helper->blocks)
    for (auto& view : row) view->SetActive(false);
  EXPECT_EQ(helper->FindTheNearestIndex(*piece), (CellXY{-1, -1}));
  EXPECT_FALSE(helper->PlaySet(*piece, false));
}

TEST_F(BoardRulesTest, APieceFitsOnlyNearACellAndOnFreeCellsInPlay) {
  struct Case {
    const char* name;
    CellXY cell;
    float dx;  // the first cell this far left of the cell's centre
    std::function<void(Grid&)> board;
    bool fits;
  };
  const auto none = [](Grid&) {};
  const std::vector<Case> cases{
      {"on a free place elsewhere", {2, 2}, 0, none, true},
      {"80 units beside the board", {0, 0}, 80, none, true},
      {"100 units beside the board", {0, 0}, 100, none, false},
      {"second cell beyond the bottom edge", {4, 3}, 0, none, false},
      {"second cell on a covered cell", {2, 2}, 0, [](Grid& g) { g(3, 2) = 2; }, false},
      {"second cell on a cut-out cell", {2, 2}, 0, [](Grid& g) { g(3, 2) = 0; }, false},
      {"first cell on a covered cell", {2, 2}, 0, [](Grid& g) { g(2, 2) = 2; }, false},
  };
  SquareCtr* piece = Piece({{0, 0}, {1, 0}});
  // Each case starts from a fresh full grid, so no change reaches the next one. The two distance
  // cases put the reach of a drop between 80 and 100 units; the others lie right on a centre, so
  // only the cells can refuse them.
  for (const Case& c : cases) {
    Grid cells(5, 8, 1);
    c.board(cells);
    helper->NewBoard(cells);
    MoveFirstCellTo(*piece, CellCentre(c.cell) - Vec3{c.dx, 0, 0});
    EXPECT_EQ(helper->PlaySet(*piece, false), c.fits) << c.name;
  }

  helper->NewBoard(Grid(5, 8, 1));
  // The view still hangs over (2, 2) from the last case, where it would fit. The refusal at (4, 6)
  // therefore comes from MatchedXY, which puts the second cell on (5, 6), below the last row.
  piece->MatchedXY = {3, 6};
  EXPECT_TRUE(helper->PlaySet(*piece, true)) << "the anchor given, no distance test";
  piece->MatchedXY = {4, 6};
  EXPECT_FALSE(helper->PlaySet(*piece, true));
}

TEST_F(BoardRulesTest, MarkingCoversAndFreesOnlyCellsInPlayOnTheBoard) {
  Grid cells(5, 8, 1);
  cells(3, 3) = 0;
  helper->NewBoard(cells);
  // Odd columns sit half a cell lower, so in the mask (1, 1) lies one and a half cells below (0,
  // 0). Anchored at (2, 3), which is at height 2.5, it must land at height 4, and in the even
  // column 4 that is row 4, not row 3.
  SquareCtr* piece = Piece({{0, 0}, {1, 0}, {1, 1}});
  piece->Matched = true;
  piece->MatchedXY = {2, 3};  // its cells land on (2, 3), (3, 3) and (4, 4)
  helper->FillOrOutDataBySquareCtr(*piece, true);
  EXPECT_EQ(CellsHolding(helper->board.cells(), 2), (std::vector<CellXY>{{2, 3}, {4, 4}}));
  EXPECT_EQ(helper->board.cells()(3, 3), 0);
  helper->FillOrOutDataBySquareCtr(*piece, false);
  EXPECT_TRUE(CellsHolding(helper->board.cells(), 2).empty());
  EXPECT_EQ(helper->board.cells()(3, 3), 0);

  piece->MatchedXY = {4, 7};  // two of its cells beyond the bottom edge
  helper->FillOrOutDataBySquareCtr(*piece, true);
  EXPECT_EQ(CellsHolding(helper->board.cells(), 2), (std::vector<CellXY>{{4, 7}}));

  piece->Matched = false;  // unplaced: the nearest cell is the anchor
  MoveFirstCellTo(*piece, CellCentre({0, 5}));
  helper->FillOrOutDataBySquareCtr(*piece, true);
  EXPECT_EQ(CellsHolding(helper->board.cells(), 2), (std::vector<CellXY>{{0, 5}, {1, 5}, {2, 6}, {4, 7}}));
}

TEST_F(BoardRulesTest, TheHighlightListsTheMappedCellsWithoutBoundsTests) {
  SquareCtr* piece = Piece({{0, 0}, {1, 0}});
  MoveFirstCellTo(*piece, CellCentre({4, 2}));
  helper->MatchChooice(*piece, false);
  // (5, 2) is past the last row, 4, and is listed all the same, so code that goes from this list
  // to the cells has to ask iSInBlocks first.
  EXPECT_EQ(helper->chooiceBlocksXY, (std::vector<CellXY>{{4, 2}, {5, 2}}));
  piece->MatchedXY = {1, 1};
  helper->MatchChooice(*piece, true);
  EXPECT_EQ(helper->chooiceBlocksXY, (std::vector<CellXY>{{1, 1}, {2, 1}}));
  EXPECT_FALSE(helper->iSInBlocks(5, 2));
  EXPECT_TRUE(helper->iSInBlocks(4, 7));
  helper->NoneMatchChooice();
  EXPECT_TRUE(helper->chooiceBlocksXY.empty());
}

TEST_F(BoardRulesTest, TheLastCorrectPlacementSolvesTheLevelAndStoresTheNextLevel) {
  engine::Prefs::SetInt(AppUtil::Level, 7);
  helper->board.SetPieceCount(2);
  SquareCtr* left = Piece(Columns(5, 0, 3));
  SquareCtr* right = Piece(Columns(5, 4, 7));
  // True for no pieces at all, so isAllCorrect alone doesn't mean solved; the number of placed
  // pieces has to reach the piece count as well.
  EXPECT_TRUE(helper->isAllCorrect()) << "nothing placed";

  Place(*left, {0, 0});
  EXPECT_EQ(level.hud->calls, (Calls{"LightShow", "StepOne"}));
  EXPECT_TRUE(helper->isAllCorrect());
  EXPECT_EQ(engine::Prefs::GetInt(AppUtil::Level, 0), 7) << "one piece is still in the tray";

  Place(*right, {0, 4});
  EXPECT_EQ(level.hud->calls, (Calls{"LightShow", "StepOne", "LightShow", "StepOne", "LightStop", "Success"}));
  EXPECT_EQ(level.hud->levelAtSuccess, 8) << "stored before the HUD hears of it";
  EXPECT_EQ(helper->board.Steps(), 2);
  EXPECT_EQ(helper->StarCount(), 3);
  EXPECT_EQ(CellsHolding(helper->board.cells(), 2).size(), 40u);
}

// Adding 1 to INT_MAX would overflow a signed int, which is undefined, so the level is held at the
// limit while Success is still reported.
TEST_F(BoardRulesTest, ALevelStoredAtTheIntLimitStaysThereWhenSolved) {
  engine::Prefs::SetInt(AppUtil::Level, INT_MAX);
  helper->board.SetPieceCount(2);
  SquareCtr* left = Piece(Columns(5, 0, 3));
  SquareCtr* right = Piece(Columns(5, 4, 7));
  Place(*left, {0, 0});
  Place(*right, {0, 4});
  ASSERT_EQ(level.hud->calls.back(), "Success");
  EXPECT_EQ(engine::Prefs::GetInt(AppUtil::Level, 0), INT_MAX);
}

// A piece is correct only in the place it was cut from. Swapped, the two halves cover all 40
// cells, yet neither StepOne nor Success may be reported and no level stored.
TEST_F(BoardRulesTest, SwappedPiecesOfOneShapeDoNotSolveTheLevel) {
  helper->board.SetPieceCount(2);
  SquareCtr* left = Piece(Columns(5, 0, 3));
  SquareCtr* right = Piece(Columns(5, 4, 7));
  Place(*left, {0, 4});
  MoveFirstCellTo(*right, CellCentre({0, 0}));
  ASSERT_TRUE(helper->PlaySet(*right, false)) << "the same shape fits in the other's place";
  Place(*right, {0, 0});
  EXPECT_EQ(level.hud->calls, (Calls{"LightShow", "LightShow"}));
  EXPECT_EQ(CellsHolding(helper->board.cells(), 2).size(), 40u);
  EXPECT_FALSE(helper->isAllCorrect());
  EXPECT_EQ(helper->stepSuccess(), 0);
  EXPECT_FALSE(engine::Prefs::HasKey(AppUtil::Level));

  // Both pieces must come off before they can be laid again. The two wrong placements still count,
  // so the steps reach 4, two more than the pieces, and that costs one star.
  helper->CancelOneStep();
  helper->CancelOneStep();
  Place(*left, {0, 0});
  Place(*right, {0, 4});
  EXPECT_EQ(level.hud->calls.back(), "Success");
  EXPECT_EQ(engine::Prefs::GetInt(AppUtil::Level, 0), 2) << "from the default level 1";
  EXPECT_EQ(helper->board.Steps(), 4) << "taking back lowers no count";
  EXPECT_EQ(helper->StarCount(), 2);
}

// The extra steps decide, not the ratio: none gives 3 stars, 1 or 3 give 2, and 4 or 10 give 1.
// Four pieces in 8 steps earn 1 star, while two pieces in 4 steps, as in the swapped test above,
// earn 2.
TEST_F(BoardRulesTest, StarsFollowTheExtraPlacements) {
  struct Case {
    int pieces, steps, stars;
  };
  for (const Case c : {Case{4, 4, 3}, Case{4, 5, 2}, Case{4, 7, 2}, Case{4, 8, 1}, Case{10, 20, 1}}) {
    helper->board.SetPieceCount(c.pieces);
    helper->board.SetSteps(c.steps);
    EXPECT_EQ(helper->StarCount(), c.stars) << c.pieces << " pieces, " << c.steps << " steps";
  }
}

TEST_F(BoardRulesTest, UndoTakesBackTheLastPlacementFirst) {
  helper->board.SetPieceCount(3);
  SquareCtr* left = Piece(Columns(5, 0, 3), {-200, -500, 0});
  SquareCtr* right = Piece(Columns(5, 4, 7), {200, -500, 0});
  Place(*left, {0, 0});
  Place(*right, {0, 4});
  level.hud->calls.clear();

  helper->CancelOneStep();
  EXPECT_EQ(level.hud->calls, Calls{"StepOne"});
  EXPECT_EQ(CellsHolding(helper->board.cells(), 2), Columns(5, 0, 3));
  EXPECT_FALSE(right->Matched);
  EXPECT_EQ(right->MatchedXY, (CellXY{-1, -1}));
  EXPECT_TRUE(right->canMove());
  EXPECT_EQ(right->gameObject()->position(), (Vec3{200, -500, 0}));
  EXPECT_EQ(right->gameObject()->localScale(), (Vec3{0.5f, 0.5f, 0.5f}));
  EXPECT_TRUE(left->Matched);
  ASSERT_EQ(helper->squares().size(), 1u);
  EXPECT_EQ(helper->squares()[0].get(), left);
  EXPECT_EQ(helper->board.Steps(), 2);

  Place(*right, {0, 4});
  EXPECT_EQ(helper->board.Steps(), 3) << "placing again is one more step";
}

TEST_F(BoardRulesTest, UndoWithNothingPlacedChangesNothing) {
  helper->CancelOneStep();
  EXPECT_TRUE(level.hud->calls.empty());
  EXPECT_EQ(helper->board.cells(), Grid(5, 8, 1));
}

TEST_F(BoardRulesTest, UndoPassesOverPiecesThatAreGone) {
  helper->board.SetPieceCount(3);
  SquareCtr* left = Piece(Columns(5, 0, 3));
  SquareCtr* right = Piece(Columns(5, 4, 7));
  Place(*left, {0, 0});
  Place(*right, {0, 4});
  // Destroy only queues the object, so the queue is worked off here to leave an entry in squares()
  // without a live piece. A single undo must drop that entry and go on to the left piece.
  engine::GameObject::Destroy(right->gameObject());
  engine->world().ProcessDestroyQueue();

  helper->CancelOneStep();
  EXPECT_FALSE(left->Matched);
  EXPECT_TRUE(helper->squares().empty());
}

TEST_F(BoardRulesTest, RulesWorkWithoutAHud) {
  // With no HUD to tell, a placement still marks its cells and stores the level, here from the
  // default 1 to 2.
  helper->UI = nullptr;
  helper->board.SetPieceCount(1);
  SquareCtr* piece = Piece(Columns(5, 0, 7));
  Place(*piece, {0, 0});
  EXPECT_EQ(engine::Prefs::GetInt(AppUtil::Level, 0), 2);
  helper->CancelOneStep();
  EXPECT_EQ(helper->board.cells(), Grid(5, 8, 1));
  EXPECT_EQ(helper->hud(), nullptr);
  EXPECT_EQ(helper->guide(), nullptr);
}

TEST_F(BoardRulesTest, TheHintPlacesAPieceWhoseOwnPlaceIsFree) {
  SquareCtr* left = Piece(Columns(5, 0, 3));
  SquareCtr* right = Piece(Columns(5, 4, 7), {150, -450, 0});
  helper->board.SetPieceCount(2);
  Place(*left, {0, 4});  // in the right piece's place
  // CanHelpSquare writes firstXY into MatchedXY before it tests the cells and doesn't take it back
  // on a refusal. So a set MatchedXY is no sign that a piece is placed; Matched is.
  EXPECT_FALSE(helper->CanHelpSquare(*right));
  EXPECT_EQ(right->MatchedXY, right->firstXY) << "the assignment stays";
  helper->CancelOneStep();
  ASSERT_TRUE(helper->CanHelpSquare(*right));

  level.itemPanel->child(0)->SetAsLastSibling();  // the right piece is not on top
  helper->HelpSquare(*right);
  const Vec3 first = right->FirstBlock->position();
  const Vec3 cell = CellCentre({0, 4});
  EXPECT_NEAR(first.x, cell.x, 1e-3);
  EXPECT_NEAR(first.y, cell.y, 1e-3);
  EXPECT_EQ(right->gameObject()->localScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(right->gameObject()->GetSiblingIndex(), level.itemPanel->childCount() - 1);
  EXPECT_TRUE(right->Matched);
  EXPECT_FALSE(right->canMove());
  EXPECT_EQ(CellsHolding(helper->board.cells(), 2), Columns(5, 4, 7));
  // The undone wrong placement keeps its count and the hint adds one, like a drop by hand.
  EXPECT_EQ(helper->board.Steps(), 2);
  EXPECT_EQ(helper->squares().back().get(), right);
}

TEST_F(TutorialRulesTest, TutorialPlacementsGuideTheNextPieceAndNeverSolve) {
  helper->board.SetPieceCount(2);
  // The list runs row by row, so the first 9 cells are rows 0 and 1 (2 + 7) and the other 17 the
  // rows below. The two pieces together fill the board.
  const std::vector<CellXY> inPlay = CellsHolding(helper->board.cells(), 1);
  SquareCtr* top = Piece({inPlay.begin(), inPlay.begin() + 9});
  SquareCtr* rest = Piece({inPlay.begin() + 9, inPlay.end()});
  Place(*top, top->firstXY);
  Place(*rest, rest->firstXY);
  // The number after StartGuide is the count of placed pieces. Both lie correctly and the piece
  // count is reached, yet no LightStop or Success follows, so no level is stored.
  EXPECT_EQ(level.hud->calls, (Calls{"LightShow", "StepOne", "StartGuide 1", "LightShow", "StepOne", "StartGuide 2"}));
  EXPECT_FALSE(engine::Prefs::HasKey(AppUtil::Level));
  EXPECT_EQ(CellsHolding(helper->board.cells(), 2).size(), 26u);
}

TEST_F(TutorialRulesTest, UndoOfTheOnlyPlacedPieceRestartsTheGuidance) {
  const std::vector<CellXY> inPlay = CellsHolding(helper->board.cells(), 1);
  SquareCtr* top = Piece({inPlay.begin(), inPlay.begin() + 9});
  SquareCtr* rest = Piece({inPlay.begin() + 9, inPlay.end()});
  Place(*top, top->firstXY);
  Place(*rest, rest->firstXY);
  helper->CancelOneStep();
  EXPECT_EQ(level.guide->stops, 0) << "one piece is still placed";
  level.hud->calls.clear();

  // Only the undo that takes the last piece off stops the guide. It hands over a callback instead
  // of starting the guidance at once, and StartGuide 0 comes when that callback runs.
  helper->CancelOneStep();
  ASSERT_EQ(level.guide->stops, 1);
  EXPECT_EQ(level.hud->calls, Calls{"StepOne"}) << "the guidance waits for the hand to fade";
  ASSERT_TRUE(level.guide->doneBlock);
  level.guide->doneBlock();
  EXPECT_EQ(level.hud->calls, (Calls{"StepOne", "StartGuide 0"}));
  EXPECT_EQ(helper->board.cells(), helper->InitData(1));
}

}  // namespace
}  // namespace game
