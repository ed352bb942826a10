// The tutorial's guiding hand in the real solo scene: where it slides, when it hides and when it
// comes back, driven through pointer input.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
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
  TutorialPlayTest() : harness(Options()), bot(harness) {
    harness.LoadScene(std::string(kGameScene));
    harness.Frame();
    pieces = bot.Pieces();
  }
  static Harness::Options Options() {
    Harness::Options options;
    options.registerScenes = RegisterScenes;
    return options;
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

}  // namespace
}  // namespace game
