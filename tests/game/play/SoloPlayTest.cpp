// The solo level scene played through pointer input: the tutorial on a fresh install, then
// numbered levels; wrong drops, undo, swapped pieces, the picture choice and the tray layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/audio/AudioRecorder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/render/ResourceCache.h"
#include "engine/render/Resources.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/PolygonImage.h"
#include "game/app/AppUtil.h"
#include "game/core/GameHelper.h"
#include "game/core/PictureFit.h"
#include "game/core/SquareCtr.h"
#include "game/scenes/Scenes.h"
#include "game/solo/MainCtr.h"
#include "tests/game/play/SoloBot.h"

namespace game {
namespace {

using engine::Prefs::GetInt;
using engine::testing::Harness;

// Plays the solo scene by simulated drags and taps, then reads the outcome from the shared board
// in GameHelper, the stored preferences, the recorded sounds and the scene objects. SoloBot finds
// and moves pieces through the fixture's harness, while OpenLevel prepares the preferences and the
// shared helper before it loads the scene. Tests that load the scene without setting the guide
// preference get the tutorial. Piece pointers belong to the loaded scene, so they are fetched
// again after each load.
Harness::Options GameOptions(uint64_t seed = 1) {
  Harness::Options options;
  options.seed = seed;
  options.registerScenes = RegisterScenes;
  return options;
}

class SoloPlayTest : public ::testing::Test {
 protected:
  explicit SoloPlayTest(uint64_t seed = 1) : harness(GameOptions(seed)), bot(harness) {}

  // Opens a numbered level (the tutorial already done) and lets it start.
  void OpenLevel(int level) {
    // A guide value of 1 selects a numbered level instead of the tutorial. Both preferences and
    // the Reset come before the load because the scene builds its level from them; the helper is a
    // shared instance, so an earlier board would otherwise carry over.
    engine::Prefs::SetInt(AppUtil::GUIDE, 1);
    engine::Prefs::SetInt(AppUtil::Level, level);
    GameHelper::Instance().Reset();
    harness.LoadScene(std::string(kGameScene));
    harness.Frame();
  }
  static GameHelper& helper() { return GameHelper::Instance(); }
  // Counts the cells a placed piece occupies. A cell holds 1 while it is free and 2 once covered,
  // so an untouched board gives 0 and a placed four-cell piece adds 4.
  static int Covered() {
    int covered = 0;
    const Grid& d = helper().board.cells();
    for (int i = 0; i < d.rows(); ++i)
      for (int j = 0; j < d.cols(); ++j) covered += d(i, j) == 2;
    return covered;
  }
  // Requires both the resting place and the half size of the tray, so a piece that has flown home
  // but is still at full size does not count. The position has a small tolerance; the scale is
  // compared exactly, which works because 0.5 has an exact float value.
  static bool InSlot(const SquareCtr& piece) {
    return engine::Vec3::Distance(piece.gameObject()->position(), piece.trayPosition()) < 0.01f &&
           piece.gameObject()->localScale().x == 0.5f;
  }

  // Declared before the bot because members are built in declaration order and the bot's
  // constructor takes the harness.
  Harness harness;
  SoloBot bot;
};

TEST_F(SoloPlayTest, AFreshInstallPlaysTheTutorialByDraggingThenNumberedLevels) {
  harness.LoadScene(std::string(kGameScene));
  harness.Frame();
  ASSERT_EQ(helper().board.cells().rows(), 5);
  ASSERT_EQ(helper().board.cells().cols(), 7);
  auto pieces = bot.Pieces();
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_TRUE(pieces[0]->canMove());
  // The second piece stays locked until the first is placed, which fixes the order of the guided
  // moves.
  EXPECT_FALSE(pieces[1]->canMove());
  // Half a second gives the hand time to fade in before its alpha is read.
  harness.Step(0.5);
  EXPECT_GT(harness.Find("UI/Handle")->GetComponent<engine::Image>()->alpha(), 0.5f) << "the hand guides piece 0";

  bot.DragToOwnPlace(*pieces[0]);
  EXPECT_TRUE(pieces[0]->Matched);
  EXPECT_TRUE(pieces[1]->canMove()) << "the second piece is guided next";
  bot.DragToOwnPlace(*pieces[1]);
  EXPECT_EQ(GetInt("GUIDE"), 1);
  EXPECT_EQ(GetInt("Level", 1), 1) << "the tutorial does not count as a level";

  for (int level = 1; level <= 3; ++level) {
    ASSERT_TRUE(bot.NextLevel());
    ASSERT_EQ(helper().board.cells().cols(), 8) << "a normal 5 x 8 level follows";
    // Read before solving, since finishing the level resets the board and its piece count drops to
    // 0.
    const int count = helper().board.PieceCount();
    EXPECT_TRUE(count == 3 || count == 4) << count;
    EXPECT_EQ(static_cast<int>(bot.Pieces().size()), count);
    bot.SolveLevel();
    // The loop runs in step with the stored level: solving level 1 stores 2, and after the third
    // pass the value is 4.
    EXPECT_EQ(GetInt("Level", 1), level + 1);
    EXPECT_EQ(helper().board.PieceCount(), 0) << "the board model was reset for the next level";
  }
}

TEST_F(SoloPlayTest, UndoInTheTutorialGuidesTheFirstPieceAgain) {
  harness.LoadScene(std::string(kGameScene));
  harness.Frame();
  auto pieces = bot.Pieces();
  bot.DragToOwnPlace(*pieces[0]);
  ASSERT_TRUE(pieces[0]->Matched);
  harness.Tap("UI/BottomBtn/btn_undo");
  harness.Step(0.5);
  EXPECT_FALSE(pieces[0]->Matched);
  EXPECT_TRUE(InSlot(*pieces[0]));
  EXPECT_TRUE(pieces[1]->canMove()) << "made movable when it was guided, it stays so";
  EXPECT_GT(harness.Find("UI/Handle")->GetComponent<engine::Image>()->alpha(), 0.5f);
  bot.DragToOwnPlace(*pieces[0]);
  bot.DragToOwnPlace(*pieces[1]);
  EXPECT_EQ(GetInt("GUIDE"), 1);
}

// Tries a drop away from the board, one on an occupied cell and one over the edge. Each must send
// the piece home without changing the covered cells or adding to the step count.
TEST_F(SoloPlayTest, WrongDropsFlyBackToTheirSlotsAndLeaveTheBoardAlone) {
  OpenLevel(1);
  auto pieces = bot.Pieces();
  ASSERT_GE(pieces.size(), 3u);
  SquareCtr& first = *pieces[0];
  SquareCtr& second = *pieces[1];

  bot.DragToPoint(first, {-340, 640});  // far from the board
  EXPECT_TRUE(InSlot(first));
  EXPECT_EQ(Covered(), 0);
  EXPECT_EQ(harness.audio().Count("piece_flying"), 1);

  bot.DragToOwnPlace(first);
  ASSERT_TRUE(first.Matched);
  const int covered = Covered();
  bot.DragToCell(second, first.firstXY);  // over a covered cell
  EXPECT_TRUE(InSlot(second));
  EXPECT_EQ(Covered(), covered);

  // Off the edge: a piece reaching to the right, anchored on the last column.
  SquareCtr* reaching = nullptr;
  // The search starts at entry 1 because entry 0 stands for the first cell itself. A positive y is
  // a column offset to the right: from column 7 an offset of 1 asks for column 8, outside the
  // range 0 to 7. Matched pieces are skipped, as the first one is already on the board.
  for (SquareCtr* p : pieces)
    for (int k = 1; k < p->positionCount && !p->Matched; ++k)
      if (p->points[static_cast<size_t>(k)].y > 0) reaching = p;
  ASSERT_NE(reaching, nullptr);
  CellXY edge{reaching->firstXY.x, 7};
  // Prefers a free anchor, so that the overhang rather than an occupied cell is what rejects the
  // drop. It moves on by one row and wraps: row 4 becomes (4 + 1) % 5 = 0.
  if (helper().board.cells()(edge.x, edge.y) != 1) edge.x = (edge.x + 1) % 5;
  bot.DragToCell(*reaching, edge);
  EXPECT_TRUE(InSlot(*reaching));
  EXPECT_EQ(Covered(), covered);
  EXPECT_EQ(helper().board.Steps(), 1) << "only the fitting drop was a step";
}

TEST_F(SoloPlayTest, ATapLiftsAPieceAndPutsItBack) {
  OpenLevel(5);
  SquareCtr& piece = *bot.Pieces()[0];
  // Aims at the first cell rather than the piece's origin, so the press lands on a part of the
  // shape.
  harness.Tap(engine::Vec2{piece.FirstBlock->position().x, piece.FirstBlock->position().y});
  EXPECT_TRUE(InSlot(piece));
  EXPECT_FALSE(piece.Matched);
  EXPECT_EQ(harness.audio().Count("piece_removed"), 1);
}

TEST_F(SoloPlayTest, ALevelIsDrawnFirstWithItsPiecesBuiltAndAtTraySize) {
  for (const bool tutorial : {true, false}) {
    engine::Prefs::SetInt(AppUtil::GUIDE, tutorial ? 0 : 1);
    GameHelper::Instance().Reset();
    // Requests the load directly, so the first pass of the frame loop is the frame that loads the
    // level and can be checked too.
    engine::Scenes::Load(std::string(kGameScene));
    for (int frame = 1; frame <= 3; ++frame) {
      harness.Frame();
      EXPECT_FALSE(bot.Pieces().empty()) << "the frame that loads the level draws it built";
      for (const int type : {1, 2})
        for (const SquareCtr* piece : bot.Pieces(type))
          EXPECT_EQ(piece->gameObject()->localScale().x, 0.5f)
              << (tutorial ? "tutorial" : "level") << ", frame " << frame << ", type " << type;
    }
  }
}

TEST_F(SoloPlayTest, ATapInTheFrameAfterTheLevelIsBuiltKeepsThePieceInItsSlot) {
  engine::Prefs::SetInt(AppUtil::GUIDE, 1);
  GameHelper::Instance().Reset();
  harness.LoadScene(std::string(kGameScene));
  harness.Frame();  // the level builds its pieces
  SquareCtr& piece = *bot.Pieces()[0];
  // Taken before the press. InSlot only compares the piece with its own tray position, so it would
  // still pass if both had shifted together; this copy shows that they have not.
  const engine::Vec3 slot = piece.gameObject()->position();
  harness.Tap(engine::Vec2{piece.FirstBlock->position().x, piece.FirstBlock->position().y});
  EXPECT_EQ(harness.audio().Count("piece_removed"), 1) << "the press picked the piece up";
  EXPECT_EQ(piece.trayPosition(), slot);
  EXPECT_TRUE(InSlot(piece));
}

TEST_F(SoloPlayTest, UndoReturnsTheLastPlacedPieceAndKeepsTheStepCount) {
  OpenLevel(30);
  auto pieces = bot.Pieces();
  bot.DragToOwnPlace(*pieces[0]);
  // Taken between the two placements, this is the exact count that undoing the second one must
  // restore.
  const int afterFirst = Covered();
  bot.DragToOwnPlace(*pieces[1]);
  harness.Tap("UI/BottomBtn/btn_undo");
  EXPECT_TRUE(pieces[0]->Matched);
  EXPECT_FALSE(pieces[1]->Matched);
  EXPECT_TRUE(InSlot(*pieces[1]));
  EXPECT_EQ(Covered(), afterFirst);
  // Undo frees the cells but does not take back the step, so two placements and one undo still
  // read 2.
  EXPECT_EQ(helper().board.Steps(), 2);
  bot.SolveLevel();
  EXPECT_EQ(GetInt("Level"), 31);
  EXPECT_EQ(helper().board.PieceCount(), 0);
}

TEST_F(SoloPlayTest, WhileDraggingExactlyTheLandingCellsAreHighlighted) {
  OpenLevel(10);
  SquareCtr& piece = *bot.Pieces()[0];
  const engine::Vec2 press{piece.FirstBlock->position().x, piece.FirstBlock->position().y};
  harness.PointerDown(press);
  harness.Frame();
  const engine::GameObject* home =
      helper().blocks[static_cast<size_t>(piece.firstXY.x)][static_cast<size_t>(piece.firstXY.y)].get();
  // Works out the pointer travel only after the press has lifted and enlarged the piece. Say the
  // press was at (0, -500), the first cell now shows at (0, -100) and its home is at (100, 200):
  // the piece must travel (100, 300), so the pointer goes to (100, -200).
  const engine::Vec2 drop = press + (engine::Vec2{home->position().x, home->position().y} -
                                     engine::Vec2{piece.FirstBlock->position().x, piece.FirstBlock->position().y});
  harness.PointerMove(press + engine::Vec2{0, 30});
  harness.Frame();
  harness.PointerMove(drop);
  harness.Frame();
  harness.Frame();
  ASSERT_EQ(static_cast<int>(helper().chooiceBlocksXY.size()), piece.positionCount);
  const auto* main = harness.Find("UI/mainPanel")->GetComponent<MainCtr>();
  // Collected as row and column pairs so that the loop can look up each of the 40 cells. Checking
  // the whole grid catches a stray highlight as well as a missing one.
  std::set<std::pair<int, int>> landing;
  for (CellXY c : helper().chooiceBlocksXY) landing.insert({c.x, c.y});
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 8; ++j) {
      const auto* image =
          helper().blocks[static_cast<size_t>(i)][static_cast<size_t>(j)]->GetComponent<engine::PolygonImage>();
      const engine::Sprite& expected = landing.count({i, j}) ? main->chooiced : main->notChooiced;
      EXPECT_EQ(image->sprite().texture(), expected.texture()) << i << "," << j;
    }
  harness.PointerUp(drop);
  harness.Frame();
  EXPECT_TRUE(helper().chooiceBlocksXY.empty());
}

// Pictures run from 1 to 100 and repeat: level 100 shows 100, 101 starts again at 1, and 257 shows
// 57. The count continues the same way downwards, so 0 gives 100 and -5 gives 95.
TEST_F(SoloPlayTest, TheLevelPictureFollowsTheStoredLevel) {
  struct Case {
    int level;
    int picture;
  };
  // A level of 0 or below (never stored by the game) still names one of the pictures.
  for (const Case c :
       {Case{1, 1}, Case{100, 100}, Case{101, 1}, Case{200, 100}, Case{257, 57}, Case{0, 100}, Case{-5, 95}}) {
    OpenLevel(c.level);
    const auto* main = harness.Find("UI/mainPanel")->GetComponent<MainCtr>();
    EXPECT_EQ(main->levelPicture(), engine::Resources::LoadPicture("level/level" + std::to_string(c.picture)))
        << "level " << c.level;
    // Two null pictures would satisfy the comparison above, so the picture is also required to
    // exist.
    EXPECT_NE(main->levelPicture(), nullptr);
  }
}

TEST_F(SoloPlayTest, TheLevelPictureIsDecodedAtTheSizeTheBoardShowsIt) {
  OpenLevel(1);
  const auto* main = harness.Find("UI/mainPanel")->GetComponent<MainCtr>();
  const auto& picture = main->levelPicture();
  ASSERT_NE(picture, nullptr);
  const engine::Rect board = main->gameObject()->rect();
  auto& cache = harness.engine().Service<engine::ResourceCache>();
  const float density =
      engine::ResourceCache::ArtDensity(harness.engine().Service<engine::ScreenState>().canvasScale());
  // The expected size is the board's size in canvas units times the art density, rounded up: 601
  // units at a density of 1.5 make 901.5, hence 902 pixels.
  EXPECT_EQ(picture->width(), static_cast<int>(std::ceil(board.width * density)));
  EXPECT_EQ(picture->height(), static_cast<int>(std::ceil(board.height * density)));
  EXPECT_LT(picture->width(), PictureFit::kWidth) << "the board shows it smaller than its file";
  EXPECT_EQ(picture->uploadWidth(), picture->width());
  EXPECT_EQ(picture->uploadHeight(), picture->height());
  ASSERT_FALSE(bot.Pieces().empty());
  const auto* cell = bot.Pieces().front()->FirstBlock->GetComponent<engine::PolygonImage>();
  ASSERT_NE(cell, nullptr);
  // Kept from before the density change. The coordinates are relative to the picture, so they must
  // stay the same when it is decoded at another size.
  const engine::Sprite::UvRect before = cell->sprite().uvRect();

  cache.FollowDensity(2.0f);
  EXPECT_EQ(picture->width(), PictureFit::kWidth) << "a denser screen gets it whole";
  EXPECT_EQ(picture->height(), PictureFit::kHeight);
  EXPECT_EQ(picture->uploadWidth(), picture->width());
  const engine::Sprite::UvRect after = cell->sprite().uvRect();
  EXPECT_FLOAT_EQ(after.u0, before.u0) << "a piece shows the same part of the picture";
  EXPECT_FLOAT_EQ(after.v1, before.v1);
}

TEST_F(SoloPlayTest, AStoredLevelFarBelowOneIsStillALevelThatCanBeSolved) {
  OpenLevel(-41);
  const int count = helper().board.PieceCount();
  EXPECT_TRUE(count == 3 || count == 4) << count;
  EXPECT_EQ(static_cast<int>(bot.Pieces().size()), count);
  bot.SolveLevel();
  // The stored level goes up by one here as well, from -41 to -40, with no jump to 1.
  EXPECT_EQ(GetInt("Level"), -40);
}

TEST_F(SoloPlayTest, APicturePackReplacesTheNumberedPictures) {
  // Filled before OpenLevel, so the list has to survive the Reset in there.
  for (int k = 1; k <= 12; ++k) helper().imgs.push_back("level/level" + std::to_string(k));
  OpenLevel(30);
  const auto* main = harness.Find("UI/mainPanel")->GetComponent<MainCtr>();
  // With 12 pictures, level 30 takes index 30 % 12 = 6. The index counts from 0, so this is
  // "level/level7" and not the numbered picture 30.
  EXPECT_EQ(main->levelPicture(), engine::Resources::LoadPicture(helper().imgs[6]));
}

TEST_F(SoloPlayTest, PiecesRestOnTheirStaticCopiesAndTheShareButtonOnTheLastCell) {
  for (int level : {1, 60, 130}) {
    OpenLevel(level);
    auto playable = bot.Pieces(1);
    auto copies = bot.Pieces(2);
    ASSERT_EQ(playable.size(), copies.size());
    ASSERT_EQ(static_cast<int>(playable.size()), helper().board.PieceCount());
    for (size_t k = 0; k < playable.size(); ++k) {
      // Playable pieces and static copies are paired by index, so both lists must come in the same
      // order.
      EXPECT_EQ(playable[k]->gameObject()->position(), copies[k]->gameObject()->position());
      EXPECT_FALSE(copies[k]->canMove());
    }
    const engine::GameObject* lastCell = helper().blocks[4][7].get();
    EXPECT_EQ(harness.Find("UI/btn_share")->position(), lastCell->position());
  }
}

TEST_F(SoloPlayTest, EightOrMorePiecesTakeTwoTrayRows) {
  OpenLevel(130);
  std::set<bool> rows;  // above or below the tray's middle (a tall piece sits a little nearer to it)
  // Only the sign of the height is stored, so the set can hold at most two values, and a size of 2
  // means both halves of the tray are in use.
  for (SquareCtr* piece : bot.Pieces()) rows.insert(piece->gameObject()->localPosition().y > 0);
  EXPECT_EQ(rows.size(), 2u);
}

// How far the cells of tray pieces reach beyond the tray (0 or less: inside): across, beyond the
// inner edge of the frame drawn around it (tray.svg: 722 wide, its rim 3 units); up and down,
// beyond its rectangle. The outline drawn around a piece's cells is no cell.
float FarthestOutsideTheTray(engine::testing::Harness& harness, const SoloBot& bot) {
  // Gives 722 / 2 - 3 = 358. A cell centred 340 from the middle with a reach of 17 yields -1 and
  // lies inside; with a reach of 20 it yields 2 and sticks out.
  constexpr float kFrameInnerHalfWidth = 722.f / 2 - 3;
  const engine::GameObject* tray = harness.Find("UI/itemPanel");
  const engine::Vec3 centre = tray->position();
  const engine::Vec2 half{kFrameInnerHalfWidth, tray->size().y * 0.5f};
  // Starts far below any real distance so that the first cell replaces it. With no cells the
  // result stays there, which reads as inside.
  float farthest = -1e9f;
  for (const SquareCtr* piece : bot.Pieces())
    for (const engine::GameObject* cell : piece->gameObject()->children()) {
      if (!cell->GetComponent<engine::PolygonImage>()) continue;
      const engine::Vec3 at = cell->position() - centre;
      // Half the cell's size as shown: 80 units at an overall scale of 0.5 reach 20 from the
      // centre. The x scale serves both axes, so this relies on pieces being scaled evenly.
      const engine::Vec2 reach = cell->size() * (cell->lossyScale().x / 2);
      farthest = std::max({farthest, std::fabs(at.x) + reach.x - half.x, std::fabs(at.y) + reach.y - half.y});
    }
  return farthest;
}

TEST_F(SoloPlayTest, EveryPieceLiesInsideTheTrayAtEveryLevel) {
  for (uint64_t seed = 1; seed <= 3; ++seed) {
    // Seeds once for a run of 101 levels, not once per level. To repeat a reported failure, open
    // the levels from 60 up to it in order after the same seed, since each one continues the
    // random sequence.
    harness.engine().random().Seed(seed);
    for (int level = 60; level <= 160; ++level) {
      OpenLevel(level);
      EXPECT_LE(FarthestOutsideTheTray(harness, bot), 1e-3f) << "level " << level << ", seed " << seed;
    }
  }
}

// Two pieces of one shape fit in each other's places; the level stays open until both are right.
class SwappedPiecesTest : public SoloPlayTest {
 protected:
  // The size check must come first, because std::equal walks the range of the first piece and
  // assumes the second is as long. The first entry is left out of the comparison. First cells must
  // also lie in columns that are both even or both odd: columns 2 and 4 can pair, 2 and 3 cannot,
  // even with equal offsets.
  static bool SameShape(const SquareCtr& a, const SquareCtr& b) {
    return a.points.size() == b.points.size() &&
           std::equal(a.points.begin() + 1, a.points.end(), b.points.begin() + 1) &&
           (a.firstXY.y % 2) == (b.firstXY.y % 2);
  }
};

TEST_F(SwappedPiecesTest, SwappedSameShapedPiecesDoNotSolveTheLevel) {
  SquareCtr* a = nullptr;
  SquareCtr* b = nullptr;
  // Every attempt loads the level again to get another cut. Finding a pair ends all three loops at
  // once, so no further load takes place and both pointers still belong to the scene on screen.
  for (int attempt = 0; attempt < 60 && !a; ++attempt) {
    OpenLevel(150);  // 9 or 10 pieces: identical shapes are common
    auto pieces = bot.Pieces();
    for (size_t i = 0; i < pieces.size() && !a; ++i)
      for (size_t j = i + 1; j < pieces.size() && !a; ++j)
        if (SameShape(*pieces[i], *pieces[j])) a = pieces[i], b = pieces[j];
  }
  ASSERT_NE(a, nullptr) << "no board with two same-shaped pieces";
  // The swap is made on an empty board, so no other piece can occupy the cells the two need.
  bot.DragToCell(*a, b->firstXY);
  bot.DragToCell(*b, a->firstXY);
  ASSERT_TRUE(a->Matched && b->Matched);
  // Places the remaining pieces and leaves the swapped two where they are, which fills the board
  // without completing the level.
  bot.SolveLevel();
  EXPECT_EQ(static_cast<int>(helper().squares().size()), helper().board.PieceCount()) << "every piece is on the board";
  EXPECT_EQ(GetInt("Level"), 150) << "but two lie in each other's places";

  // Take back everything placed after them, then the two, and place them right.
  while (!helper().squares().empty()) harness.Tap("UI/BottomBtn/btn_undo");
  // Needs the emptied tray pieces from the undo loop, because solving does not move a piece that
  // is already placed. The swapped two went down first and so come off last; now each piece goes
  // to its own place and the stored level moves from 150 to 151.
  bot.SolveLevel();
  EXPECT_EQ(GetInt("Level"), 151);
}

}  // namespace
}  // namespace game
