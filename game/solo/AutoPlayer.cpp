#include "game/solo/AutoPlayer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "game/app/SceneNames.h"
#include "game/core/GameHelper.h"
#include "game/core/SquareCtr.h"

namespace game {

using engine::Vec2;

namespace {

Vec2 Flat(engine::Vec3 p) { return {p.x, p.y}; }

bool InSlot(const SquareCtr& piece) {
  return engine::Vec3::Distance(piece.gameObject()->position(), piece.trayPosition()) <= 0.01f;
}

}  // namespace

SquareCtr* AutoPlayer::NextPiece() {
  engine::GameObject* tray = engine::GameObject::Find("UI/itemPanel");
  if (!tray) return nullptr;
  for (engine::GameObject* child : tray->children()) {
    auto* piece = child->GetComponent<SquareCtr>();
    if (piece && child->activeInHierarchy() && piece->type == 1 && piece->canMove() && !piece->Matched &&
        piece->FirstBlock && InSlot(*piece))
      return piece;
  }
  return nullptr;
}

bool AutoPlayer::DropPoint(const SquareCtr& heldPiece, Vec2 pointer, Vec2& drop) {
  const GameHelper& helper = GameHelper::Instance();
  const CellXY home = heldPiece.firstXY;
  if (!heldPiece.FirstBlock || !helper.iSInBlocks(home.x, home.y)) return false;
  const engine::GameObject* cell = helper.blocks[static_cast<size_t>(home.x)][static_cast<size_t>(home.y)].get();
  if (!cell) return false;
  drop = pointer + (Flat(cell->position()) - Flat(heldPiece.FirstBlock->position()));
  return true;
}

void AutoPlayer::Start() { StartCoroutine("Play", Play()); }

engine::Routine AutoPlayer::Play() {
  auto& input = engine::Engine::Get().Service<engine::InputSystem>();
  for (;;) {
    co_await engine::WaitForSeconds{kPause};
    SquareCtr* piece = NextPiece();
    if (!piece) {
      // A solved level: on to the next one once the panel's next button takes presses.
      engine::GameObject* next = engine::GameObject::Find(kCompleteNextButton);
      auto* button = next ? next->GetComponent<engine::Button>() : nullptr;
      if (!button || !button->IsInteractable()) continue;
      const Vec2 at = Flat(next->position());
      input.PointerDown(kPointerId, at);
      co_await engine::NextFrame{};
      input.PointerUp(kPointerId, at);
      continue;
    }
    const engine::Ref<SquareCtr> held = piece;
    const Vec2 press = Flat(piece->FirstBlock->position());
    input.PointerDown(kPointerId, press);
    co_await engine::NextFrame{};
    Vec2 drop;
    if (!held || !DropPoint(*held, press, drop)) {
      input.PointerUp(kPointerId, press);
      continue;
    }
    for (int frame = 1; frame <= kDragFrames; ++frame) {
      const float t = engine::Evaluate(engine::Ease::InOutSine, static_cast<float>(frame) / kDragFrames);
      input.PointerMove(kPointerId, press + (drop - press) * t);
      co_await engine::NextFrame{};
    }
    input.PointerUp(kPointerId, drop);
  }
}

}  // namespace game
