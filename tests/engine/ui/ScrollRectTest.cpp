// ScrollRect: the content follows a drag, coasts after a flick, springs back from past either
// end, turns with the mouse wheel and stops at the ends; a tap on a button in it still clicks
// while a drag that starts on one scrolls instead.
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/input/InputFixture.h"

namespace engine {
namespace {

// A 400 x 300 viewport at (0, 100) over a 400 x 900 list: the content's y runs from -300 (its top
// at the viewport's top) to 300 (its bottom at the viewport's bottom).
constexpr Vec2 kViewAt{0, 100};
constexpr Vec2 kViewSize{400, 300};
constexpr float kTop = -300, kBottom = 300;

class ScrollRectTest : public testing::InputFixture {
 protected:
  ScrollRectTest() {
    GameObject* view = GameObject::Create("view");
    view->SetLocalPosition({kViewAt.x, kViewAt.y, 0});
    view->SetSize(kViewSize);
    view->AddComponent<Image>();
    view->AddComponent<RectMask>();
    content = GameObject::Create("content", view);
    content->SetSize({400, 900});
    content->SetLocalPosition({0, kTop, 0});
    scroll = view->AddComponent<ScrollRect>();
    scroll->content = content;
    // A button on the list's first row, in view at the start.
    GameObject* row = GameObject::Create("row", content);
    row->SetLocalPosition({0, 400, 0});
    row->SetSize({300, 80});
    row->AddComponent<Image>();
    row->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
    Frame();
  }
  float y() const { return content->localPosition().y; }
  Vec2 rowPoint() const {
    const Vec3 p = content->FindChild("row")->position();
    return {p.x, p.y};
  }
  // One move per frame, from `from` by `by` in `steps` moves; released `hold` frames after the last move.
  void Drag(Vec2 from, Vec2 by, int steps, int hold = 0) {
    input().PointerDown(0, from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
      input().PointerMove(0, from + by * (static_cast<float>(i) / static_cast<float>(steps)));
      Frame();
    }
    for (int i = 0; i < hold; ++i) Frame();
    input().PointerUp(0, from + by);
    Frame();
  }
  void Wheel(Vec2 at, float notches) {
    input().Scroll(at, {0, notches});
    Frame();
  }

  GameObject* content = nullptr;
  ScrollRect* scroll = nullptr;
  int clicks = 0;
};

TEST_F(ScrollRectTest, TheRangeKeepsTheContentsTopOrLeftEdgeAtTheStart) {
  struct Case {
    bool horizontal;
    Vec2 contentSize;
    float min, max;  // on the scrolling axis
  };
  for (const Case c : {Case{false, {400, 900}, -300, 300}, Case{false, {400, 200}, 50, 50},
                       Case{true, {1000, 300}, -300, 300}, Case{true, {100, 300}, -150, -150}}) {
    SCOPED_TRACE(c.contentSize.x);
    scroll->horizontal = c.horizontal;
    scroll->vertical = !c.horizontal;
    content->SetSize(c.contentSize);
    const ScrollRect::Range r = scroll->range();
    EXPECT_FLOAT_EQ(c.horizontal ? r.min.x : r.min.y, c.min);
    EXPECT_FLOAT_EQ(c.horizontal ? r.max.x : r.max.y, c.max);
  }
}

TEST_F(ScrollRectTest, TheContentFollowsADragAndStaysWhereASlowReleaseLeavesIt) {
  input().PointerDown(0, {0, 0});
  Frame();
  input().PointerMove(0, {30, 120});
  Frame();
  EXPECT_FLOAT_EQ(y(), kTop + 120) << "follows the pointer exactly inside the range";
  EXPECT_FLOAT_EQ(content->localPosition().x, 0) << "vertical only";
  input().PointerMove(0, {30, 200});
  Frame();
  EXPECT_FLOAT_EQ(y(), kTop + 200);
  for (int i = 0; i < 60; ++i) Frame();  // held still: the drag's speed dies away
  input().PointerUp(0, {30, 200});
  Frame();
  Run(2);
  EXPECT_NEAR(y(), kTop + 200, 1);
  EXPECT_EQ(scroll->velocity(), Vec2{});
}

TEST_F(ScrollRectTest, AFlickCoastsOnAndComesToRestInsideTheRange) {
  Drag({0, 0}, {0, 150}, 3);
  const float released = y();
  EXPECT_GT(scroll->velocity().y, 1000) << "about 150 units in 3 frames";
  Run(0.2);
  EXPECT_GT(y(), released + 50);
  Run(5);
  EXPECT_EQ(scroll->velocity(), Vec2{});
  EXPECT_GE(y(), kTop);
  EXPECT_LE(y(), kBottom + 0.01f);
}

TEST_F(ScrollRectTest, PastEitherEndTheDragGivesLessAndTheContentSpringsBack) {
  struct Case {
    const char* name;
    Vec2 from, by;
    float end;
  };
  for (const Case& c :
       {Case{"above the top", {0, 50}, {0, -200}, kTop}, Case{"below the bottom", {0, 0}, {0, 800}, kBottom}}) {
    SCOPED_TRACE(c.name);
    const float pointerPast = y() + c.by.y - c.end;  // how far past the end the pointer takes it
    input().PointerDown(0, c.from);
    Frame();
    input().PointerMove(0, c.from + c.by);
    Frame();
    const float past = y() - c.end;
    EXPECT_GT(past * pointerPast, 0) << "past the same end";
    EXPECT_LT(std::fabs(past), std::fabs(pointerPast) * 0.5f) << "rubber band";
    for (int i = 0; i < 60; ++i) Frame();
    input().PointerUp(0, c.from + c.by);
    Frame();
    Run(1);
    EXPECT_NEAR(y(), c.end, 0.01f);
  }
}

TEST_F(ScrollRectTest, TheWheelTurnsByStepsAndStopsAtTheEnds) {
  const Vec2 overList{0, 100};
  Wheel(overList, -1);
  EXPECT_FLOAT_EQ(y(), kTop + scroll->wheelStep) << "towards the bottom of the list";
  Wheel(overList, 1);
  EXPECT_FLOAT_EQ(y(), kTop);
  Wheel(overList, 1);
  EXPECT_FLOAT_EQ(y(), kTop) << "already at the top";
  Wheel(rowPoint(), -100);
  EXPECT_FLOAT_EQ(y(), kBottom) << "over a button of the list too, and no further than the end";
  Wheel({0, -300}, 2);
  EXPECT_FLOAT_EQ(y(), kBottom) << "outside the list: nothing";
}

TEST_F(ScrollRectTest, ATapOnARowClicksButADragStartingOnItScrolls) {
  const Vec2 row = rowPoint();
  input().PointerDown(0, row);
  input().PointerUp(0, row);
  Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(y(), kTop);

  Drag(row, {0, 100}, 5, 30);
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(y(), kTop + 90);
}

TEST_F(ScrollRectTest, RowsScrolledOutOfTheViewCannotBeHit) {
  Wheel({0, 100}, -3);  // the row, 400 above the content's centre, is now above the view's top
  EXPECT_GT(rowPoint().y - 40, kViewAt.y + kViewSize.y / 2);
  input().PointerDown(0, rowPoint());
  input().PointerUp(0, rowPoint());
  Frame();
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace engine
