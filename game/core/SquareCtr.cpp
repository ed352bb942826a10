/*
 * Builds a piece from its mask and runs it from tray to board through the pointer handlers. A
 * press in the slot sets isHeld, drags move the piece and refresh the preview, and the end of the
 * drag either snaps it to the board and reports the step to GameHelper or sends it back to
 * resetPos. CanMove bars placed pieces and static copies from the handlers, while isMoved tells a
 * plain press from a drag. The slot must be known before the first press, through SetOffset or
 * Start.
 */
#include "game/core/SquareCtr.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PolygonImage.h"
#include "game/app/AppUtil.h"
#include "game/core/GameHelper.h"
#include "game/core/HudHooks.h"
#include "game/core/PieceLook.h"
#include "game/rules/LevelPartition.h"
#include "game/rules/PieceMapping.h"

namespace game {

using engine::GameObject;
using engine::Vec3;

namespace {

constexpr float kTrayScale = 0.5f;
// A piece counts as in its slot this close to it.
constexpr float kSlotTolerance = 0.01f;

}  // namespace

void SquareCtr::Awake() {
  width = static_cast<float>(AppUtil::GetItemWidth());
  height = static_cast<float>(AppUtil::GetItemHeight());
  // At tray size from the start: the piece is drawn in its slot before its first frame update.
  gameObject()->SetLocalScale(kTrayScale);
}

void SquareCtr::Start() {
  if (!slotSet) resetPos = gameObject()->position();
  audioSource = GetComponent<engine::AudioSource>();
}

void SquareCtr::initSquare(const Grid& mps, std::shared_ptr<engine::Texture> picture, engine::Rect rect, int layer) {
  type = layer;
  texture2d = std::move(picture);
  if (type != 1) CanMove = false;

  // The first mask cell in row-major order is the piece's anchor: firstXY holds its place in the
  // solution, and FirstBlock below is the view of the same cell, so MatchedXY can be compared with
  // firstXY.
  points = CellList(mps);
  if (!points.empty()) firstXY = points[0];
  positionCount = 0;
  for (int i = 0; i < mps.rows(); ++i) {
    for (int j = 0; j < mps.cols(); ++j) {
      if (mps(i, j) != 1) continue;
      const size_t k = static_cast<size_t>(positionCount);
      ++positionCount;

      GameObject* view = Hex.Instantiate(gameObject(), false);
      if (!view) continue;
      view->SetLocalScale(AppUtil::GetHexScale(1));
      view->SetLocalPosition(GameHelper::PieceCellPosition(mps, i, j));
      if (k == 0) FirstBlock = view;
      if (auto* image = view->GetComponent<engine::PolygonImage>())
        image->SetSprite(type == 1 ? GameHelper::GetOneBlockSprite(rect, i, j, texture2d, mps.rows(), mps.cols())
                                   : Sprite2);
    }
  }
  // The playable piece shows as one outlined picture until it lies on the board.
  if (type == 1) look = PieceLook::Add(gameObject());
}

void SquareCtr::SetOffset() {
  resetPos = gameObject()->position();
  slotSet = true;
}

// Clears the old preview before testing the new position, so no highlight stays behind once the
// piece stops fitting.
void SquareCtr::Match() {
  if (AppUtil::ShowGuide()) return;  // the tutorial shows its own target
  GameHelper& helper = GameHelper::Instance();
  helper.NoneMatchChooice();
  if (helper.PlaySet(*this, false)) helper.MatchChooice(*this, false);
}

void SquareCtr::OnPointerDown(engine::PointerEventData& event) {
  if (!CanMove) return;
  if (AppUtil::ShowGuide())
    if (GuideHooks* guide = GameHelper::Instance().guide()) guide->GuideAnimStop({});
  // Needed because a held piece hangs away from its slot: a second press would otherwise measure a
  // new offset and lift it again.
  if (!isInSlot()) return;

  GameObject* piece = gameObject();
  isHeld = true;
  PlayAudio(PieceRemoved);
  piece->SetAsLastSibling();
  piece->SetLocalScale(Vec3{1, 1, 0});
  const Vec3 at = piece->position();
  // Taken before the piece moves, so it keeps its place relative to the pointer, raised by TopVec.
  // With the pointer at (110, 50) and the piece at (100, 40), the offset is (10, 10) and the piece
  // goes to (100, 440).
  offset = {event.position.x - at.x, event.position.y - at.y, 0};
  FollowPointer(event.position);
  Match();
}

bool SquareCtr::isInSlot() const { return Vec3::Distance(resetPos, gameObject()->position()) <= kSlotTolerance; }

void SquareCtr::OnBeginDrag(engine::PointerEventData& event) {
  if (!CanMove || !isHeld) return;
  // From here OnPointerUp leaves the drop to OnEndDrag.
  isMoved = true;
  FollowPointer(event.position);
  Match();
}

void SquareCtr::OnDrag(engine::PointerEventData& event) {
  if (!CanMove || !isHeld) return;
  FollowPointer(event.position);
  Match();
}

void SquareCtr::OnEndDrag(engine::PointerEventData&) {
  if (!CanMove || !isHeld) return;
  // With isHeld cleared, a pointer-up that arrives after the drag's end does nothing; one that
  // arrives before it is stopped by isMoved.
  isHeld = false;
  isMoved = false;
  GameHelper& helper = GameHelper::Instance();
  if (helper.PlaySet(*this, false)) {
    // Set before MatchEnd, so StepEnd receives a piece that already knows its board cell.
    MatchedXY = helper.FindTheNearestIndex(*this);
    const GameObject* cell = helper.blocks[static_cast<size_t>(MatchedXY.x)][static_cast<size_t>(MatchedXY.y)].get();
    // Aligning the first cell aligns the whole piece: a board cell at (200, 300) and FirstBlock at
    // (190, 310) give a shift of (10, -10).
    const Vec3 shift = cell->position() - FirstBlock->position();
    MatchEnd({shift.x, shift.y});
    PlayAudio(PiecePlaced);
  } else {
    PlayAudio(PieceFlying);
    BackToSlot();
  }
  if (!AppUtil::ShowGuide()) helper.NoneMatchChooice();
}

void SquareCtr::OnPointerUp(engine::PointerEventData&) {
  // A release after a drag is handled by the drag's end.
  if (isMoved || !CanMove || Matched || !isHeld) return;
  isHeld = false;
  BackToSlot();
  GameHelper::Instance().NoneMatchChooice();
}

void SquareCtr::MatchEnd(engine::Vec2 shift) {
  // Snap comes first, so StepEnd sees the piece in its final position and already marked as
  // matched.
  Snap(shift);
  GameHelper::Instance().StepEnd(*this);
}

void SquareCtr::Snap(engine::Vec2 shift) {
  GameObject* piece = gameObject();
  const Vec3 at = piece->position();
  // Only the position changes, not the scale: the shift must be measured at the scale the piece
  // has now.
  piece->SetPosition({at.x + shift.x, at.y + shift.y, resetPos.z});
  CanMove = false;
  Matched = true;
  if (look) look->ShowComposed(false);
  isHeld = false;  // a hint may place the piece while a finger holds it
  isMoved = false;
}

void SquareCtr::Reset() {
  Matched = false;
  CanMove = true;
  // No mask cell has negative indices, so iSCorrect is false for a piece with cells until it is
  // placed again.
  MatchedXY = {-1, -1};
  BackToSlot();
}

void SquareCtr::PlayAudio(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!audioSource) audioSource = GetComponent<engine::AudioSource>();  // touched before its first frame
  if (!AppUtil::OpenSource() || !clip || !audioSource) return;
  audioSource->PlayOneShot(clip);
}

int SquareCtr::getArrayOneCount(const Grid& grid) { return LevelPartition::getArrayOneCount(grid); }

std::vector<CellXY> SquareCtr::CellList(const Grid& mask) { return PieceMapping::CellList(mask); }

void SquareCtr::FollowPointer(engine::Vec2 pointer) {
  GameObject* piece = gameObject();
  piece->SetPosition({pointer.x - offset.x + TopVec.x, pointer.y - offset.y + TopVec.y, piece->position().z});
}

// Leaves the held, moved and matched flags alone; callers settle those themselves.
void SquareCtr::BackToSlot() {
  gameObject()->SetPosition(resetPos);
  gameObject()->SetLocalScale(kTrayScale);
  if (look) look->ShowComposed(true);
}

}  // namespace game
