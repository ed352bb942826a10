// The tutorial in the real solo scene, driven through pointer input: where the guiding hand
// slides, when it hides and comes back, and that no sequence of drops, taps and undos can leave
// the tutorial unfinishable, guide a piece that cannot be placed or move a placed piece.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "game/app/AppUtil.h"
#include "game/core/GameHelper.h"
#include "game/core/SquareCtr.h"
#include "game/scenes/Scenes.h"
#include "tests/game/play/SoloBot.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::testing::Harness;

constexpr Vec3 kHandOffset{65, -75, 0};

Vec2 Flat(Vec3 p) { return {p.x, p.y}; }

class TutorialPlayTest : public ::testing::Test {
 protected:
  explicit TutorialPlayTest(uint64_t seed = 1) : harness(Options(seed)), bot(harness) {
    harness.LoadScene(std::string(kGameScene));
    harness.Frame();
    pieces = bot.Pieces();
  }
  static Harness::Options Options(uint64_t seed) {
    Harness::Options options;
    options.seed = seed;
    options.registerScenes = RegisterScenes;
    return options;
  }
  static bool Finished() { return engine::Prefs::GetInt(AppUtil::GUIDE) == 1; }
  void Undo() { harness.Tap("UI/BottomBtn/btn_undo"); }
  // The place of piece p: the board cells it covers there.
  static std::set<std::pair<int, int>> PlaceOf(const SquareCtr& p) {
    std::set<std::pair<int, int>> cells;
    for (int k = 0; k < p.positionCount; ++k) {
      const CellXY c = GameHelper::MapCell(p, p.firstXY, k);
      cells.insert({c.x, c.y});
    }
    return cells;
  }
  // What the tutorial keeps true whatever the player did: placed pieces lie still in their own
  // places and only their cells are covered; a guided place belongs to a piece that can go there.
  void ExpectSound(const std::string& after) {
    const GameHelper& helper = GameHelper::Instance();
    std::set<std::pair<int, int>> placed;
    for (const SquareCtr* p : pieces) {
      if (!p->Matched) continue;
      EXPECT_FALSE(p->canMove()) << after;
      EXPECT_TRUE(p->iSCorrect()) << after;
      const Vec3 cell = helper.blocks[static_cast<size_t>(p->firstXY.x)][static_cast<size_t>(p->firstXY.y)]->position();
      EXPECT_LT(Vec3::Distance(p->FirstBlock->position(), cell), 1e-3f) << after << ": a placed piece stays put";
      for (const auto& c : PlaceOf(*p)) placed.insert(c);
    }
    std::set<std::pair<int, int>> covered;
    for (int i = 0; i < helper.board.cells().rows(); ++i)
      for (int j = 0; j < helper.board.cells().cols(); ++j)
        if (helper.board.cells()(i, j) == 2) covered.insert({i, j});
    EXPECT_EQ(covered, placed) << after << ": exactly the placed pieces' cells are covered";

    if (helper.chooiceBlocksXY.empty()) return;  // a tap clears the guided place
    std::set<std::pair<int, int>> guided;
    for (CellXY c : helper.chooiceBlocksXY) guided.insert({c.x, c.y});
    const SquareCtr* owner = nullptr;
    for (const SquareCtr* p : pieces)
      if (PlaceOf(*p) == guided) owner = p;
    ASSERT_NE(owner, nullptr) << after << ": the guided place is a piece's own";
    EXPECT_FALSE(owner->Matched) << after << ": the guided piece is still in the tray";
    EXPECT_TRUE(owner->canMove()) << after;
    for (const auto& [i, j] : guided) EXPECT_EQ(helper.board.cells()(i, j), 1) << after << ": its place is free";
  }
  // A board cell other than p's own place on which p's first cell would fit in a numbered level.
  static std::optional<CellXY> WrongPlaceThatWouldFit(const SquareCtr& p) {
    const Grid& datas = GameHelper::Instance().board.cells();
    for (int i = 0; i < datas.rows(); ++i)
      for (int j = 0; j < datas.cols(); ++j) {
        if (CellXY{i, j} == p.firstXY) continue;
        bool fits = true;
        for (int k = 0; k < p.positionCount && fits; ++k) {
          const CellXY c = GameHelper::MapCell(p, {i, j}, k);
          fits = datas.Contains(c.x, c.y) && datas(c.x, c.y) == 1;
        }
        if (fits) return CellXY{i, j};
      }
    return std::nullopt;
  }
  // Drags every piece that can move to its own place; true when that finished the tutorial.
  bool FinishByPlacingEveryPiece() {
    bot.SolveLevel();
    return Finished();
  }
  engine::GameObject* hand() { return harness.Find("UI/Handle"); }
  float handAlpha() { return hand()->GetComponent<engine::Image>()->alpha(); }
  // The board cell view the hand aims at: the middle one of the highlighted place.
  static Vec3 MiddleOfPlace() {
    const GameHelper& helper = GameHelper::Instance();
    const auto& cells = helper.chooiceBlocksXY;
    const CellXY middle = cells[(cells.size() + 1) / 2 - 1];
    return helper.blocks[static_cast<size_t>(middle.x)][static_cast<size_t>(middle.y)]->position();
  }
  // The hand's farthest point over one back-and-forth, after it has faded in.
  Vec3 HandTurningPoint(Vec3 from) {
    harness.Step(0.3);
    Vec3 farthest = hand()->position();
    for (int frame = 0; frame < 150; ++frame) {
      harness.Frame();
      if (Vec3::Distance(hand()->position(), from) > Vec3::Distance(farthest, from)) farthest = hand()->position();
    }
    return farthest;
  }

  Harness harness;
  SoloBot bot;
  std::vector<SquareCtr*> pieces;
};

TEST_F(TutorialPlayTest, TheHandSlidesBetweenTheGuidedPieceAndTheMiddleOfItsPlace) {
  ASSERT_EQ(pieces.size(), 2u);
  for (SquareCtr* piece : pieces) {
    const std::vector<CellXY> place = GameHelper::Instance().chooiceBlocksXY;
    ASSERT_EQ(static_cast<int>(place.size()), piece->positionCount) << "its own place is highlighted";
    EXPECT_EQ(place.front(), piece->firstXY);
    const Vec3 start = piece->gameObject()->position() + kHandOffset;
    const Vec3 target = MiddleOfPlace() + kHandOffset;
    harness.Frame();
    EXPECT_NEAR(hand()->position().x, start.x, 15);
    EXPECT_NEAR(hand()->position().y, start.y, 15);
    const Vec3 turn = HandTurningPoint(start);
    EXPECT_NEAR(turn.x, target.x, 12) << "piece of " << piece->positionCount << " cells";
    EXPECT_NEAR(turn.y, target.y, 12) << "piece of " << piece->positionCount << " cells";
    EXPECT_GT(handAlpha(), 0.99f);
    bot.DragToOwnPlace(*piece);
    ASSERT_TRUE(piece->Matched);
  }
}

TEST_F(TutorialPlayTest, TouchingTheGuidedPieceHidesTheHandUntilTheNextPieceIsGuided) {
  harness.Step(0.5);
  ASSERT_GT(handAlpha(), 0.99f);
  harness.Tap(Flat(pieces[0]->FirstBlock->position()));
  harness.Step(2);
  EXPECT_EQ(handAlpha(), 0) << "a tap hides it for good";
  bot.DragToPoint(*pieces[0], {0, 640});  // a drop that does not fit
  harness.Step(2);
  EXPECT_EQ(handAlpha(), 0);
  bot.DragToOwnPlace(*pieces[0]);
  harness.Step(0.5);
  EXPECT_GT(handAlpha(), 0.99f) << "the second piece is guided";
}

// A press, drag and release that arrive within one frame (events of one burst, as a scripted
// pointer sends them) must leave the hand guiding the next piece.
TEST_F(TutorialPlayTest, ADropWithinTheFrameOfThePressStillGuidesTheNextPiece) {
  harness.Step(0.5);
  SquareCtr& first = *pieces[0];
  const Vec2 press = Flat(first.FirstBlock->position());
  const Vec3 cell = GameHelper::Instance()
                        .blocks[static_cast<size_t>(first.firstXY.x)][static_cast<size_t>(first.firstXY.y)]
                        ->position();
  // Once pressed the piece is lifted by 400 and grows to full size around its own origin.
  const Vec3 liftedFirst = first.gameObject()->position() + Vec3{0, 400, 0} +
                           (first.FirstBlock->position() - first.gameObject()->position()) * 2;
  const Vec2 drop = press + (Flat(cell) - Flat(liftedFirst));
  harness.PointerDown(press);
  harness.PointerMove(press + (drop - press) * 0.5f);
  harness.PointerMove(drop);
  harness.PointerUp(drop);
  harness.Frame();
  ASSERT_TRUE(first.Matched);
  ASSERT_TRUE(pieces[1]->canMove());
  const Vec3 start = pieces[1]->gameObject()->position() + kHandOffset;
  const Vec3 target = MiddleOfPlace() + kHandOffset;
  const Vec3 turn = HandTurningPoint(start);
  EXPECT_GT(handAlpha(), 0.99f);
  EXPECT_NEAR(turn.x, target.x, 12);
  EXPECT_NEAR(turn.y, target.y, 12);
}

// Seed 5 cuts a second piece that would also fit somewhere other than its own place.
class WrongDropTutorialTest : public TutorialPlayTest {
 protected:
  WrongDropTutorialTest() : TutorialPlayTest(5) {}
};

// Undo the first piece, drop the second on a place where it would fit in a level, undo again:
// the board must be left as it was and the tutorial still finishable.
TEST_F(WrongDropTutorialTest, UndoAndAWrongDropLeaveTheTutorialFinishable) {
  SquareCtr& first = *pieces[0];
  SquareCtr& second = *pieces[1];
  bot.DragToOwnPlace(first);
  ASSERT_TRUE(first.Matched);
  Undo();
  harness.Step(0.5);
  ExpectSound("first undo");
  ASSERT_TRUE(second.canMove());
  const std::optional<CellXY> wrong = WrongPlaceThatWouldFit(second);
  ASSERT_TRUE(wrong.has_value());
  bot.DragToCell(second, *wrong);
  EXPECT_FALSE(second.Matched) << "in the tutorial a piece fits only in its own place";
  ExpectSound("wrong drop");
  Undo();
  harness.Step(0.5);
  ExpectSound("second undo");
  EXPECT_TRUE(FinishByPlacingEveryPiece());
}

TEST_F(TutorialPlayTest, PiecesPlacedInTheOtherOrderFinishIt) {
  bot.DragToOwnPlace(*pieces[0]);
  Undo();
  harness.Step(0.5);
  bot.DragToOwnPlace(*pieces[1]);
  ASSERT_TRUE(pieces[1]->Matched);
  harness.Step(0.5);
  ExpectSound("second piece first");
  EXPECT_EQ(GameHelper::Instance().chooiceBlocksXY.front(), pieces[0]->firstXY) << "the first piece is guided";
  EXPECT_GT(handAlpha(), 0.99f);
  EXPECT_FALSE(Finished());
  bot.DragToOwnPlace(*pieces[0]);
  EXPECT_TRUE(Finished());
}

// A player who drags any piece anywhere, taps pieces and undoes at random.
class TutorialRandomPlayerTest : public TutorialPlayTest, public ::testing::WithParamInterface<uint64_t> {
 protected:
  TutorialRandomPlayerTest() : TutorialPlayTest(GetParam()) {}
};

TEST_P(TutorialRandomPlayerTest, WhateverThePlayerDoesTheTutorialStaysSoundAndFinishable) {
  std::mt19937 rng(static_cast<unsigned>(GetParam()));
  const auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  std::vector<CellXY> board;
  const Grid& datas = GameHelper::Instance().board.cells();
  for (int i = 0; i < datas.rows(); ++i)
    for (int j = 0; j < datas.cols(); ++j)
      if (datas(i, j) != 0) board.push_back({i, j});

  for (int action = 0; action < 14 && !Finished(); ++action) {
    SquareCtr& piece = *pieces[static_cast<size_t>(pick(2))];
    std::string what;
    switch (pick(5)) {
      case 0:
        what = "own place";
        bot.DragToOwnPlace(piece);
        break;
      case 1: {
        const CellXY cell = board[static_cast<size_t>(pick(static_cast<int>(board.size())))];
        what = "cell " + std::to_string(cell.x) + "," + std::to_string(cell.y);
        bot.DragToCell(piece, cell);
        break;
      }
      case 2:
        what = "undo";
        Undo();
        break;
      case 3:
        what = "tap";
        harness.Tap(Flat(piece.FirstBlock->position()));
        break;
      default:
        what = "far away";
        bot.DragToPoint(piece, {300, 600});
        break;
    }
    harness.Step(0.3);
    if (!Finished()) ExpectSound("action " + std::to_string(action) + " (" + what + ")");
  }
  EXPECT_TRUE(Finished() || FinishByPlacingEveryPiece());
}

INSTANTIATE_TEST_SUITE_P(Seeds, TutorialRandomPlayerTest, ::testing::Range<uint64_t>(1, 25));

}  // namespace
}  // namespace game
