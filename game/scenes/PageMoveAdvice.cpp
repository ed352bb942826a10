#if defined(__EMSCRIPTEN__)
// Tells the page's play test (tests/web) the move the autoplayer would make next, in the canvas's
// pixels, so that the test makes it with real pointer events on the canvas: the autoplayer's
// choice, not its hand.
#include <emscripten.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "game/core/AutoHand.h"
#include "game/core/SquareCtr.h"
#include "game/solo/AutoPlayer.h"

namespace game {
namespace {

engine::Vec2 ToPixels(engine::Vec3 canvasPoint) {
  const engine::ScreenState& screen = engine::Engine::Get().Service<engine::ScreenState>();
  const float scale = screen.canvasScale();
  return {static_cast<float>(screen.width()) / 2 + canvasPoint.x * scale,
          static_cast<float>(screen.height()) / 2 - canvasPoint.y * scale};
}

// The piece last advised, and where it was to be pressed: its drop point is asked for once the
// press has lifted it, as the autoplayer does.
engine::Ref<SquareCtr> advisedPiece;
engine::Vec2 advisedPress;

std::string Point(const char* kind, engine::Vec2 at) {
  char text[96];
  std::snprintf(text, sizeof text, R"({"kind":"%s","x":%.1f,"y":%.1f})", kind, at.x, at.y);
  return text;
}

std::string Move() {
  advisedPiece = nullptr;
  if (const engine::Button* button = AutoPlayer::ButtonToPress())
    return Point("tap", ToPixels(button->gameObject()->position()));
  SquareCtr* piece = AutoHand::NextPiece();
  if (!piece) return R"({"kind":"wait"})";
  const engine::Vec3 press = piece->FirstBlock->position();
  advisedPiece = piece;
  advisedPress = {press.x, press.y};
  return Point("drag", ToPixels(press));
}

const engine::GameObject* ShownDescendant(const engine::GameObject& root, std::string_view name) {
  for (const engine::GameObject* child : root.children()) {
    if (!child->activeInHierarchy()) continue;
    if (child->name() == name) return child;
    if (const engine::GameObject* found = ShownDescendant(*child, name)) return found;
  }
  return nullptr;
}

std::string Locate(std::string_view root, std::string_view name) {
  const engine::GameObject* top = engine::GameObject::Find(root);
  const engine::GameObject* found = top && top->activeInHierarchy() ? ShownDescendant(*top, name) : nullptr;
  if (!found) return R"({"kind":"none"})";
  return Point("object", ToPixels(found->position()));
}

std::string Drop() {
  engine::Vec2 drop;
  if (!advisedPiece || !AutoHand::DropPoint(*advisedPiece, advisedPress, drop)) return R"({"kind":"wait"})";
  return Point("drop", ToPixels({drop.x, drop.y, 0}));
}

}  // namespace
}  // namespace game

// {"kind":"tap"|"drag"|"wait","x":…,"y":…}: a drag's x and y are where to press.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quilvane_next_move() {
  static std::string move;
  move = game::Move();
  return move.c_str();
}

// {"kind":"drop","x":…,"y":…}: where to release the piece of the last drag, asked once it is held.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quilvane_drop_point() {
  static std::string drop;
  drop = game::Drop();
  return drop.c_str();
}

// {"kind":"object","x":…,"y":…}: the centre of the first shown object named `name` under `root`,
// for a test's taps on what the autoplayer does not press; {"kind":"none"} when none is shown.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quilvane_locate(const char* root, const char* name) {
  static std::string place;
  place = game::Locate(root, name);
  return place.c_str();
}
#endif
