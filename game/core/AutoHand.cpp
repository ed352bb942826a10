/*
 * Plays the game through the same input system a player uses, by sending pointer and key events
 * instead of calling game code. Play runs as an endless coroutine: it pauses, asks the derived
 * mode for a turn and carries it out. For a piece, NextPiece chooses it, DropPoint works out the
 * release point once it is held, and DragPath shapes the movement. Drops that fail are recorded in
 * failedDrops_, which GivenUp turns into the list that NextPiece skips.
 */
#include "game/core/AutoHand.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/app/SceneNames.h"
#include "game/core/GameHelper.h"
#include "game/core/SquareCtr.h"

namespace game {

using engine::GameObject;
using engine::Vec2;

namespace {

Vec2 Flat(engine::Vec3 p) { return {p.x, p.y}; }

// The small tolerance absorbs float error; a piece still on its way back to the tray is further
// off and is not picked up yet.
bool InSlot(const SquareCtr& piece) {
  return engine::Vec3::Distance(piece.gameObject()->position(), piece.trayPosition()) <= 0.01f;
}

bool Contains(const std::vector<engine::Ref<SquareCtr>>& pieces, const SquareCtr* piece) {
  return std::any_of(pieces.begin(), pieces.end(),
                     [piece](const engine::Ref<SquareCtr>& p) { return p.get() == piece; });
}

engine::InputSystem& Input() { return engine::Engine::Get().Service<engine::InputSystem>(); }

}  // namespace

AutoHand::Turn AutoHand::Turn::TapOn(const GameObject& target) {
  Turn turn;
  turn.kind = Kind::Tap;
  // The position is copied, so the turn stays valid even if the target is destroyed before the
  // tap.
  turn.at = Flat(target.position());
  return turn;
}

AutoHand::Turn AutoHand::Turn::Type(std::string text) {
  Turn turn;
  turn.kind = Kind::Type;
  turn.text = std::move(text);
  return turn;
}

AutoHand::Turn AutoHand::Turn::PlayPiece() {
  Turn turn;
  turn.kind = Kind::PlayPiece;
  return turn;
}

// Takes the first match in the order of the tray's children. FirstBlock is required because Play
// presses on it.
SquareCtr* AutoHand::NextPiece(const std::vector<engine::Ref<SquareCtr>>& leaveAlone) {
  GameObject* tray = GameObject::Find(std::string(kUI) + "/" + std::string(kItemPanel));
  if (!tray) return nullptr;
  for (GameObject* child : tray->children()) {
    auto* piece = child->GetComponent<SquareCtr>();
    if (piece && child->activeInHierarchy() && piece->type == 1 && piece->canMove() && !piece->Matched &&
        piece->FirstBlock && InSlot(*piece) && !Contains(leaveAlone, piece))
      return piece;
  }
  return nullptr;
}

bool AutoHand::DropPoint(const SquareCtr& heldPiece, Vec2 pointer, Vec2& drop) {
  const GameHelper& helper = GameHelper::Instance();
  const CellXY home = heldPiece.firstXY;
  // The range check has to come before the casts to size_t below, where a negative index would
  // become a huge one. On failure drop is left unwritten.
  if (!heldPiece.FirstBlock || !helper.iSInBlocks(home.x, home.y)) return false;
  const GameObject* cell = helper.blocks[static_cast<size_t>(home.x)][static_cast<size_t>(home.y)].get();
  if (!cell) return false;
  // The piece keeps its offset to the pointer while dragged, so the pointer moves by the gap
  // between block and cell. Pointer (10, 20), block (12, 25) and cell (100, 200) give a drop at
  // (98, 195).
  drop = pointer + (Flat(cell->position()) - Flat(heldPiece.FirstBlock->position()));
  return true;
}

// With a threshold of 10 the reach is 30. A press at (0, 0) and a drop at (6, 8) are only 10
// apart, so the path goes through (-18, -24) first; a drop 30 or more away gets the straight path.
std::vector<Vec2> AutoHand::DragPath(Vec2 press, Vec2 drop, float dragThreshold) {
  const float reach = dragThreshold + kDragClearance;
  const Vec2 way = drop - press;
  const float length = way.Length();
  if (length >= reach) return {press, drop};
  // Away from the drop (down, when it lies right under the press) and back.
  const Vec2 away = length > 0.01f ? way * (-1 / length) : Vec2{0, -1};
  // The detour is measured from the press, so its first stretch alone is as long as the reach.
  return {press, press + away * reach, drop};
}

engine::Button* AutoHand::ShownButton(const GameObject* root, std::string_view name) {
  const std::vector<engine::Button*> shown = ShownButtons(root, name);
  return shown.empty() ? nullptr : shown.front();
}

std::vector<engine::Button*> AutoHand::ShownButtons(const GameObject* root, std::string_view name) {
  std::vector<engine::Button*> shown;
  if (!root) return shown;
  for (engine::Button* button : root->GetComponentsInChildren<engine::Button>())
    if (button->gameObject()->name() == name && button->isActiveAndEnabled() && button->IsInteractable())
      shown.push_back(button);
  return shown;
}

bool AutoHand::TapReaches(const GameObject& object) {
  const GameObject* hit = Input().Raycast(Flat(object.position()));
  // A hit on a child, such as the button's label or icon, counts as reaching the object.
  return hit && (hit == &object || hit->IsChildOf(&object));
}

// Goes through all shown matches, since the first may be covered while another of the same name is
// free.
engine::Button* AutoHand::PressableButton(const GameObject* root, std::string_view name) {
  for (engine::Button* button : ShownButtons(root, name))
    if (TapReaches(*button->gameObject())) return button;
  return nullptr;
}

// Null can also mean that the nearest panel's close button is itself covered; the search doesn't
// climb past that panel.
engine::Button* AutoHand::ButtonOrCoverClose(const GameObject* root, std::string_view name) {
  if (engine::Button* button = PressableButton(root, name)) return button;
  const engine::Button* covered = ShownButton(root, name);
  if (!covered) return nullptr;
  // A player closes the panel over it: the nearest one up from what lies over the button that has
  // a close button.
  for (const GameObject* over = Input().Raycast(Flat(covered->gameObject()->position())); over; over = over->parent())
    if (ShownButton(over, kPanelCloseButton)) return PressableButton(over, kPanelCloseButton);
  return nullptr;
}

std::vector<engine::Ref<SquareCtr>> AutoHand::GivenUp() {
  // Pieces of levels that are gone have nothing left to count.
  failedDrops_.erase(std::remove_if(failedDrops_.begin(), failedDrops_.end(),
                                    [](const engine::Ref<SquareCtr>& piece) { return !piece; }),
                     failedDrops_.end());
  std::vector<engine::Ref<SquareCtr>> givenUp;
  // Entries repeat on purpose: for drops A, B, A, A the count of A is 3, so A is given up and B is
  // not. The Contains check keeps A from being listed three times.
  for (const engine::Ref<SquareCtr>& piece : failedDrops_)
    if (std::count(failedDrops_.begin(), failedDrops_.end(), piece) >= kMaxAttempts && !Contains(givenUp, piece.get()))
      givenUp.push_back(piece);
  return givenUp;
}

void AutoHand::Start() { StartCoroutine("Play", Play()); }

engine::Routine AutoHand::Play() {
  for (;;) {
    // The pause comes at the top so that every continue below passes through it; a Wait turn has
    // no other suspension, and without it the loop would never yield.
    co_await engine::WaitForSeconds{kPause};
    const Turn turn = NextTurn();
    if (turn.kind == Turn::Kind::Tap) {
      // Press and release fall in different frames, so the press is seen before the pointer goes
      // up.
      Input().PointerDown(kPointerId, turn.at);
      co_await engine::NextFrame{};
      Input().PointerUp(kPointerId, turn.at);
      continue;
    }
    if (turn.kind == Turn::Kind::Type) {
      // From the end, one Backspace per byte is at least one per character.
      const auto* field = dynamic_cast<const engine::InputField*>(Input().focused());
      Input().PressKey(SDLK_END);
      for (size_t k = field ? field->text().size() : 0; k > 0; --k) Input().PressKey(SDLK_BACKSPACE);
      Input().TypeText(turn.text);
      Input().PressKey(SDLK_RETURN);
      continue;
    }
    if (turn.kind != Turn::Kind::PlayPiece) continue;
    SquareCtr* piece = NextPiece(GivenUp());
    if (!piece) continue;
    // The piece may be destroyed while the coroutine is suspended, so it is held by a weak handle
    // that is tested again after each wait that leads to its use.
    const engine::Ref<SquareCtr> held = piece;
    const Vec2 press = Flat(piece->FirstBlock->position());
    Input().PointerDown(kPointerId, press);
    co_await engine::NextFrame{};
    Vec2 drop;
    // Worked out a frame after the press, so that any shift the piece made on being lifted is part
    // of the offset.
    if (!held || !DropPoint(*held, press, drop)) {
      // Ends the gesture where it began; otherwise the pointer would stay down into the next turn.
      Input().PointerUp(kPointerId, press);
      continue;
    }
    // Each stretch of the way ends exactly on its point, so the way out surely passes the threshold.
    const std::vector<Vec2> path = DragPath(press, drop, Input().dragThreshold());
    // A straight path has one stretch of 24 frames, a detour two of 12. DragPath returns at least
    // two points, so the divisor is never zero.
    const int frames = kDragFrames / static_cast<int>(path.size() - 1);
    for (size_t k = 1; k < path.size(); ++k) {
      for (int frame = 1; frame <= frames; ++frame) {
        const float t =
            engine::Evaluate(engine::Ease::InOutSine, static_cast<float>(frame) / static_cast<float>(frames));
        Input().PointerMove(kPointerId, path[k - 1] + (path[k] - path[k - 1]) * t);
        co_await engine::NextFrame{};
      }
    }
    Input().PointerUp(kPointerId, drop);
    co_await engine::NextFrame{};  // the release is handled
    // A piece that vanished during the drag is not counted as a failure.
    if (held && !held->Matched) failedDrops_.push_back(held);
  }
}

}  // namespace game
