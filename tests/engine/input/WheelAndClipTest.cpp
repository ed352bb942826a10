// The mouse wheel goes to the nearest scroll handler up from the element under the mouse, from
// SDL's wheel events too; an element outside its clip area takes no pointer input there.
#include <SDL.h>

#include "engine/input/PointerHandlers.h"
#include "tests/engine/input/InputFixture.h"

namespace engine::testing {
namespace {

class WheelRecorder : public Component, public IScrollHandler {
 public:
  std::vector<PointerEventData> events;
  void OnScroll(PointerEventData& e) override { events.push_back(e); }
};

// Clips its subtree to its object's rectangle, like RectMask.
class Clip : public Component, public ClipArea {
 public:
  Rect clipRect() const override { return gameObject()->rect(); }
};

using WheelAndClip = InputFixture;

TEST_F(WheelAndClip, TheWheelGoesToTheNearestScrollHandlerUpFromTheElementUnderTheMouse) {
  GameObject* list = Box("list", {0, 0}, {400, 400});
  auto* wheel = list->AddComponent<WheelRecorder>();
  GameObject* row = Box("row", {0, 100}, {300, 80}, list);
  Record(row);  // takes taps, not the wheel
  Box("elsewhere", {0, 500}, {100, 100});

  input().Scroll({10, 100}, {0, -2});
  Frame();
  ASSERT_EQ(wheel->events.size(), 1u);
  EXPECT_EQ(wheel->events[0].scrollDelta, (Vec2{0, -2}));
  EXPECT_EQ(wheel->events[0].position, (Vec2{10, 100}));
  EXPECT_EQ(wheel->events[0].pointerId, kMousePointerId);
  EXPECT_EQ(wheel->events[0].pointerCurrentRaycast(), row);
  EXPECT_TRUE(journal.empty()) << "no press, no click";

  input().Scroll({0, 500}, {0, 1});   // over something without a scroll handler above it
  input().Scroll({0, -600}, {0, 1});  // over nothing
  Frame();
  EXPECT_EQ(wheel->events.size(), 1u);

  wheel->SetEnabled(false);
  input().Scroll({0, 0}, {0, 1});
  Frame();
  EXPECT_EQ(wheel->events.size(), 1u) << "a disabled handler gets nothing";
}

TEST_F(WheelAndClip, SdlWheelEventsArriveInNotchesAtTheMouseAndTouchWheelsAreIgnored) {
  auto* wheel = Box("list", {0, 0}, {750, 1334})->AddComponent<WheelRecorder>();
  // 375 x 667 window units show the canvas: 2 canvas units per window unit, y flipped.
  const auto toCanvas = [](Vec2 p) { return Vec2{(p.x - 187.5f) * 2, (333.5f - p.y) * 2}; };
  const auto event = [](Uint32 which, float dy, Uint32 direction) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.which = which;
    e.wheel.y = static_cast<Sint32>(dy);
    e.wheel.preciseY = dy;
    e.wheel.direction = direction;
    e.wheel.mouseX = 237;
    e.wheel.mouseY = 233;
    return e;
  };
  input().HandleSdlEvent(event(0, 1.5f, SDL_MOUSEWHEEL_NORMAL), toCanvas, {375, 667});
  input().HandleSdlEvent(event(0, 1, SDL_MOUSEWHEEL_FLIPPED), toCanvas, {375, 667});
  input().HandleSdlEvent(event(SDL_TOUCH_MOUSEID, 1, SDL_MOUSEWHEEL_NORMAL), toCanvas, {375, 667});
  Frame();
  ASSERT_EQ(wheel->events.size(), 2u);
  EXPECT_EQ(wheel->events[0].scrollDelta, (Vec2{0, 1.5f}));
  EXPECT_EQ(wheel->events[0].position, (Vec2{99, 201}));
  EXPECT_EQ(wheel->events[1].scrollDelta, (Vec2{0, -1})) << "natural scrolling turned back";
}

TEST_F(WheelAndClip, AnElementOutsideItsClipAreaCannotBeHitThere) {
  // view clips to y -100..100, inner to 50..250: together 50..100. The row covers 0..300.
  GameObject* view = Box("view", {0, 0}, {200, 200});
  view->AddComponent<Clip>();
  GameObject* inner = GameObject::Create("inner", view);
  inner->SetLocalPosition({0, 150, 0});
  inner->SetSize({200, 200});
  inner->AddComponent<Clip>();
  GameObject* row = Box("row", {0, 0}, {100, 300}, inner);

  EXPECT_EQ(input().Raycast({0, 75}), row) << "inside both areas";
  EXPECT_EQ(input().Raycast({0, 25}), view) << "outside inner: the view below shows through";
  EXPECT_EQ(input().Raycast({0, 120}), nullptr) << "outside view";

  view->GetComponent<Clip>()->SetEnabled(false);
  EXPECT_EQ(input().Raycast({0, 120}), row) << "only inner clips now";
}

}  // namespace
}  // namespace engine::testing
