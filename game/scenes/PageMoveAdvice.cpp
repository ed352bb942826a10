#if defined(__EMSCRIPTEN__)
// Tells the page's play test (tests/web) the move the autoplayer would make next, in the canvas's
// pixels, so that the test makes it with real pointer events on the canvas: the autoplayer's
// choice, not its hand.
#include <emscripten.h>

#include <cstdio>
#include <string>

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
  if (const engine::Button* button = AutoPlayer::ButtonToPress()) return Point("tap", ToPixels(button->gameObject()->position()));
  SquareCtr* piece = AutoHand::NextPiece();
  if (!piece) return R"({"kind":"wait"})";
  const engine::Vec3 press = piece->FirstBlock->position();
  advisedPiece = piece;
  advisedPress = {press.x, press.y};
  return Point("drag", ToPixels(press));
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
#endif
