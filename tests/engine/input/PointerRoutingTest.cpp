// Which object a press, a release, a click and a drag reach.
#include <functional>

#include "tests/engine/input/InputFixture.h"

namespace engine::testing {
namespace {

using PointerRouting = InputFixture;

TEST_F(PointerRouting, TopmostElementGetsThePress) {
  GameObject* back = Box("back", {0, 0}, {300, 300});
  // Spans x 0 to 100, so the tap at 50 hits it and the one at -120 does not.
  GameObject* front = Box("front", {50, 0}, {100, 100});        // later sibling: drawn on top
  // Its position is local to front: 50 - 40 puts its centre at x 10, so it spans -5 to 25. The tap
  // at 10 lies inside all three boxes, and the one at 50 misses the badge.
  GameObject* badge = Box("badge", {-40, 0}, {30, 30}, front);  // child of front: on top of it
  Record(back);
  Record(front);
  Record(badge);

  Tap({50, 0});
  Tap({10, 0});
  Tap({-120, 0});  // only the back is there
  // Each tap is answered by one object. The badge's parent also has handlers, yet it hears nothing
  // of a press that the badge took.
  EXPECT_EQ(journal, (std::vector<std::string>{"front:Down", "front:Up", "front:Click", "badge:Down", "badge:Up",
                                               "badge:Click", "back:Down", "back:Up", "back:Click"}));
}

// The search for what was hit ends at the topmost target, and only then are handlers looked for,
// upwards through its parents. The panel has none on that path, so the press is lost instead of
// falling through to the button.
TEST_F(PointerRouting, WhatTakesInputWithoutHandlersBlocksWhatIsBelow) {
  GameObject* button = Box("button", {0, 0}, {100, 100});
  Record(button);
  GameObject* panel = Box("panel", {0, 0}, {200, 200});  // on top, no handler
  Tap({0, 0});
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(input().Raycast({0, 0}) == panel);

  // With the target flag off, the hit search skips the panel and goes on to the button below.
  panel->GetComponent<HitBox>()->target = false;  // a decoration the pointer passes through
  Tap({0, 0});
  EXPECT_EQ(journal, (std::vector<std::string>{"button:Down", "button:Up", "button:Click"}));
}

TEST_F(PointerRouting, GroupThatDoesNotBlockRaycastsLetsThePressThrough) {
  GameObject* below = Box("below", {0, 0}, {100, 100});
  Record(below);
  GameObject* overlay = Box("overlay", {0, 0}, {200, 200});
  Record(overlay);
  // The group sits on overlay itself but governs the subtree, so overlayChild is passed over
  // together with its parent.
  auto* group = overlay->AddComponent<RaycastGroup>();
  Box("overlayChild", {0, 0}, {50, 50}, overlay);

  // This tap lands on overlayChild, drawn over its parent, and climbs to overlay's recorder
  // because the child has no handler of its own.
  Tap({0, 0});
  group->blocks = false;
  Tap({0, 0});
  EXPECT_EQ(journal, (std::vector<std::string>{"overlay:Down", "overlay:Up", "overlay:Click", "below:Down", "below:Up",
                                               "below:Click"}));
}

TEST_F(PointerRouting, HandlerIsTheNearestLiveOneUpTheParents) {
  GameObject* card = Box("card", {0, 0}, {200, 200});
  Record(card);
  GameObject* icon = Box("icon", {0, 0}, {50, 50}, card);
  Recorder* iconRecorder = Record(icon);
  // Only the recorder is switched off. The icon's HitBox still catches the tap, so the search for
  // a handler starts at the icon and moves on to its parent.
  iconRecorder->SetEnabled(false);  // disabled: the card answers for its icon

  Tap({0, 0});
  EXPECT_EQ(journal, (std::vector<std::string>{"card:Down", "card:Up", "card:Click"}));
}

TEST_F(PointerRouting, InactiveObjectsGetNothing) {
  GameObject* below = Box("below", {0, 0}, {100, 100});
  Record(below);
  GameObject* popup = Box("popup", {0, 0}, {100, 100});
  Record(popup);
  // The popup was created last and would be on top, so only its being inactive lets the tap reach
  // the object below.
  popup->SetActive(false);
  Tap({0, 0});
  EXPECT_EQ(journal, (std::vector<std::string>{"below:Down", "below:Up", "below:Click"}));

  // Hidden in the middle of a press: neither the up nor the click reaches it.
  journal.clear();
  below->SetActive(false);
  popup->SetActive(true);
  input().PointerDown(0, {0, 0});
  // The press must be routed before the popup is hidden. Without this frame it would still be
  // queued, and would find the popup already inactive.
  Frame();
  popup->SetActive(false);
  input().PointerUp(0, {0, 0});
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"popup:Down"}));
}

TEST_F(PointerRouting, ClickOnlyWhenReleasedOverThePressedObject) {
  GameObject* a = Box("a", {-100, 0}, {100, 100});
  // A TapRecorder has no drag handlers. With a Recorder here, the 200-unit moves below would begin
  // a drag and leave no click to test.
  a->AddComponent<TapRecorder>(&journal, "a");
  GameObject* b = Box("b", {100, 0}, {100, 100});
  b->AddComponent<TapRecorder>(&journal, "b");

  input().PointerDown(0, {-100, 0});
  input().PointerMove(0, {100, 0});
  input().PointerUp(0, {100, 0});  // released over b: the up still goes to a
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"a:Down", "a:Up"}));

  // Wandering off and back without any drag handler around is still a click.
  journal.clear();
  input().PointerDown(0, {-100, 0});
  input().PointerMove(0, {100, 0});
  input().PointerMove(0, {-90, 10});
  input().PointerUp(0, {-90, 10});
  Frame();
  // Only the release position counts for the click: the pointer was over b for a while, but (-90,
  // 10) is back inside a.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:Down", "a:Up", "a:Click"}));

  // Released over empty space.
  journal.clear();
  input().PointerDown(0, {-100, 0});
  // A release that hits nothing still sends the up to the object that was pressed.
  input().PointerUp(0, {0, 400});
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"a:Down", "a:Up"}));
}

TEST_F(PointerRouting, DragBeginsAfterTheThresholdAndStaysWithThePressedObject) {
  GameObject* piece = Box("piece", {0, 0}, {100, 100});
  Recorder* recorder = Record(piece);
  GameObject* other = Box("other", {300, 0}, {100, 100});
  Record(other);

  input().PointerDown(0, {0, 0});
  input().PointerMove(0, {6, 0});
  // Distance is measured from the press, not from the previous move: this point is 9 units from
  // the press but about 10.8 from (6, 0), so measuring between moves would begin a drag here.
  input().PointerMove(0, {0, -9});  // still within 10 units of the press
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"piece:Down"}));

  // At 11 units the threshold is passed, and this one move gives both the BeginDrag and the first
  // Drag.
  input().PointerMove(0, {11, 0});
  input().PointerMove(0, {300, 0});  // over the other object: the drag stays with the piece
  Frame();
  input().PointerUp(0, {300, 0});
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"piece:Down", "piece:BeginDrag", "piece:Drag", "piece:Drag", "piece:Up",
                                               "piece:EndDrag"}));  // no click after a drag
  // The first drag reports the position that crossed the threshold, not the point of the press.
  EXPECT_EQ(recorder->dragPositions, (std::vector<Vec2>{Vec2{11, 0}, Vec2{300, 0}}));
}

// Hit like a HitBox, counting the hit tests the pointer routing makes.
class CountingHitBox : public HitBox {
 public:
  // Mutable because HitTest is const. Misses are counted too, since the count goes up before the
  // rectangle is checked.
  mutable int hitTests = 0;
  bool HitTest(Vec2 localPoint) const override {
    ++hitTests;
    return HitBox::HitTest(localPoint);
  }
};

TEST_F(PointerRouting, ADragMoveFindsTheElementUnderThePointerOnlyWhenAHandlerAsks) {
  GameObject* piece = Box("piece", {0, 0}, {100, 100});
  Recorder* recorder = Record(piece);
  GameObject* target = GameObject::Create("target");
  target->SetLocalPosition({300, 0, 0});
  target->SetSize({100, 100});
  // Built without Box, which would add a plain HitBox that counts nothing.
  const auto* counter = target->AddComponent<CountingHitBox>();
  input().PointerDown(0, {0, 0});
  Frame();
  // The press runs its own search, which may test the target as well, so later counts are compared
  // with this value and not with zero.
  const int afterPress = counter->hitTests;
  input().PointerMove(0, {300, 0});
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"piece:Down", "piece:BeginDrag", "piece:Drag"}));
  EXPECT_EQ(counter->hitTests, afterPress) << "a move nobody asks about searches nothing";

  std::vector<GameObject*> hits;
  recorder->onDrag = [&hits](PointerEventData& e) {
    hits.push_back(e.pointerCurrentRaycast());
    hits.push_back(e.pointerCurrentRaycast());  // asked again in the same move: no second search
  };
  input().PointerMove(0, {310, 0});
  input().PointerMove(0, {-250, 0});  // over empty space
  input().PointerMove(0, {5, 0});     // back over the piece itself
  Frame();
  // Two entries per move. The target spans x 250 to 350, so 310 is over it, -250 is over nothing,
  // and 5 is inside the piece, which can be found even while it is being dragged.
  EXPECT_EQ(hits, (std::vector<GameObject*>{target, target, nullptr, nullptr, piece, piece}));
  // Three moves asked twice each, yet the count grows by 3 and not 6. An empty result is
  // remembered for the move as well: the two nullptr answers cost one search.
  EXPECT_EQ(counter->hitTests, afterPress + 3) << "one search per move that asked";
}

// The press and the drag are resolved separately, so one gesture can have two receivers: cap gets
// the down and up, while piece gets the drag events without having seen a down.
TEST_F(PointerRouting, DragGoesToTheNearestDragHandlerUpFromThePressedChild) {
  GameObject* piece = Box("piece", {0, 0}, {100, 100});
  Record(piece);  // drags
  GameObject* cap = Box("cap", {0, 0}, {40, 40}, piece);
  cap->AddComponent<TapRecorder>(&journal, "cap");  // presses only

  input().PointerDown(0, {0, 0});
  input().PointerMove(0, {50, 0});
  input().PointerUp(0, {50, 0});
  Frame();
  EXPECT_EQ(journal,
            (std::vector<std::string>{"cap:Down", "piece:BeginDrag", "piece:Drag", "cap:Up", "piece:EndDrag"}));
}

TEST_F(PointerRouting, BeginDragHandlerCanRefuseTheDrag) {
  GameObject* piece = Box("piece", {0, 0}, {100, 100});
  // Clearing pointerDrag inside OnBeginDrag refuses the drag: no Drag or EndDrag follows, even for
  // the move that began it.
  Record(piece)->onBeginDrag = [](PointerEventData& e) { e.pointerDrag = nullptr; };
  input().PointerDown(0, {0, 0});
  input().PointerMove(0, {50, 0});
  // Still past the threshold, but a refused drag is not offered again within the same press.
  input().PointerMove(0, {60, 0});
  // Released over the piece, where an ordinary press would end in a click. The refused drag has
  // already used up the click.
  input().PointerUp(0, {0, 0});
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"piece:Down", "piece:BeginDrag", "piece:Up"}));
}

TEST_F(PointerRouting, PointersAreTrackedSeparately) {
  GameObject* left = Box("left", {-200, 0}, {100, 100});
  Record(left);
  GameObject* right = Box("right", {200, 0}, {100, 100});
  Record(right);

  input().PointerDown(1, {-200, 0});
  input().PointerDown(2, {200, 0});
  // Fifty units from its own press, so pointer 1 begins a drag. Pointer 2 has not moved and still
  // ends in a click.
  input().PointerMove(1, {-150, 0});
  Frame();
  EXPECT_EQ(input().pointerCount(), 2);
  input().PointerUp(2, {200, 0});
  input().PointerMove(1, {-100, 0});
  input().PointerUp(1, {-100, 0});
  Frame();
  EXPECT_EQ(input().pointerCount(), 0);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"left:Down#1", "right:Down#2", "left:BeginDrag#1", "left:Drag#1", "right:Up#2",
                                      "right:Click#2", "left:Drag#1", "left:Up#1", "left:EndDrag#1"}));
}

TEST_F(PointerRouting, HitTestUsesTheObjectsOwnCoordinates) {
  GameObject* parent = GameObject::Create("parent");
  parent->SetLocalPosition({100, 100, 0});
  // The child inherits the scale, so a hit test has to undo the parent's offset and scale as well
  // as the diamond's own rotation.
  parent->SetLocalScale(2);
  GameObject* diamond = Box("diamond", {0, 0}, {100, 100}, parent);  // 200 x 200 on the canvas
  diamond->SetLocalRotation(45);
  Record(diamond);

  // The rotated square reaches about 141 units from its centre along the axes, 100 along the diagonals.
  EXPECT_TRUE(input().Raycast({100 + 130, 100}) == diamond);
  // (90, 90) from the centre is about 127 units out along the diagonal, beyond the edge at 100,
  // although an unrotated 200 x 200 square would contain it. The next point, (60, 60), is about 85
  // out and hits.
  EXPECT_TRUE(input().Raycast({100 + 90, 100 + 90}) == nullptr);
  EXPECT_TRUE(input().Raycast({100 + 60, 100 + 60}) == diamond);
}

TEST_F(PointerRouting, ObjectScaledToNothingCatchesNoPress) {
  GameObject* below = Box("below", {0, 0}, {100, 100});
  Record(below);
  GameObject* popping = Box("popping", {300, 300}, {100, 100});
  // A zero scale has no inverse, so a canvas point cannot be mapped into the object. If such a
  // mapping gave the local origin, this box would catch presses anywhere, even at (0, 0), far from
  // its place at (300, 300).
  popping->SetLocalScale(0);  // a pop-in tween's first frame
  Record(popping);
  Tap({0, 0});
  EXPECT_EQ(journal, (std::vector<std::string>{"below:Down", "below:Up", "below:Click"}));
}

TEST_F(PointerRouting, DestroyedPressedObjectDropsTheRestOfTheGesture) {
  GameObject* piece = Box("piece", {0, 0}, {100, 100});
  Record(piece);
  GameObject* below = Box("below", {0, 0}, {300, 300});
  // Created later, it would otherwise be drawn over the piece and take the press itself.
  below->SetAsFirstSibling();
  Record(below);

  input().PointerDown(0, {0, 0});
  input().PointerMove(0, {30, 0});
  Frame();
  GameObject::Destroy(piece);
  // Destroy only queues the object; the end of this frame removes it, so the next events are
  // routed with the piece gone.
  Frame();
  input().PointerMove(0, {60, 0});
  // The release lands on below, which hears nothing: a gesture is not handed to another object
  // when its own is destroyed. It does end the tracking of the pointer.
  input().PointerUp(0, {0, 0});
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"piece:Down", "piece:BeginDrag", "piece:Drag"}));
  EXPECT_EQ(input().pointerCount(), 0);
}

TEST_F(PointerRouting, HandlersMayRebuildTheSceneDuringRouting) {
  GameObject* a = Box("a", {0, 0}, {100, 100});
  GameObject* b = Box("b", {0, 0}, {100, 100});
  GameObject* home = GameObject::Create("home");
  auto* bRecorder = Record(b);
  Record(a);
  // On its press, b moves under another root, destroys a and adds a new handler to itself.
  int downs = 0;
  bRecorder->onDown = [&](PointerEventData&) {
    // The second press calls this again, and without the guard it would add another b2.
    if (downs++ > 0) return;
    b->SetParent(home);
    GameObject::Destroy(a);
    // Added while the down is being delivered, b2 misses that event but receives the up of the
    // same gesture.
    b->AddComponent<TapRecorder>(&journal, "b2");
  };
  input().PointerDown(0, {0, 0});
  input().PointerMove(0, {40, 0});
  input().PointerUp(0, {0, 0});
  // Queued for the same dispatch as the first press, so it is routed right after the scene was
  // changed, and now both recorders on b hear the down.
  input().PointerDown(0, {0, 0});
  input().PointerUp(0, {0, 0});
  Frame();
  Frame();
  // The first gesture moved 40 units and ends as a drag, without a click; the second did not move
  // and clicks on both recorders.
  EXPECT_EQ(journal, (std::vector<std::string>{"b:Down", "b:BeginDrag", "b:Drag", "b:Up", "b2:Up", "b:EndDrag",  //
                                               "b:Down", "b2:Down", "b:Up", "b2:Up", "b:Click", "b2:Click"}));
}

TEST_F(PointerRouting, CancelEndsGesturesWithoutAClick) {
  GameObject* piece = Box("piece", {0, 0}, {100, 100});
  Record(piece);
  GameObject* button = Box("button", {300, 0}, {100, 100});
  Record(button);
  input().PointerDown(1, {0, 0});
  input().PointerMove(1, {40, 0});
  input().PointerDown(2, {300, 0});
  Frame();
  // Pointer 1 is in a drag and gets an up and an end of drag; pointer 2 is only pressed and gets
  // just the up.
  input().Cancel();
  input().PointerUp(1, {40, 0});
  // Over the pressed button, this would have been a click, but the gesture is already gone and the
  // late release is ignored.
  input().PointerUp(2, {300, 0});
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"piece:Down#1", "piece:BeginDrag#1", "piece:Drag#1", "button:Down#2",
                                               "piece:Up#1", "piece:EndDrag#1", "button:Up#2"}));
  EXPECT_EQ(input().pointerCount(), 0);
}

TEST_F(PointerRouting, CancelFromAHandlerStopsTheGesture) {
  GameObject* piece = Box("piece", {0, 0}, {100, 100});
  // The cancel comes from inside the delivery of BeginDrag. The drag has begun, so it is closed
  // with an up and an end, and the Drag that the same move would have given is left out.
  Record(piece)->onBeginDrag = [this](PointerEventData&) { input().Cancel(); };
  input().PointerDown(0, {0, 0});
  input().PointerMove(0, {40, 0});
  input().PointerMove(0, {80, 0});  // dropped with the cancel
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"piece:Down", "piece:BeginDrag", "piece:Up", "piece:EndDrag"}));
}

TEST_F(PointerRouting, PressWithoutReleaseIsFinishedByTheNextPress) {
  GameObject* a = Box("a", {-100, 0}, {100, 100});
  Record(a);
  GameObject* b = Box("b", {100, 0}, {100, 100});
  Record(b);
  input().PointerDown(0, {-100, 0});
  input().PointerDown(0, {100, 0});  // the release of the first press was lost
  input().PointerUp(0, {100, 0});
  Frame();
  // a gets its up before b gets its down, so an object is not left pressed. It gets no click, as
  // no release over it was seen.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:Down", "a:Up", "b:Down", "b:Up", "b:Click"}));
}

// Runs an action for every key: a key handler that drives the keyboard's pointer.
class KeyAction : public Component, public IKeyHandler {
 public:
  // Must be set before a key arrives: calling an empty std::function throws.
  std::function<void(const KeyPress&)> action;
  void OnKeyDown(const KeyPress& p) override { action(p); }
};

TEST_F(PointerRouting, TheKeyboardPointerDragsFromItsFirstMoveAndItsEventsComeBeforeLaterOnes) {
  Record(Box("piece", {0, 0}, {100, 100}));
  Record(Box("other", {300, 0}, {100, 100}));
  auto* keys = GameObject::Create("keys")->AddComponent<KeyAction>();
  keys->action = [this](const KeyPress& p) {
    if (p.key == SDLK_RETURN) {
      // The Now calls route their event at once, inside the key handler, instead of adding it to
      // the queue that is being worked through.
      input().PointerDownNow(kKeyboardPointerId, {0, 0});
      input().PointerMoveNow(kKeyboardPointerId, {0, 0});  // no distance at all: a drag all the same
    } else {
      input().PointerUpNow(kKeyboardPointerId, {2, 0});
    }
  };
  input().SetKeyHandler(keys);
  input().PressKey(SDLK_RETURN);
  input().PointerDown(0, {300, 0});  // queued after the key: handled after what the key did
  input().PressKey(SDLK_ESCAPE);
  Frame();
  // other:Down stands between the two keys' events, which shows that each key's pointer events are
  // finished before the next queued input. The entries carry no number because Note adds one only
  // for ids above 0.
  EXPECT_EQ(journal, (std::vector<std::string>{"piece:Down", "piece:BeginDrag", "piece:Drag", "other:Down", "piece:Up",
                                               "piece:EndDrag"}));
  // A finger's drag still waits for the threshold.
  journal.clear();
  // Pointer 0 is still down from its press at (300, 0), and 5 units is short of the threshold.
  input().PointerMove(0, {305, 0});
  Frame();
  EXPECT_TRUE(journal.empty());
}

TEST_F(PointerRouting, EventsWaitForDispatch) {
  GameObject* a = Box("a", {0, 0}, {100, 100});
  Record(a);
  input().PointerDown(0, {0, 0});
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(input().pointerCount(), 0);
  // Dispatch is called directly rather than through Frame, to show that it alone delivers the
  // queue. Until then even the pointer count stays at 0.
  input().Dispatch();
  EXPECT_EQ(journal, (std::vector<std::string>{"a:Down"}));
  EXPECT_EQ(input().pointerCount(), 1);
}

TEST_F(PointerRouting, PointerOverObject) {
  Box("panel", {0, 0}, {100, 100});
  // No press is needed: a move is enough for the mouse to be tracked over an object, and the panel
  // needs no handler to count.
  input().PointerMove(kMousePointerId, {10, 10});
  Frame();
  EXPECT_TRUE(input().IsPointerOverObject());
  EXPECT_TRUE(input().IsPointerOverObject(kMousePointerId));
  input().PointerMove(kMousePointerId, {200, 10});
  input().PointerDown(3, {0, 0});
  Frame();
  EXPECT_FALSE(input().IsPointerOverObject(kMousePointerId));
  // Without an id the question covers all tracked pointers, so the finger on the panel answers for
  // the mouse that left it.
  EXPECT_TRUE(input().IsPointerOverObject());  // the finger is
  input().PointerUp(3, {0, 0});
  Frame();
  EXPECT_FALSE(input().IsPointerOverObject());  // a lifted finger is forgotten
}

}  // namespace
}  // namespace engine::testing
