/*
 * Plays a solo level through pointer events alone, reading piece and cell positions from the live
 * scene. The drags to a cell, to a piece's own place and for a whole level all end in DragToPoint,
 * which presses, moves and releases over ten frames.
 */
#include "tests/game/play/SoloBot.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/app/SceneNames.h"
#include "game/core/GameHelper.h"
#include "game/core/SquareCtr.h"
#include "game/solo/AutoPlayer.h"

namespace game {

using engine::Vec2;

namespace {
Vec2 Flat(engine::Vec3 p) { return {p.x, p.y}; }
constexpr int kDragSteps = 8;
}  // namespace

std::vector<SquareCtr*> SoloBot::Pieces(int type) const {
  std::vector<SquareCtr*> pieces;
  engine::GameObject* tray = harness_.Find("UI/itemPanel");
  if (!tray) return pieces;
  for (engine::GameObject* child : tray->children())
    if (auto* piece = child->GetComponent<SquareCtr>(); piece && piece->type == type) pieces.push_back(piece);
  return pieces;
}

Vec2 SoloBot::CellCentre(CellXY cell) const {
  const GameHelper& helper = GameHelper::Instance();
  // A cell off the board, or one without a view, gives a default point instead of an index out of
  // range.
  if (!helper.iSInBlocks(cell.x, cell.y)) return {};
  const engine::GameObject* view = helper.blocks[static_cast<size_t>(cell.x)][static_cast<size_t>(cell.y)].get();
  return view ? Flat(view->position()) : Vec2{};
}

void SoloBot::DragToPoint(SquareCtr& piece, Vec2 point) {
  // The frame after the press may destroy the piece, so it is held by a Ref that is tested before
  // its position is read again.
  const engine::Ref<SquareCtr> held = &piece;
  const Vec2 press = Flat(piece.FirstBlock->position());
  harness_.PointerDown(press);
  harness_.Frame();
  // The piece is now lifted above the finger; move the finger by what its first cell still lacks.
  const Vec2 drop = held ? press + (point - Flat(held->FirstBlock->position())) : press;
  for (int step = 1; step <= kDragSteps; ++step) {
    // The cast keeps the division from being done in integers, which would leave the finger at the
    // press point until the last step.
    harness_.PointerMove(press + (drop - press) * (static_cast<float>(step) / kDragSteps));
    harness_.Frame();
  }
  harness_.PointerUp(drop);
  harness_.Frame();
}

void SoloBot::DragToCell(SquareCtr& piece, CellXY cell) { DragToPoint(piece, CellCentre(cell)); }

void SoloBot::DragToOwnPlace(SquareCtr& piece) { DragToCell(piece, piece.firstXY); }

void SoloBot::SolveLevel() {
  // A drop that keeps failing would offer the same piece for ever: give up after a board's worth.
  for (int drags = 0; drags < 40; ++drags) {
    SquareCtr* piece = AutoPlayer::NextPiece();
    if (!piece) return;
    DragToOwnPlace(*piece);
  }
}

bool SoloBot::NextLevel() {
  const auto next = [this] {
    // Looked up anew on each call, so no pointer is kept across the frames of the wait.
    engine::GameObject* button = harness_.Find(std::string(kCompleteNextButton));
    return button && button->activeInHierarchy() && button->GetComponent<engine::Button>()->IsInteractable() ? button
                                                                                                             : nullptr;
  };
  if (!harness_.StepUntil([&] { return next() != nullptr; }, 4)) return false;
  harness_.Tap(engine::testing::Harness::CanvasPoint(next()));
  harness_.Frame();
  return true;
}

}  // namespace game
