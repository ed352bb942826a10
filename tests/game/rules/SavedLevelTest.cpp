/*
 * Checks the one-line text that stores a level in progress and the way back from it. Parse judges
 * the text on its own and gives nothing when a field is damaged or the fields contradict each
 * other. Board then replays the placements on the real cells and can still refuse, for a board
 * that differs or pieces that collide. SetBoard and Format go the other way, and a level that made
 * the trip must come back equal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/LevelPartition.h"
#include "game/rules/SavedLevel.h"
#include "game/rules/SeededRandom.h"

namespace game {
namespace {

// A 2 x 3 board, its bottom-left cells out of play: piece 0 the top-left pair, piece 1 the right
// column; piece 1 placed in its own place after two steps.
constexpr std::string_view kSmall = "v1;7;Sea;packs/sea/7;s;2x3;001..1;1:0:2;2";

// The cell field runs row by row: 001 is the top row and ..1 the bottom one, a digit naming the
// piece and a dot a cell out of play. 1:0:2 lays piece 1 at row 0, column 2, and the last field
// holds the steps.
TEST(SavedLevelTest, TheStoredFormReadsAsWritten) {
  const auto saved = SavedLevel::Parse(kSmall);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->level, 7);
  EXPECT_EQ(saved->pack, "Sea");
  EXPECT_EQ(saved->picture, "packs/sea/7");
  EXPECT_FALSE(saved->tutorial);
  EXPECT_EQ(saved->PieceCount(), 2);
  Grid piece1(2, 3);
  piece1(0, 2) = piece1(1, 2) = 1;
  EXPECT_EQ(saved->Masks()[1], piece1);
  EXPECT_EQ(saved->placed, (std::vector<SavedLevel::Placement>{{1, {0, 2}}}));
  EXPECT_EQ(saved->steps, 2);
  EXPECT_EQ(saved->Format(), kSmall);
}

// The pack and picture contain the separator, the escape sign, a line break and bytes outside
// ASCII, so Format must escape them for the text to stay on one line and split into the right
// fields. The 41 steps with nothing placed are valid, since undone placements keep their steps.
TEST(SavedLevelTest, ARealCutWithAnyPackNameAndPictureComesBackTheSame) {
  Grid board(5, 8, 1);
  board(0, 0) = 0;
  SeededRandom random(1);
  const std::vector<Grid> masks = LevelPartition::splitDatas(board, 10, random);
  SavedLevel saved;
  saved.level = -3;
  saved.pack = "Mes photos; 100% \xc3\xa9t\xc3\xa9\n";  // a name of the player's own, say
  saved.picture = "/home/a b/pictures/cache/%20;x.png";
  saved.tutorial = true;
  saved.SetBoard(BoardModel(board, masks));
  saved.steps = 41;

  const std::string text = saved.Format();
  EXPECT_EQ(text.find('\n'), std::string::npos);
  const auto back = SavedLevel::Parse(text);
  ASSERT_TRUE(back) << text;
  EXPECT_EQ(*back, saved);
  EXPECT_EQ(back->Masks(), masks) << "the pieces in the order the level laid them out";
}

// The small level's board: the 2 x 3 grid with its bottom-left cells out of play.
Grid SmallBoard() {
  Grid cells(2, 3, 1);
  cells(1, 0) = cells(1, 1) = 0;
  return cells;
}

TEST(SavedLevelTest, TheBoardModelIsWrittenAndReadBackStraight) {
  const auto saved = SavedLevel::Parse(kSmall);
  ASSERT_TRUE(saved);
  const std::optional<BoardModel> board = saved->Board(SmallBoard());
  ASSERT_TRUE(board);
  EXPECT_EQ(board->PieceCount(), 2);
  EXPECT_EQ(board->placements(), saved->placed);
  EXPECT_EQ(board->Steps(), 2);
  EXPECT_TRUE(board->InOwnPlace(1));
  EXPECT_EQ(board->cells()(0, 2), BoardModel::kCovered);
  EXPECT_EQ(board->cells()(0, 0), BoardModel::kFree);

  // The cut and the placements are emptied first, so the matching text proves that SetBoard filled
  // them from the model.
  SavedLevel again = *saved;
  again.cut = Grid();
  again.placed.clear();
  again.SetBoard(*board);
  EXPECT_EQ(again.Format(), kSmall);
}

TEST(SavedLevelTest, ALevelThatDoesNotMatchTheBoardOrWhosePlacementsCollideGivesNoBoard) {
  const auto saved = SavedLevel::Parse(kSmall);
  ASSERT_TRUE(saved);
  // Both differ from the stored cut: the full 2 x 3 grid has (1, 0) and (1, 1) in play where the
  // text has dots, and the other has a third row.
  EXPECT_FALSE(saved->Board(Grid(2, 3, 1))) << "a cell in play that no piece holds";
  EXPECT_FALSE(saved->Board(Grid(3, 3, 1))) << "another size";
  // Piece 0 laid on (0, 1) covers (0, 1) and, the columns staggering, (1, 2); then piece 1 in its
  // own place needs (1, 2) as well.
  const auto collide = SavedLevel::Parse("v1;7;Sea;packs/sea/7;s;2x3;001..1;0:0:1,1:0:2;5");
  // Parse does not look for pieces that overlap; that shows only when Board replays the
  // placements.
  ASSERT_TRUE(collide) << "the text alone is well formed";
  EXPECT_FALSE(collide->Board(SmallBoard()));
}

// Most entries are the small level with one field spoilt. Numbers must be bare digits that fit,
// with no sign or blank before them, piece digits must run from 0 without a gap, and each piece
// must be connected: in 010..0 piece 1 cuts (0, 0) off from the right column. Placements must name
// an existing piece once and an anchor on the board, and the steps cannot be fewer than the
// placements.
TEST(SavedLevelTest, DamagedOrForeignValuesAreRefused) {
  for (const std::string_view text : {
           "",
           "v1",
           "v2;7;Sea;packs/sea/7;s;2x3;001..1;1:0:2;2",   // another version
           "v1;7;Sea;packs/sea/7;s;2x3;001..1;1:0:2",     // a field short
           "v1;7;Sea;packs/sea/7;s;2x3;001..1;1:0:2;2;",  // one too many
           "v1;7x;Sea;packs/sea/7;s;2x3;001..1;1:0:2;2",  // level
           "v1;+7;Sea;packs/sea/7;s;2x3;001..1;1:0:2;2",
           "v1; 7;Sea;packs/sea/7;s;2x3;001..1;1:0:2;2",
           "v1;99999999999;Sea;packs/sea/7;s;2x3;001..1;1:0:2;2",
           "v1;7;Se%4;packs/sea/7;s;2x3;001..1;1:0:2;2",  // escapes
           "v1;7;Se%zz;packs/sea/7;s;2x3;001..1;1:0:2;2",
           "v1;7;Sea%;packs/sea/7;s;2x3;001..1;1:0:2;2",
           "v1;7;S\tea;packs/sea/7;s;2x3;001..1;1:0:2;2",
           "v1;7;Sea;;s;2x3;001..1;1:0:2;2",             // no picture
           "v1;7;Sea;packs/sea/7;x;2x3;001..1;1:0:2;2",  // mode
           "v1;7;Sea;packs/sea/7;s;2x;001..1;1:0:2;2",   // size
           "v1;7;Sea;packs/sea/7;s;0x3;001..1;1:0:2;2",
           "v1;7;Sea;packs/sea/7;s;2x3x1;001..1;1:0:2;2",
           "v1;7;Sea;packs/sea/7;s;33x1;001..1;1:0:2;2",
           "v1;7;Sea;packs/sea/7;s;2x3;001..;1:0:2;2",  // cells
           "v1;7;Sea;packs/sea/7;s;2x3;001..1.;1:0:2;2",
           "v1;7;Sea;packs/sea/7;s;2x3;00A..A;1:0:2;2",
           "v1;7;Sea;packs/sea/7;s;2x3;......;;0",       // no piece
           "v1;7;Sea;packs/sea/7;s;2x3;002..2;;2",       // piece 1 left out
           "v1;7;Sea;packs/sea/7;s;2x3;010..0;;2",       // piece 0 in two parts
           "v1;7;Sea;packs/sea/7;s;2x3;001..1;2:0:2;2",  // placements
           "v1;7;Sea;packs/sea/7;s;2x3;001..1;1:2:2;2",
           "v1;7;Sea;packs/sea/7;s;2x3;001..1;1:0:3;2",
           "v1;7;Sea;packs/sea/7;s;2x3;001..1;1:0;2",
           "v1;7;Sea;packs/sea/7;s;2x3;001..1;-1:0:2;2",
           "v1;7;Sea;packs/sea/7;s;2x3;001..1;1:0:2,;2",
           "v1;7;Sea;packs/sea/7;s;2x3;001..1;1:0:2,1:0:2;2",  // a piece placed twice
           "v1;7;Sea;packs/sea/7;s;2x3;001..1;1:0:2;0",        // fewer steps than placements
           "v1;7;Sea;packs/sea/7;s;2x3;001..1;1:0:2;-1",
           "v1;7;Sea;packs/sea/7;s;2x3;001..1;1:0:2;two",
           "v1;7;Sea;packs/sea/7;s;2x3;001..1;1:0:2,0:0:0;5",  // solved
           "v1;7;;level/level7;t;2x3;001..1;1:1:2;2",          // the tutorial places only where pieces belong
       }) {
    EXPECT_FALSE(SavedLevel::Parse(text)) << text;
  }
  // The last refused text with only the mode changed, so the mode alone caused that refusal. It
  // also shows that an empty pack is accepted, unlike an empty picture.
  EXPECT_TRUE(SavedLevel::Parse("v1;7;;level/level7;s;2x3;001..1;1:1:2;2")) << "elsewhere is fine outside it";
  EXPECT_TRUE(SavedLevel::Parse("v1;7;Sea;packs/sea/7;s;2x3;001..1;1:0:2,0:0:1;5")) << "all placed, one wrong";
}

// Some damage still leaves a valid level, such as the 7 turned into a 9, so no verdict is expected
// here. Whatever Parse accepts must only survive being written and read again unchanged.
TEST(SavedLevelTest, EveryCutShortAndEveryByteChangedIsReadSafely) {
  const std::string valid(kSmall);
  for (size_t length = 0; length < valid.size(); ++length) {
    // The view ends inside a longer string with no terminator at its end, so the parser has to go
    // by the length.
    const auto saved = SavedLevel::Parse(std::string_view(valid).substr(0, length));
    if (saved) {
      EXPECT_EQ(SavedLevel::Parse(saved->Format()), saved);
    }
  }
  for (size_t at = 0; at < valid.size(); ++at) {
    for (const char c : {'\0', ';', ',', ':', '%', '.', '9', 'z', '-', '\xff'}) {
      std::string damaged = valid;
      damaged[at] = c;
      const auto saved = SavedLevel::Parse(damaged);
      if (saved) {
        EXPECT_EQ(SavedLevel::Parse(saved->Format()), saved) << damaged;
      }
    }
  }
}

// One row with one cell per piece gives one piece more than the limit. Format must still return a
// text, and Parse must refuse it.
TEST(SavedLevelTest, MorePiecesThanDigitsAreWrittenAsAValueNeverReadBack) {
  std::vector<Grid> masks;
  for (int k = 0; k < SavedLevel::kMaxPieces + 1; ++k) {
    Grid mask(1, SavedLevel::kMaxPieces + 1);
    mask(0, k) = 1;
    masks.push_back(mask);
  }
  SavedLevel saved;
  // Filled because an empty picture is refused by itself, which would hide the reason tested here.
  saved.picture = "level/level1";
  saved.SetBoard(BoardModel(Grid(1, SavedLevel::kMaxPieces + 1, 1), masks));
  EXPECT_FALSE(SavedLevel::Parse(saved.Format()));
}

}  // namespace
}  // namespace game
