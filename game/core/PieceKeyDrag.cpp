#include "game/core/PieceKeyDrag.h"

#include <cmath>
#include <limits>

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
  const CellXY at = helper.FindTheNearestIndex(*square);
  if (!helper.iSInBlocks(at.x, at.y)) return std::nullopt;
  const Vec2 from = Flat(helper.blocks[static_cast<size_t>(at.x)][static_cast<size_t>(at.y)]->position());
  Vec2 to = from;
  if (dx != 0 || dy != 0) {
    // The next cell in play that way: straight up or down a column, or to the neighbouring
    // column, half a cell up or down as the columns stagger; a tie keeps the row.
    const Vec2 direction{static_cast<float>(dx), static_cast<float>(dy)};
    float best = std::numeric_limits<float>::max();
    std::optional<Vec2> next;
    for (size_t i = 0; i < helper.blocks.size(); ++i)
      for (size_t j = 0; j < helper.blocks[i].size(); ++j) {
        const engine::GameObject* view = helper.blocks[i][j].get();
        if (!view || !view->activeSelf()) continue;
        const Vec2 v = Flat(view->position()) - from;
        const float along = v.x * direction.x + v.y * direction.y;
        if (along < 1) continue;
        const float sideways = std::fabs(v.x * direction.y - v.y * direction.x);
        const float rowChange = std::fabs(static_cast<float>(static_cast<int>(i) - at.x));
        if (const float score = along + sideways + 0.01f * rowChange; score < best) {
          best = score;
          next = Flat(view->position());
        }
      }
    if (!next) return std::nullopt;
    to = *next;
  }
  // The piece follows the pointer as a whole: move the pointer by what its first cell lacks.
  return pointer + (to - Flat(square->FirstBlock->position()));
}

Vec2 PieceKeyDrag::PutBackPointer(Vec2 pointer) const {
  const SquareCtr* square = piece();
  if (!square) return pointer;
  return pointer + (Flat(square->trayPosition()) - Flat(gameObject()->position())) + kClearOfBoard;
}

}  // namespace game
