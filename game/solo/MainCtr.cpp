/*
 * Sets up a solo level and runs its tutorial. Start picks the picture and describes the level to
 * resume_, then StartNormal or StartGuidePre builds the board, takes the stored cut or makes a new
 * one, creates the pieces and finally replays the stored placements. In the tutorial StartGuide
 * unlocks one piece at a time and moves the hand, and it reports success once the index has passed
 * the last guided piece. GuideAnimStop and EndHandFade clear the hand's animation before other
 * tweens start.
 */
#include "game/solo/MainCtr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Image.h"
#include "game/app/AppUtil.h"
#include "game/core/EngineRandom.h"
#include "game/core/GameHelper.h"
#include "game/core/SquareCtr.h"
#include "game/core/TrayLayout.h"
#include "game/rules/LevelPartition.h"

namespace game {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

void MainCtr::Awake() {
  // Hides the hand by its alpha and keeps the object active, so that StartGuide can fade it in.
  if (Handle) engine::tween::FadeTo(Handle.get(), 0, 0.01f);
}

void MainCtr::Start() {
  // The picture is chosen first because picturePath(), read two lines below, becomes part of the
  // identity that a stored level is matched against.
  PreData();
  FindHud();
  resume_ = LevelResume(engine::Prefs::GetInt(AppUtil::Level, 1), PicturePack(), picturePath(), AppUtil::ShowGuide());
  if (AppUtil::ShowGuide())
    StartGuidePre();
  else
    StartNormal();
}

void MainCtr::PreData() { ChoosePicture(AppUtil::LevelPictureNumber()); }

void MainCtr::StartNormal() {
  if (Handle) Handle->gameObject()->SetActive(false);
  const Grid board = BuildBoard();
  const std::optional<SavedLevel> saved = resume_.Stored(board);
  EngineRandom random;
  // A stored level brings its own piece count; drawing a new one could disagree with its masks.
  const int count =
      saved ? saved->PieceCount() : LevelPartition::SoloPieceCount(engine::Prefs::GetInt(AppUtil::Level, 1), random);
  GameHelper::Instance().board.SetPieceCount(count);
  BuildPieces(saved ? saved->Masks() : LevelPartition::splitDatas(board, count, random));
  // Comes last because the placements are laid onto piece views that BuildPieces has just made in
  // mask order.
  if (saved) resume_.Restore(*saved);
}

void MainCtr::Update() { PaintLandingHighlight(); }

void MainCtr::BoardChanged() { resume_.Save(); }

void MainCtr::LevelSolved() { LevelResume::Forget(); }

// The tutorial: two pieces, only the guided one movable, its place highlighted and a hand sliding
// between the piece and the middle of its place.

void MainCtr::StartGuidePre() {
  const Grid board = BuildBoard();
  const std::optional<SavedLevel> saved = resume_.Stored(board);
  GameHelper& helper = GameHelper::Instance();
  helper.board.SetPieceCount(saved ? saved->PieceCount() : 2);
  GameObject* tray = Tray();
  const Vec2 traySize = tray ? tray->size() : Vec2{TrayLayout::kTrayWidth, 0};
  EngineRandom random;
  const std::vector<Grid> masks = saved ? saved->Masks() : LevelPartition::splitDatas(board, 2, random);

  const int narrow = AppUtil::GetItemWidth() / 4;    // 22
  const int wide = 3 * AppUtil::GetItemWidth() / 4;  // 66
  std::vector<float> widths;
  float total = 0;
  for (const Grid& mask : masks) {
    const auto cols = GameHelper::GetMinCol(mask);
    // A piece spanning columns 2 to 4 has three columns and gets 22 + 66 * 3 = 220. Widths are at
    // twice the tray's scale, hence the halving below.
    widths.push_back(static_cast<float>(narrow + wide * (cols[1] - cols[0] + 1)));
    total += widths.back();
  }
  // Two pieces leave three gaps. Widths 220 and 154 take 110 and 77 in the tray, so each gap is
  // (kTrayWidth - 187) / 3.
  const float gap = (TrayLayout::kTrayWidth - total / 2) / 3;
  // Pieces that together fill or exceed the tray are set edge to edge, as the gap would be zero or
  // negative.
  const float stepGap = total / 2 < TrayLayout::kTrayWidth ? gap : 0;

  needGuides.clear();
  // Types run from MaxLayer down to 1, and within a layer the pieces follow mask order. The last
  // layer, type 1, holds the pieces a player drags.
  for (int layer = 0; layer < AppUtil::MaxLayer; ++layer) {
    const int type = AppUtil::MaxLayer - layer;
    float x = gap;
    for (size_t k = 0; k < masks.size(); ++k) {
      const float w = widths[k];
      // x is the left edge measured from the tray's left side, while positions count from its
      // middle. With x 10, w 220 and a tray 600 wide, the centre is 10 - 300 + 55 = -235.
      SquareCtr* piece = CreatePiece(tray, masks[k], type, {w, 2 * traySize.y}, {x - traySize.x / 2 + w / 4, 0, 0});
      if (piece && layer == AppUtil::MaxLayer - 1) {
        piece->selfCanMove(false);
        needGuides.emplace_back(piece);
      }
      x += stepGap + w / 2;
    }
  }
  std::vector<SquareCtr*> guided;
  for (const engine::Ref<SquareCtr>& piece : needGuides) guided.push_back(piece.get());
  // Registered before Restore, which finds each piece by its number.
  helper.AddPieces(guided);
  if (saved) resume_.Restore(*saved);
  // A fresh tutorial starts at 0; with one piece restored it starts at 1 and guides the remaining
  // one.
  StartGuide(static_cast<int>(helper.board.placements().size()));
}

void MainCtr::StartGuide(int index) {
  GameHelper& helper = GameHelper::Instance();
  SquareCtr* piece = GetCurrentGuide(index);
  if (!piece) {
    // An index inside the list with no piece to guide is not a win; success needs an index past
    // the end.
    if (index < static_cast<int>(needGuides.size())) return;
    if (HudHooks* hud = helper.hud()) {
      hud->LightShowOrStop(false);
      hud->Success();
    }
    return;
  }
  piece->selfCanMove(true);
  // Must precede MatchChooice, after which the hand's target is read from chooiceBlocksXY.
  piece->MatchedXY = piece->firstXY;
  helper.MatchChooice(*piece, true);
  if (!Handle || helper.chooiceBlocksXY.empty()) return;

  const size_t m = helper.chooiceBlocksXY.size();
  // Picks the middle cell, the earlier one for an even count: index 2 of 5, index 1 of 4. An empty
  // list has returned above; here its unsigned index would wrap around.
  const CellXY target = helper.chooiceBlocksXY[(m + 1) / 2 - 1];
  if (!helper.iSInBlocks(target.x, target.y)) return;
  GameObject* targetView = helper.blocks[static_cast<size_t>(target.x)][static_cast<size_t>(target.y)].get();
  if (!targetView) return;

  // A hide still fading out (the piece was pressed and dropped within one frame) would cancel this
  // guidance when it ends.
  EndHandFade();
  GameObject* hand = Handle->gameObject();
  const Vec3 from = piece->gameObject()->position();
  const Vec3 to = targetView->position();
  hand->SetPosition({from.x + 65, from.y - 75, 0});
  engine::Image* image = Handle.get();
  // The endless back-and-forth is started from a callback once the hand is visible, and runs as
  // its own tween until it is killed.
  engine::tween::Sequence()
      .Append(engine::tween::FadeTo(image, 1, 0.25f))
      .AppendCallback([hand, to] {
        engine::tween::MoveTo(hand, {to.x + 65, to.y - 75, 0}, 1).SetLoops(-1, engine::LoopType::Yoyo);
      })
      .SetTarget(hand);
}

SquareCtr* MainCtr::GetCurrentGuide(int index) const {
  // The index is checked for range but does not select the piece. If piece 1 is placed and piece 0
  // is back in the tray, index 1 returns piece 0.
  if (index < 0 || index >= static_cast<int>(needGuides.size())) return nullptr;
  // After an undo or a drop out of order the pieces still in the tray need not be the last ones.
  for (const engine::Ref<SquareCtr>& piece : needGuides)
    if (piece && !piece->Matched) return piece.get();
  return nullptr;
}

void MainCtr::EndHandFade() {
  // Completing the tween, not merely stopping it, runs the end callback of GuideAnimStop now,
  // including its KillAll and doneBlock.
  if (Handle) engine::tween::Kill(Handle.get(), true);
}

void MainCtr::GuideAnimStop(std::function<void()> doneBlock) {
  // Outside the tutorial doneBlock is not called, so callers must not put required work in it
  // there.
  if (!AppUtil::ShowGuide()) return;
  if (!Handle) {
    engine::tween::KillAll();
    if (doneBlock) doneBlock();
    return;
  }
  engine::tween::FadeTo(Handle.get(), 0, 0.01f).OnComplete([doneBlock = std::move(doneBlock)] {
    // Kill first, then call: tweens that doneBlock starts would otherwise be cancelled at once.
    engine::tween::KillAll();
    if (doneBlock) doneBlock();
  });
}

}  // namespace game
