/*
 * Drives pieces with a simulated pointer through a loaded scene and checks where they end, what
 * they show, which sounds play and what reaches the board. Open starts the engine and loads the
 * scene, Build fills it, and Press, MoveFirstCellOver and Release make up one drag, with frames
 * run in between so that the pieces can react. Press returns the pointer's position, which the
 * move needs as its start, and the move returns the end point for Release. Rules and placed pieces
 * live in the shared GameHelper, so the tests look at both the piece and the helper.
 */
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "engine/audio/AudioRecorder.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/Harness.h"
#include "engine/ui/PolygonImage.h"
#include "game/core/SquareCtr.h"
#include "tests/game/core/CoreTestKit.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::testing::Harness;
using testing::CellCentre;
using testing::MakePiece;
using testing::MaskOf;
using testing::TestLevel;

constexpr Vec3 kSlot{-150, -450, 0};

Vec2 Flat(Vec3 v) { return {v.x, v.y}; }

// A level scene of its own: the board, a playable vertical pair cut from (1, 2) and (2, 2) with
// a second piece drawn above it, and a static tray copy; played through the engine's input.
class PieceTouchTest : public ::testing::Test {
 protected:
  // The order matters: the preferences need the engine that the harness brings up, GameHelper
  // chooses its board by GUIDE, and Build, which runs when the scene is loaded, already uses
  // helper and its board.
  void Open(bool tutorial, bool sound = true) {
    Harness::Options options;
    options.registerScenes = [this](engine::SceneManager& scenes) {
      scenes.Register("PieceScene", [this] { Build(); });
    };
    harness = std::make_unique<Harness>(options);
    engine::Prefs::SetInt(AppUtil::GUIDE, tutorial ? 0 : 1);
    engine::Prefs::SetInt(AppUtil::Source, sound ? 1 : 0);
    helper = &GameHelper::Instance();  // up before the scene reads its board
    harness->LoadScene("PieceScene");
    harness->Frame();  // the pieces start: half size in their slots
  }
  void Build() {
    level = testing::BuildLevel();
    const int rows = helper->board.cells().rows(), cols = helper->board.cells().cols();
    // The cells used here are in play on the 5 x 8 board and on the tutorial's 5 x 7 one. The
    // second piece is created later and so drawn above the first, which gives the check of the
    // drawing order after a press something to prove.
    piece = MakePiece(level.itemPanel, MaskOf(rows, cols, {{1, 2}, {2, 2}}), kSlot);
    other = MakePiece(level.itemPanel, MaskOf(rows, cols, {{3, 5}}), {150, -450, 0});
    copy = MakePiece(level.itemPanel, MaskOf(rows, cols, {{3, 3}}), {0, -600, 0}, 2);
  }

  static Vec2 FirstCell(const SquareCtr& p) { return Flat(p.FirstBlock->position()); }
  int Played(const char* clip) { return harness->audio().Count(clip); }
  // Presses the piece's first cell; the piece jumps to full size above the finger.
  Vec2 Press(const SquareCtr& p) {
    // Read before the press, because the lifted piece is twice as large and its first cell is no
    // longer under the pointer.
    const Vec2 at = FirstCell(p);
    harness->PointerDown(at);
    harness->Frame();
    return at;
  }
  // Moves the pointer that holds p from `from` until p's first cell is over target, off by miss.
  Vec2 MoveFirstCellOver(const SquareCtr& p, Vec2 from, Vec3 target, Vec2 miss = {}) {
    // The lifted piece hangs above the finger and follows it one to one, so the pointer moves by
    // the distance the cell still lacks, not to target itself. This needs the cell's position
    // after the lift; calls that pass Press(...) as an argument are fine, since arguments are
    // evaluated before this body runs.
    const Vec2 to = from + (Flat(target) - FirstCell(p)) + miss;
    // Six equal steps with a frame after each make this a drag and not a single jump; the last,
    // 6/6, ends on the end point.
    for (int i = 1; i <= 6; ++i) {
      harness->PointerMove(from + (to - from) * (static_cast<float>(i) / 6));
      harness->Frame();
    }
    return to;
  }
  void Release(Vec2 at) {
    harness->PointerUp(at);
    harness->Frame();
  }
  void ExpectInSlot(const SquareCtr& p, Vec3 slot) const {
    EXPECT_EQ(p.gameObject()->position(), slot);
    EXPECT_EQ(p.gameObject()->localScale(), (Vec3{0.5f, 0.5f, 0.5f}));
    EXPECT_FALSE(p.Matched);
  }

  // Empty until Open runs, as are the pointers below, so a test calls Open before anything else.
  std::unique_ptr<Harness> harness;
  GameHelper* helper = nullptr;
  TestLevel level;
  SquareCtr* piece = nullptr;
  SquareCtr* other = nullptr;
  SquareCtr* copy = nullptr;
};

TEST_F(PieceTouchTest, ATapLiftsThePieceAboveTheFingerAndPutsItBack) {
  Open(false);
  ExpectInSlot(*piece, kSlot);
  Press(*piece);
  EXPECT_EQ(piece->gameObject()->position(), (kSlot + Vec3{0, 400, 0}));
  EXPECT_EQ(piece->gameObject()->localScale(), (Vec3{1, 1, 0}));
  EXPECT_EQ(piece->gameObject()->GetSiblingIndex(), level.itemPanel->childCount() - 1) << "drawn in front";
  EXPECT_EQ(Played("PieceRemoved"), 1);

  harness->PointerUp(Flat(kSlot));
  harness->Frame();
  ExpectInSlot(*piece, kSlot);
  EXPECT_EQ(helper->board.Steps(), 0);
  EXPECT_TRUE(helper->chooiceBlocksXY.empty());
  EXPECT_EQ(helper->board.cells(), Grid(5, 8, 1));
}

TEST_F(PieceTouchTest, ADropFarFromTheBoardFliesBackToTheSlot) {
  Open(false);
  const Vec2 from = Press(*piece);
  Release(MoveFirstCellOver(*piece, from, {0, 600, 0}));
  ExpectInSlot(*piece, kSlot);
  EXPECT_EQ(Played("PieceFlying"), 1);
  EXPECT_EQ(Played("PiecePlaced"), 0);
  EXPECT_EQ(helper->board.Steps(), 0);
  EXPECT_EQ(helper->board.cells(), Grid(5, 8, 1));
  EXPECT_TRUE(helper->chooiceBlocksXY.empty());
}

TEST_F(PieceTouchTest, ADropNearAFittingPlaceSnapsTheFirstCellOntoItsCentre) {
  Open(false);
  const Vec2 from = Press(*piece);
  // The miss of (17, -12) is about 21 units, well within the reach of a drop, so a first cell
  // exactly on the centre afterwards is the work of the snap.
  const Vec2 to = MoveFirstCellOver(*piece, from, CellCentre({1, 2}), {17, -12});
  EXPECT_EQ(helper->chooiceBlocksXY, (std::vector<CellXY>{{1, 2}, {2, 2}})) << "the landing place is previewed";
  Release(to);

  const Vec3 centre = CellCentre({1, 2});
  EXPECT_NEAR(piece->FirstBlock->position().x, centre.x, 1e-3);
  EXPECT_NEAR(piece->FirstBlock->position().y, centre.y, 1e-3);
  EXPECT_TRUE(piece->Matched);
  EXPECT_TRUE(piece->iSCorrect());
  EXPECT_EQ(helper->board.cells()(1, 2), 2);
  EXPECT_EQ(helper->board.cells()(2, 2), 2);
  EXPECT_EQ(helper->board.Steps(), 1);
  EXPECT_EQ(Played("PiecePlaced"), 1);
  EXPECT_EQ(Played("PieceFlying"), 0);
  EXPECT_TRUE(helper->chooiceBlocksXY.empty());
  EXPECT_EQ(level.hud->calls, (std::vector<std::string>{"LightShow", "StepOne"}));

  const Vec3 placed = piece->gameObject()->position();
  harness->Drag(FirstCell(*piece), {300, -500});
  EXPECT_EQ(piece->gameObject()->position(), placed) << "a placed piece ignores touches";
  EXPECT_EQ(helper->board.Steps(), 1);
  // Still 1 from the first press: the drag on the placed piece didn't lift it.
  EXPECT_EQ(Played("PieceRemoved"), 1);
}

// Off the board a playable piece shows as its one composed picture, the cells unseen beneath it
// (they still take the pointer); laid on the board it shows its cells, and back in the tray the
// picture again. The static tray copy keeps its cells.
TEST_F(PieceTouchTest, APieceShowsItsComposedPictureOffTheBoardAndItsCellsOnIt) {
  Open(false);
  // Gives whether the composed picture shows, then how many cells have an alpha above 0 and how
  // many don't. A piece without a PieceLook child counts as showing none.
  const auto shows = [](const SquareCtr& p) {
    const engine::GameObject* look = p.gameObject()->FindChild("PieceLook");
    int seen = 0, unseen = 0;
    for (engine::GameObject* cell : p.gameObject()->children())
      if (auto* image = cell->GetComponent<engine::PolygonImage>()) ++(image->alpha() > 0 ? seen : unseen);
    return std::tuple{look && look->activeSelf(), seen, unseen};
  };
  EXPECT_EQ(shows(*piece), std::tuple(true, 0, 2)) << "in the tray";
  EXPECT_EQ(shows(*copy), std::tuple(false, 1, 0)) << "the tray copy";
  const Vec2 from = Press(*piece);
  EXPECT_EQ(shows(*piece), std::tuple(true, 0, 2)) << "lifted";
  Release(MoveFirstCellOver(*piece, from, CellCentre({1, 2})));
  ASSERT_TRUE(piece->Matched);
  EXPECT_EQ(shows(*piece), std::tuple(false, 2, 0)) << "on the board";
  piece->Reset();
  EXPECT_EQ(shows(*piece), std::tuple(true, 0, 2)) << "back in the tray";
}

// Only a press in the slot picks a piece up; drags that did not start so leave it where it is.
TEST_F(PieceTouchTest, APlacedPieceMadeMovableAgainStillStaysPut) {
  Open(false);
  Release(MoveFirstCellOver(*piece, Press(*piece), CellCentre({1, 2})));
  ASSERT_TRUE(piece->Matched);
  // With the piece movable again, that flag can't be what holds it; a press outside the slot has
  // to be refused for its own sake.
  piece->selfCanMove(true);
  const Vec3 placed = piece->gameObject()->position();
  harness->Drag(FirstCell(*piece), {300, -500});
  EXPECT_EQ(piece->gameObject()->position(), placed);
  EXPECT_TRUE(piece->Matched);
  EXPECT_EQ(helper->board.Steps(), 1);
  EXPECT_EQ(helper->squares().size(), 1u);
}

TEST_F(PieceTouchTest, AStaticTrayCopyNeverMoves) {
  Open(false);
  const Vec3 slot = copy->gameObject()->position();
  // The drag aims at the copy's own place, where its cell would fit, so staying put is not a
  // matter of a bad target.
  harness->Drag(FirstCell(*copy), Flat(CellCentre({3, 3})));
  EXPECT_EQ(copy->gameObject()->position(), slot);
  EXPECT_TRUE(harness->audio().played().empty());
  EXPECT_EQ(helper->board.Steps(), 0);
}

TEST_F(PieceTouchTest, WithSoundEffectsOffNoPieceSoundPlays) {
  Open(false, false);
  // One drop flies back and the next is taken, so both endings are heard or not. The check of
  // Matched shows that the silence doesn't come from a drag that did nothing.
  Release(MoveFirstCellOver(*piece, Press(*piece), {0, 600, 0}));
  Release(MoveFirstCellOver(*piece, Press(*piece), CellCentre({1, 2})));
  ASSERT_TRUE(piece->Matched);
  EXPECT_TRUE(harness->audio().played().empty());
}

TEST_F(PieceTouchTest, AHintedPlacementPlaysNoSound) {
  Open(false);
  helper->HelpSquare(*other);
  EXPECT_TRUE(other->Matched);
  EXPECT_EQ(helper->board.cells()(3, 5), 2);
  EXPECT_TRUE(harness->audio().played().empty());
}

TEST_F(PieceTouchTest, InTheTutorialThePreviewIsTheTutorialsOwn) {
  Open(true);
  const std::vector<CellXY> target{{1, 2}, {2, 2}};
  helper->chooiceBlocksXY = target;

  // (2, 5) and (3, 5) are free and in play on the tutorial board too, so only the rule that a
  // piece goes to its own place can refuse this drop.
  Release(MoveFirstCellOver(*piece, Press(*piece), CellCentre({2, 5})));  // would fit there in a level
  EXPECT_EQ(level.guide->stops, 1) << "touching hides the guiding hand";
  // Touching stops the guide without a callback, unlike the undo that restarts the guidance.
  EXPECT_FALSE(level.guide->doneBlock);
  ExpectInSlot(*piece, kSlot);
  EXPECT_EQ(Played("PieceFlying"), 1) << "in the tutorial a piece fits only in its own place";
  EXPECT_EQ(helper->chooiceBlocksXY, target);

  Release(MoveFirstCellOver(*piece, Press(*piece), CellCentre({1, 2})));
  EXPECT_TRUE(piece->Matched);
  EXPECT_EQ(helper->chooiceBlocksXY, target) << "neither previewed nor cleared";
  EXPECT_EQ(level.hud->calls.back(), "StartGuide 1");

  Release(MoveFirstCellOver(*other, Press(*other), {0, 600, 0}));
  ExpectInSlot(*other, {150, -450, 0});
  EXPECT_EQ(helper->chooiceBlocksXY, target);

  // The failed drop just before left the highlight alone; a press and release without a drag
  // clears it even in the tutorial.
  harness->Tap(FirstCell(*other));
  ExpectInSlot(*other, {150, -450, 0});
  EXPECT_TRUE(helper->chooiceBlocksXY.empty()) << "a tap empties the highlight";
}

}  // namespace
}  // namespace game
