#include "game/core/PieceKeyDrag.h"

#include "engine/core/GameObject.h"
#include "game/core/GameHelper.h"
#include "game/core/SquareCtr.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

namespace {
Vec2 Flat(Vec3 p) { return {p.x, p.y}; }
// A release this far below the tray slot is nowhere near the board, so the drop never snaps and
// the piece flies back to its slot; the move and the release come in one frame, so it never shows there.
constexpr Vec2 kClearOfBoard{0, -1334};
}  // namespace

SquareCtr* PieceKeyDrag::piece() const { return GetComponent<SquareCtr>(); }

bool PieceKeyDrag::CanLiftByKeys() const {
  const SquareCtr* square = piece();
  return square && square->type == 1 && square->canMove() && square->FirstBlock && square->isInSlot();
}

Vec2 PieceKeyDrag::LiftPoint() const {
  const SquareCtr* square = piece();
  // The first cell: a point the piece surely covers, whatever its shape.
  if (square && square->FirstBlock) return Flat(square->FirstBlock->position());
  return Flat(gameObject()->position());
}

bool PieceKeyDrag::IsLiftedByKeys() const {
  const SquareCtr* square = piece();
  return square && square->isLifted();
}

std::optional<Vec2> PieceKeyDrag::StepPointer(Vec2 pointer, int dx, int dy) const {
  const SquareCtr* square = piece();
  if (!square || !square->FirstBlock) return std::nullopt;
  const GameHelper& helper = GameHelper::Instance();
  CellXY cell = helper.FindTheNearestIndex(*square);
  if (!helper.iSInBlocks(cell.x, cell.y)) return std::nullopt;
  // Rows count downwards; cells out of play are stepped over.
  const engine::GameObject* view = nullptr;
  do {
    cell = {cell.x - dy, cell.y + dx};
    if (!helper.iSInBlocks(cell.x, cell.y)) return std::nullopt;
    view = helper.blocks[static_cast<size_t>(cell.x)][static_cast<size_t>(cell.y)].get();
  } while ((dx != 0 || dy != 0) && !(view && view->activeSelf()));
  if (!view) return std::nullopt;
  // The piece follows the pointer as a whole: move the pointer by what its first cell lacks.
  return pointer + (Flat(view->position()) - Flat(square->FirstBlock->position()));
}

Vec2 PieceKeyDrag::PutBackPointer(Vec2 pointer) const {
  const SquareCtr* square = piece();
  if (!square) return pointer;
  return pointer + (Flat(square->trayPosition()) - Flat(gameObject()->position())) + kClearOfBoard;
}

}  // namespace game
