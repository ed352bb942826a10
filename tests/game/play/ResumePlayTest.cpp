// A solo level left unfinished, by the back button or by the process being killed, comes back as it
// was: the same cut, the placed pieces where they were, the steps and the tutorial's guidance. A
// damaged stored value, a solved level, another level or pack start fresh; a match never resumes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempDir.h"
#include "engine/ui/Image.h"
#include "game/app/AppUtil.h"
#include "game/core/GameHelper.h"
#include "game/core/SquareCtr.h"
#include "game/rules/SavedLevel.h"
#include "game/scenes/PackCatalog.h"
#include "game/scenes/Scenes.h"
#include "game/solo/MainCtr.h"
#include "tests/game/play/SoloBot.h"
#include "tests/game/play/VersusMatch.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::testing::Harness;

// What a player sees of one playable piece: its shape and own place, and where it lies now.
struct PieceState {
  CellXY home;
  std::vector<CellXY> points;
  bool placed = false;
  CellXY at;
  bool onItsCell = false;  // placed: its first cell exactly on the board cell at `at`, full size
  bool inSlot = false;     // not placed: in its tray slot at tray size
  engine::Vec3 slot;
  friend bool operator==(const PieceState&, const PieceState&) = default;
};

struct LevelState {
  std::vector<PieceState> pieces;  // by own place
  int blockCount = 0;
  int steps = 0;
  Grid board;
  std::string picture;
  friend bool operator==(const LevelState&, const LevelState&) = default;
};

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class ResumePlayTest : public ::testing::Test {
 protected:
  ResumePlayTest() { Start(); }

  void Start() {
    Harness::Options options;
    options.dataDir = dir.path();
    options.registerScenes = RegisterScenes;
    harness = std::make_unique<Harness>(options);
    bot = std::make_unique<SoloBot>(*harness);
    engine::Prefs::SetString(AppUtil::DailyDate, AppUtil::Today());  // the daily panel stays shut
  }
  // The process killed: only what the frames flushed so far is left, not the flush of a clean quit.
  void Kill() {
    const fs::path file = dir.path() / "settings.json";
    const std::string onDisk = ReadFile(file);
    bot.reset();
    harness.reset();
    std::ofstream(file, std::ios::binary | std::ios::trunc) << onDisk;
    Start();
  }

  // A numbered level opened as the home screen's play button opens it.
  void Open(int level) {
    engine::Prefs::SetInt(AppUtil::GUIDE, 1);
    engine::Prefs::SetInt(AppUtil::Level, level);
    GameHelper::Instance().Reset();
    GameHelper::Instance().imgs.clear();
    GameHelper::Instance().packName.clear();
    harness->LoadScene(std::string(kGameScene));
    harness->Frame();
  }
  bool InLevel() const {
    return harness->Find("UI/mainPanel") != nullptr && harness->Find(std::string(kHomeUI)) == nullptr;
  }
  // Back to the home screen by the level's back button.
  void LeaveByBack() {
    ASSERT_TRUE(harness->Tap("UI/btn_back"));
    harness->Frame();
    ASSERT_EQ(engine::Scenes::Active(), std::string(kHomeScene));
  }
  // Into the level again by a home screen button (the play button by default).
  void ReturnBy(const std::string& button = std::string(kHomeUI) + "/" + std::string(kHomePlayButton)) {
    ASSERT_TRUE(harness->Tap(button));
    ASSERT_TRUE(harness->StepUntil([&] { return InLevel(); }, 1));
    harness->Frame();
  }

  static GameHelper& helper() { return GameHelper::Instance(); }
  const MainCtr* level() const { return harness->Find("UI/mainPanel")->GetComponent<MainCtr>(); }
  static bool Stored() { return engine::Prefs::HasKey(AppUtil::LevelInProgress); }

  LevelState State() const {
    LevelState state;
    for (const SquareCtr* piece : bot->Pieces()) {
      PieceState p;
      p.home = piece->firstXY;
      p.points = piece->points;
      p.placed = piece->Matched;
      p.at = piece->MatchedXY;
      const engine::GameObject* object = piece->gameObject();
      if (p.placed) {
        const engine::GameObject* cell =
            helper().blocks[static_cast<size_t>(p.at.x)][static_cast<size_t>(p.at.y)].get();
        p.onItsCell = engine::Vec3::Distance(piece->FirstBlock->position(), cell->position()) < 0.01f &&
                      object->localScale().x == 1;
      } else {
        p.inSlot =
            engine::Vec3::Distance(object->position(), piece->trayPosition()) < 0.01f && object->localScale().x == 0.5f;
      }
      p.slot = piece->trayPosition();
      state.pieces.push_back(p);
    }
    std::sort(state.pieces.begin(), state.pieces.end(), [](const PieceState& a, const PieceState& b) {
      return std::tie(a.home.x, a.home.y) < std::tie(b.home.x, b.home.y);
    });
    state.blockCount = helper().board.PieceCount();
    state.steps = helper().board.Steps();
    state.board = helper().board.cells();
    state.picture = level()->picturePath();
    return state;
  }
  static int Placed(const LevelState& state) {
    return static_cast<int>(
        std::count_if(state.pieces.begin(), state.pieces.end(), [](const PieceState& p) { return p.placed; }));
  }
  static bool Fresh(const LevelState& state) {
    return Placed(state) == 0 && state.steps == 0 &&
           std::all_of(state.pieces.begin(), state.pieces.end(), [](const PieceState& p) { return p.inSlot; });
  }

  // Places a tray piece where it fits but does not belong; false when none fits anywhere else.
  bool PlaceOneElsewhere() {
    for (SquareCtr* piece : bot->Pieces()) {
      if (piece->Matched) continue;
      for (int i = 0; i < helper().board.cells().rows(); ++i) {
        for (int j = 0; j < helper().board.cells().cols(); ++j) {
          const CellXY anchor{i, j};
          if (anchor == piece->firstXY || !helper().board.Fits(helper().PieceOf(*piece), anchor)) continue;
          bot->DragToCell(*piece, anchor);
          return piece->Matched && piece->MatchedXY == anchor;
        }
      }
    }
    return false;
  }
  void PlaceOwn(int count) {
    for (SquareCtr* piece : bot->Pieces()) {
      if (count == 0) return;
      if (piece->Matched) continue;
      // Only where its own place is still free: a piece laid elsewhere may cover it.
      if (!helper().board.Fits(helper().PieceOf(*piece), piece->firstXY)) continue;
      bot->DragToOwnPlace(*piece);
      ASSERT_TRUE(piece->Matched);
      --count;
    }
    ASSERT_EQ(count, 0);
  }
  void Shot(const std::string& name) {
    if (const char* keep = std::getenv("QUILVANE_SHOT_DIR")) harness->Screenshot(fs::path(keep) / name);
  }

  engine::testing::TempDir dir;
  std::unique_ptr<Harness> harness;
  std::unique_ptr<SoloBot> bot;
};

TEST_F(ResumePlayTest, ThreePiecesPlacedComeBackAfterLeavingByBack) {
  Open(60);  // six or seven pieces
  PlaceOwn(2);
  ASSERT_TRUE(PlaceOneElsewhere());
  harness->Step(0.5);
  Shot("resume-before.png");
  const LevelState before = State();
  ASSERT_EQ(Placed(before), 3);
  ASSERT_EQ(before.steps, 3);

  LeaveByBack();
  ReturnBy();
  const LevelState after = State();
  EXPECT_EQ(after, before);
  EXPECT_EQ(Placed(after), 3);
  harness->Step(0.5);
  Shot("resume-after.png");
  EXPECT_GT(harness->Find("LightIvO")->GetComponent<engine::Image>()->alpha(), 0.3f)
      << "the light pulses from the first placement until the level is solved";

  // It goes on as a level does: the pieces laid back are taken back in their order.
  ASSERT_TRUE(harness->Tap("UI/BottomBtn/btn_undo"));
  const LevelState undone = State();
  EXPECT_EQ(Placed(undone), 2);
  for (const PieceState& piece : undone.pieces) EXPECT_TRUE(piece.placed || piece.inSlot) << "back in its slot";
  EXPECT_EQ(undone.steps, 3);
}

TEST_F(ResumePlayTest, PiecesPlacedBeforeTheProcessIsKilledComeBack) {
  Open(30);
  PlaceOwn(2);
  ASSERT_TRUE(harness->Tap("UI/BottomBtn/btn_undo"));
  PlaceOwn(1);
  const LevelState before = State();
  ASSERT_EQ(Placed(before), 2);
  ASSERT_EQ(before.steps, 3);
  EXPECT_NE(ReadFile(dir.path() / "settings.json").find(std::string(AppUtil::LevelInProgress)), std::string::npos)
      << "on disk by the end of the placement's frame";

  Kill();
  Open(30);
  EXPECT_EQ(State(), before);
}

TEST_F(ResumePlayTest, ADamagedOrForeignValueStartsTheLevelFresh) {
  Open(20);
  PlaceOwn(2);
  const std::string good = engine::Prefs::GetString(AppUtil::LevelInProgress);
  std::optional<SavedLevel> overlapping = SavedLevel::Parse(good);
  ASSERT_TRUE(overlapping);
  // The second placed piece laid onto the first one's place.
  overlapping->placed[1].anchor = overlapping->placed[0].anchor;
  std::optional<SavedLevel> otherBoard = SavedLevel::Parse(good);
  otherBoard->cut(0, 0) = 0;

  struct Case {
    const char* what;
    std::string value;
  };
  for (const Case& c :
       {Case{"not ours", "hello"}, Case{"a newer version", "v2" + good.substr(2)},
        Case{"cut short", good.substr(0, good.size() / 2)},
        Case{"a byte changed", good.substr(0, 6) + "\x01" + good.substr(7)},
        Case{"pieces laid on each other", overlapping->Format()}, Case{"another board", otherBoard->Format()}}) {
    SCOPED_TRACE(c.what);
    engine::Prefs::SetString(AppUtil::LevelInProgress, c.value);
    Open(20);
    EXPECT_TRUE(Fresh(State()));
  }
  engine::Prefs::SetInt(AppUtil::LevelInProgress, 7);  // a number where text belongs
  Open(20);
  EXPECT_TRUE(Fresh(State()));

  bot->SolveLevel();
  EXPECT_EQ(engine::Prefs::GetInt(AppUtil::Level), 21) << "the fresh level plays to its end";
}

TEST_F(ResumePlayTest, AResumedLevelSolvedGivesTheStarsItsMovesEarned) {
  Open(12);
  PlaceOwn(1);
  ASSERT_TRUE(harness->Tap("UI/BottomBtn/btn_undo"));
  PlaceOwn(1);
  LeaveByBack();
  Kill();
  Open(12);
  ASSERT_EQ(helper().board.Steps(), 2);
  const int pieces = helper().board.PieceCount();
  bot->SolveLevel();
  ASSERT_TRUE(harness->Find("UI/PanelComplete")->activeSelf());
  harness->Step(3);
  int stars = 0;
  for (const char* star : {"iv1", "iv2", "iv3"})
    stars += harness->Find(std::string("UI/PanelComplete/Body/") + star)->activeSelf();
  EXPECT_EQ(stars, 2) << pieces << " pieces in " << pieces + 1 << " moves, one of them before leaving";
}

TEST_F(ResumePlayTest, ASolvedLevelStartsFresh) {
  Open(9);
  PlaceOwn(1);
  LeaveByBack();
  ReturnBy();
  bot->SolveLevel();
  EXPECT_EQ(engine::Prefs::GetInt(AppUtil::Level), 10);
  EXPECT_FALSE(Stored());
  harness->Frame();
  EXPECT_EQ(ReadFile(dir.path() / "settings.json").find(std::string(AppUtil::LevelInProgress)), std::string::npos);

  Open(9);  // the same number again, say from a restored backup
  EXPECT_TRUE(Fresh(State()));
}

TEST_F(ResumePlayTest, AnotherLevelOrPackStartsFreshAndTheUnfinishedOneWaitsForItsTurn) {
  const PackInfo& sea = kPacks[0];
  engine::Prefs::SetInt(sea.name, 1);
  Open(9);
  PlaceOwn(2);
  const LevelState left = State();
  LeaveByBack();

  ReturnBy(std::string(kHomeUI) + "/PackList/Content/Pack_" + std::string(sea.id));
  EXPECT_EQ(level()->picturePath(), PackPicturePath(sea, 10)) << "level 9 of the pack: its entry 9 from 0";
  EXPECT_TRUE(Fresh(State()));
  LeaveByBack();

  Open(10);
  EXPECT_TRUE(Fresh(State()));

  Open(9);
  EXPECT_EQ(State(), left);
}

TEST_F(ResumePlayTest, TheTutorialLeftMidwayComesBackGuidingTheNextPieceAndCanBeFinished) {
  harness->LoadScene(std::string(kGameScene));
  harness->Frame();
  std::vector<SquareCtr*> pieces = bot->Pieces();
  ASSERT_EQ(pieces.size(), 2u);
  const CellXY first = pieces[0]->firstXY;
  const CellXY second = pieces[1]->firstXY;
  bot->DragToOwnPlace(*pieces[0]);
  const LevelState before = State();
  LeaveByBack();
  Kill();

  harness->LoadScene(std::string(kGameScene));
  harness->Frame();
  EXPECT_EQ(State(), before);
  pieces = bot->Pieces();
  SquareCtr* placed = pieces[0]->firstXY == first ? pieces[0] : pieces[1];
  SquareCtr* next = placed == pieces[0] ? pieces[1] : pieces[0];
  ASSERT_EQ(next->firstXY, second);
  EXPECT_TRUE(placed->Matched);
  EXPECT_FALSE(placed->canMove());
  EXPECT_TRUE(next->canMove()) << "the second piece is guided";
  std::vector<CellXY> expected;  // the guided place: the second piece's own
  for (int k = 0; k < next->positionCount; ++k) expected.push_back(GameHelper::MapCell(*next, second, k));
  EXPECT_EQ(helper().chooiceBlocksXY, expected);
  harness->Step(0.5);
  EXPECT_GT(harness->Find("UI/Handle")->GetComponent<engine::Image>()->alpha(), 0.5f) << "the hand guides it";
  Shot("resume-tutorial.png");

  bot->DragToOwnPlace(*next);
  EXPECT_EQ(engine::Prefs::GetInt(AppUtil::GUIDE), 1);
  EXPECT_EQ(engine::Prefs::GetInt(AppUtil::Level, 1), 1);
  EXPECT_FALSE(Stored());
  ASSERT_TRUE(bot->NextLevel());
  EXPECT_EQ(helper().board.cells().cols(), 8) << "a normal level follows, fresh";
  EXPECT_TRUE(Fresh(State()));
}

class VersusResumeTest : public VersusMatch {};

TEST_F(VersusResumeTest, AMatchIsNeverKept) {
  StartMatch();
  harness.Step(2.3);  // past the round intro
  PlacePieces(2);
  ASSERT_EQ(GameHelper::Instance().squares().size(), 2u);
  ASSERT_TRUE(harness.Tap("UI/BottomBtn/btn_undo"));
  EXPECT_FALSE(engine::Prefs::HasKey(AppUtil::LevelInProgress));
}

}  // namespace
}  // namespace game
