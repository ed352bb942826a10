// A piece held by a finger rides above it, so that the finger hides nothing; one held by the
// mouse stays where it was grabbed, so that a drag from the piece to its place puts it there.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/input/PointerEventData.h"
#include "engine/testing/Harness.h"
#include "game/app/AppUtil.h"
#include "game/app/SceneNames.h"
#include "game/core/GameHelper.h"
#include "game/core/SquareCtr.h"
#include "game/scenes/Scenes.h"
#include "tests/game/play/SoloBot.h"

namespace game {
namespace {

using engine::Vec2;
using engine::testing::Harness;

Vec2 Flat(engine::Vec3 p) { return {p.x, p.y}; }

class HeldPiecePlayTest : public ::testing::Test {
 protected:
  HeldPiecePlayTest() : harness(Options()), bot(harness) {}
  static Harness::Options Options() {
    Harness::Options options;
    options.registerScenes = RegisterScenes;
    return options;
  }
  void Open(bool tutorial) {
    engine::Prefs::SetInt(AppUtil::GUIDE, tutorial ? 0 : 1);
    engine::Prefs::SetInt(AppUtil::Level, tutorial ? 1 : 3);
    GameHelper::Instance().Reset();
    harness.LoadScene(std::string(kGameScene));
    harness.Frame();
  }
  // Presses the piece's first cell with the pointer, moves the pointer straight to `to` and
  // releases it there, as a player does who drags the point pressed to where it belongs.
  void DragPressedPointTo(SquareCtr& piece, Vec2 to, int pointerId) {
    const Vec2 press = Flat(piece.FirstBlock->position());
    harness.PointerDown(press, pointerId);
    harness.Frame();
    for (int step = 1; step <= 8; ++step) {
      harness.PointerMove(press + (to - press) * (static_cast<float>(step) / 8), pointerId);
      harness.Frame();
    }
    harness.PointerUp(to, pointerId);
    harness.Frame();
  }

  Harness harness;
  SoloBot bot;
};

TEST_F(HeldPiecePlayTest, AFingerLiftsThePieceClearAndTheMouseHoldsItWhereItWasGrabbed) {
  Open(false);
  for (const int pointerId : {0, engine::kMousePointerId}) {
    SCOPED_TRACE(pointerId);
    SquareCtr* piece = bot.Pieces().front();
    const Vec2 press = Flat(piece->FirstBlock->position());
    harness.PointerDown(press, pointerId);
    harness.Frame();
    harness.PointerMove(press + Vec2{-60, -40}, pointerId);
    harness.Frame();
    const Vec2 firstCell = Flat(piece->FirstBlock->position());
    const Vec2 pointer = press + Vec2{-60, -40};
    if (pointerId == engine::kMousePointerId) {
      EXPECT_LT((firstCell - pointer).Length(), 1.f) << "the point pressed stays under the mouse";
    } else {
      EXPECT_GT(firstCell.y - pointer.y, 300.f) << "the piece rides above the finger";
    }
    harness.PointerUp(pointer, pointerId);
    harness.Frame();
    EXPECT_FALSE(piece->Matched);
    EXPECT_LT(engine::Vec3::Distance(piece->gameObject()->position(), piece->trayPosition()), 0.01f)
        << "dropped in the tray, it goes back to its slot";
  }
}

// The tutorial's two pieces, dragged by the mouse from the piece to the cell the hand points at.
TEST_F(HeldPiecePlayTest, TheMouseDropsATutorialPieceWhereThePointerLeavesIt) {
  Open(true);
  for (int turn = 0; turn < 2; ++turn) {
    SquareCtr* piece = nullptr;
    for (SquareCtr* candidate : bot.Pieces())
      if (candidate->canMove() && !candidate->Matched) piece = candidate;
    ASSERT_TRUE(piece) << "turn " << turn;
    DragPressedPointTo(*piece, bot.CellCentre(piece->firstXY), engine::kMousePointerId);
    EXPECT_TRUE(piece->Matched) << "turn " << turn;
    EXPECT_TRUE(piece->iSCorrect()) << "turn " << turn;
    harness.Step(1);
  }
}

// A finger drags the same way only with the piece in sight above it: the first tutorial piece
// dropped where the finger leaves it would miss, and lands when the finger stops short by the lift.
TEST_F(HeldPiecePlayTest, AFingerDropsWhereTheLiftedPieceIs) {
  Open(true);
  SquareCtr* piece = bot.Pieces().front();
  ASSERT_TRUE(piece->canMove());
  DragPressedPointTo(*piece, bot.CellCentre(piece->firstXY), 0);
  EXPECT_FALSE(piece->Matched);
  harness.Step(1);
  bot.DragToOwnPlace(*piece);
  EXPECT_TRUE(piece->Matched);
  EXPECT_TRUE(piece->iSCorrect());
}

}  // namespace
}  // namespace game
