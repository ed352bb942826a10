// The focus navigator: which things the keys can reach (only what a press would reach now), the
// reading and arrow orders, Enter through the pointer's path, shortcuts on the top-most carrier,
// a piece lifted, stepped, dropped and put back through its own drag handlers, and the ring.
#include <algorithm>
#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/IKeyDragTarget.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyShortcut.h"
#include "tests/engine/input/InputFixture.h"

namespace engine {
namespace {

// A piece that steps 100 units a key and remembers where the pointer took it.
class FakePiece : public testing::Recorder, public IKeyDragTarget {
 public:
  using Recorder::Recorder;
  // A piece at rest has inSlot set and held clear. Pressing it swaps the two, and the end of the
  // drag clears held, setting inSlot again only for a release far below.
  bool held = false;
  bool inSlot = true;
  Vec2 slot;
  void OnPointerDown(PointerEventData& e) override {
    Recorder::OnPointerDown(e);
    // Copies inSlot before the next line clears it. In the other order held would always be false
    // and the navigator would see no lifted piece.
    held = inSlot;
    inSlot = false;
  }
  void OnDrag(PointerEventData& e) override {
    Recorder::OnDrag(e);
    gameObject()->SetPosition({e.position.x, e.position.y, 0});
  }
  void OnEndDrag(PointerEventData& e) override {
    Recorder::OnEndDrag(e);
    held = false;
    // PutBackPointer answers y = -2000, which passes this limit, while the few steps of 100 taken
    // in these tests stay well above it.
    if (e.position.y < -1000) inSlot = true;  // released far below: back to its slot
  }
  bool CanLiftByKeys() const override { return inSlot; }
  Vec2 LiftPoint() const override { return {gameObject()->position().x, gameObject()->position().y}; }
  bool IsLiftedByKeys() const override { return held; }
  // A step of (0, 0) asks where a piece just lifted should settle: from (0, -400) to (0, -350). An
  // arrow then moves the pointer 100 units along its axis.
  std::optional<Vec2> StepPointer(Vec2 pointer, int dx, int dy) const override {
    if (dx == 0 && dy == 0) return Vec2{pointer.x, pointer.y + 50};  // settles half a step up
    return Vec2{pointer.x + 100.f * static_cast<float>(dx), pointer.y + 100.f * static_cast<float>(dy)};
  }
  Vec2 PutBackPointer(Vec2 pointer) const override { return {pointer.x, -2000}; }
};

// Builds a navigator on its own object and helpers that press keys a frame at a time. Clicks go to
// the shared journal by button name, so a test can check both which button was pressed and in what
// order.
class FocusNavigatorTest : public testing::InputFixture {
 protected:
  FocusNavigatorTest() {
    GameObject* root = GameObject::Create("keys");
    navigator = root->AddComponent<FocusNavigator>();
  }
  Button* MakeButton(const std::string& name, Vec2 at, GameObject* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent);
    o->SetLocalPosition({at.x, at.y, 0});
    o->SetSize({100, 60});
    o->AddComponent<Image>();
    auto* button = o->AddComponent<Button>();
    // The name is captured by value because the listener outlives this call.
    button->onClick.AddListener([this, name] { journal.push_back(name + ":click"); });
    return button;
  }
  // A full-screen cover that takes every press, as a panel's dim backdrop does.
  GameObject* Cover() {
    GameObject* panel = GameObject::Create("panel");
    panel->SetSize({2000, 2000});
    panel->AddComponent<Image>();
    return panel;
  }
  void Key(SDL_Keycode key, uint16_t mods = KMOD_NONE) {
    input().PressKey(key, mods);
    Frame();
  }
  std::vector<std::string> Reachable() {
    std::vector<std::string> names;
    for (GameObject* o : navigator->Reachable()) names.push_back(o->name());
    return names;
  }
  std::string Focused() { return navigator->focused() ? navigator->focused()->name() : ""; }

  FocusNavigator* navigator = nullptr;
};

TEST_F(FocusNavigatorTest, ReachesOnlyWhatAPressWouldReachInReadingOrder) {
  MakeButton("right", {200, 0});
  MakeButton("left", {-200, 10});  // a little higher, but on the same row
  MakeButton("top", {0, 300});
  MakeButton("off", {0, -300})->SetInteractable(false);
  GameObject* group = GameObject::Create("group");
  // The button in this group is interactable itself; the group above it is what rules it out.
  group->AddComponent<CanvasGroup>()->SetInteractable(false);
  MakeButton("grouped", {0, -500}, group);
  Frame();
  EXPECT_EQ(Reachable(), (std::vector<std::string>{"top", "left", "right"}));

  // A panel over everything: only its own buttons.
  GameObject* panel = Cover();
  // A child of the cover is in front of it and stays reachable, whereas the earlier buttons lie
  // behind its 2000 x 2000 area. The cover's own image takes presses but is not listed as
  // something to focus.
  MakeButton("close", {100, 100}, panel);
  Frame();
  EXPECT_EQ(Reachable(), (std::vector<std::string>{"close"}));
}

TEST_F(FocusNavigatorTest, TabAndArrowsMoveTheRingAndEnterClicksThroughThePointer) {
  MakeButton("a", {-200, 0});
  MakeButton("b", {0, 0});
  MakeButton("c", {200, 0});
  MakeButton("below", {180, -200});
  Frame();
  EXPECT_FALSE(navigator->ringShown());
  Key(SDLK_RETURN);
  EXPECT_TRUE(journal.empty()) << "the first key only shows where the focus is";
  EXPECT_TRUE(navigator->ringShown());
  EXPECT_EQ(Focused(), "a");
  Key(SDLK_TAB);
  EXPECT_EQ(Focused(), "b");
  Key(SDLK_DOWN);
  EXPECT_EQ(Focused(), "below");
  Key(SDLK_DOWN);
  EXPECT_EQ(Focused(), "below") << "nothing further down";
  // From (180, -200) both b and c lie above. c is 20 units to the side and b 180, so the ring goes
  // to c and not back to where it came from.
  Key(SDLK_UP);
  EXPECT_EQ(Focused(), "c");
  Key(SDLK_TAB, KMOD_LSHIFT);
  EXPECT_EQ(Focused(), "b");
  Key(SDLK_SPACE);
  Key(SDLK_KP_ENTER);
  EXPECT_EQ(journal, (testing::Journal{"b:click", "b:click"}));
  Key(SDLK_RETURN, KMOD_LALT);
  EXPECT_EQ(journal.size(), 2u) << "Alt+Enter belongs to the window";
  // The last argument marks the press as a repeat from a held key: Enter ignores repeats, Tab
  // accepts them.
  input().PressKey(SDLK_RETURN, KMOD_NONE, true);
  Frame();
  EXPECT_EQ(journal.size(), 2u) << "a held Enter presses once";
  input().PressKey(SDLK_TAB, KMOD_NONE, true);
  Frame();
  EXPECT_EQ(Focused(), "c") << "a held Tab walks on";
  // Puts the focus back on b, at the origin, which the ring's expected position below relies on.
  Key(SDLK_TAB, KMOD_LSHIFT);

  // The ring sits around the focused button and goes when a pointer is pressed.
  GameObject* ring = navigator->gameObject()->FindChild("FocusRing");
  ASSERT_TRUE(ring);
  EXPECT_TRUE(ring->activeSelf());
  EXPECT_EQ(ring->position(), (Vec3{0, 0, 0})) << "around b";
  EXPECT_EQ(ring->size(), (Vec2{100, 60}));
  // Nothing lies under this point, so the press alone hides the ring, without any button being
  // hit.
  input().PointerDown(0, {0, -600});
  Frame();
  EXPECT_FALSE(navigator->ringShown());
  input().PointerUp(0, {0, -600});
  Frame();

  // A mouse click whose press and release come in one frame hides it too.
  Key(SDLK_TAB);
  EXPECT_TRUE(navigator->ringShown());
  // With both events before the frame, the pointer is already up when the frame runs. Looking only
  // at whether it is down now would miss the click.
  input().PointerDown(kMousePointerId, {0, -600});
  input().PointerUp(kMousePointerId, {0, -600});
  Frame();
  EXPECT_FALSE(navigator->ringShown());
  Key(SDLK_TAB);
  EXPECT_TRUE(navigator->ringShown()) << "the next key shows it again";
}

TEST_F(FocusNavigatorTest, AnArrowReachesOnlyWhatLiesRoughlyThatWay) {
  MakeButton("here", {0, 0});
  // 100 to the right but 400 down: Right must leave the focus alone, and Down must take it.
  MakeButton("low", {100, -400});
  Frame();
  Key(SDLK_TAB);
  ASSERT_EQ(Focused(), "here");
  Key(SDLK_RIGHT);
  EXPECT_EQ(Focused(), "here") << "mostly below is not to the right";
  Key(SDLK_DOWN);
  EXPECT_EQ(Focused(), "low");
}

TEST_F(FocusNavigatorTest, AFocusedButtonThatGetsCoveredGivesTheFocusToTheNearestUncoveredOne) {
  MakeButton("settings", {300, 500});
  Frame();
  Key(SDLK_TAB);
  ASSERT_EQ(Focused(), "settings");
  GameObject* panel = Cover();
  MakeButton("ok", {0, -200}, panel);
  MakeButton("close", {250, 300}, panel);
  Frame();
  // No key is pressed here; the frame itself moves the focus. From (300, 500), close is about 206
  // units away and ok about 762.
  EXPECT_EQ(Focused(), "close");
}

TEST_F(FocusNavigatorTest, AShortcutPressesTheTopMostUncoveredButtonCarryingIt) {
  Button* back = MakeButton("back", {-300, 500});
  back->gameObject()->AddComponent<KeyShortcut>()->key = SDLK_ESCAPE;
  auto* undo = MakeButton("undo", {0, -500})->gameObject()->AddComponent<KeyShortcut>();
  undo->key = SDLK_z;
  undo->command = true;
  int music = 0;
  navigator->AddShortcut(SDLK_m, false, [&music] { ++music; });
  Frame();
  Key(SDLK_z);
  // The plain z before this does nothing, since the shortcut asks for the command key. The right
  // Ctrl serves as one, and the extra Shift does not get in the way.
  Key(SDLK_z, KMOD_RCTRL | KMOD_LSHIFT);
  Key(SDLK_ESCAPE);
  Key(SDLK_m, KMOD_CAPS);
  // The action was bound without the command key, so Ctrl+M must not run it, although Caps Lock in
  // the line before did no harm. That leaves the count at 1.
  Key(SDLK_m, KMOD_LCTRL);
  EXPECT_EQ(journal, (testing::Journal{"undo:click", "back:click"}));
  EXPECT_EQ(music, 1);

  // A panel covers the back button: its own close button takes Escape, and the covered undo nothing.
  journal.clear();
  GameObject* panel = Cover();
  // Now two buttons carry Escape, and the one a press could reach wins. Undo has no such rival, so
  // its key finds nothing.
  MakeButton("close", {200, 200}, panel)->gameObject()->AddComponent<KeyShortcut>()->key = SDLK_ESCAPE;
  Frame();
  Key(SDLK_ESCAPE);
  Key(SDLK_z, KMOD_LCTRL);
  EXPECT_EQ(journal, (testing::Journal{"close:click"}));
}

TEST_F(FocusNavigatorTest, APieceIsLiftedSteppedAndDroppedThroughItsOwnDragHandlers) {
  GameObject* object = Box("piece", {0, -400}, {80, 80});
  auto* piece = object->AddComponent<FakePiece>(&journal, "piece");
  auto* undo = MakeButton("undo", {0, 400})->gameObject()->AddComponent<KeyShortcut>();
  undo->key = SDLK_z;
  undo->command = true;
  int music = 0;
  navigator->AddShortcut(SDLK_m, false, [&music] { ++music; });
  Frame();
  // The piece at y -400 comes after undo at y 400 in reading order, so going backwards with
  // nothing focused yet lands on it.
  Key(SDLK_TAB, KMOD_LSHIFT);
  ASSERT_EQ(Focused(), "piece");
  Key(SDLK_RETURN);
  EXPECT_TRUE(navigator->isLifting());
  // One key runs the whole start of a drag in a single frame. The Drag is the settling step, from
  // y -400 to -350.
  EXPECT_EQ(journal, (testing::Journal{"piece:Down", "piece:BeginDrag", "piece:Drag"}));
  EXPECT_EQ(piece->dragPositions.back(), (Vec2{0, -350})) << "settled at once";
  Key(SDLK_RIGHT);
  Key(SDLK_UP);
  // Right and then Up, 100 units each, counted from the settled point (0, -350).
  EXPECT_EQ(piece->dragPositions.back(), (Vec2{100, -250}));
  Key(SDLK_TAB);
  EXPECT_EQ(Focused(), "piece") << "the held piece keeps the focus";
  Key(SDLK_z, KMOD_LCTRL);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "undo:click"), 0) << "no button while the piece is held";
  EXPECT_TRUE(navigator->isLifting());
  Key(SDLK_m);
  EXPECT_EQ(music, 1) << "a bound action still runs";
  // The second Enter releases at y -250, above the piece's put-back limit, so inSlot stays false.
  Key(SDLK_RETURN);
  EXPECT_FALSE(navigator->isLifting());
  EXPECT_EQ(journal.back(), "piece:EndDrag");
  EXPECT_FALSE(piece->inSlot) << "dropped where it was";
  EXPECT_FALSE(input().IsPointerDown(kKeyboardPointerId));

  // Escape: released where it cannot land, so it goes back.
  piece->inSlot = true;
  journal.clear();
  Key(SDLK_TAB, KMOD_LSHIFT);
  Key(SDLK_RETURN);
  Key(SDLK_LEFT);
  Key(SDLK_ESCAPE);
  // The three drags are the settling step, the step left and the move to the put-back point. That
  // last move has to come before the release, because the piece decides by the position in
  // OnEndDrag.
  EXPECT_EQ(journal, (testing::Journal{"piece:Down", "piece:BeginDrag", "piece:Drag", "piece:Drag", "piece:Drag",
                                       "piece:Up", "piece:EndDrag"}));
  EXPECT_TRUE(piece->inSlot);
  EXPECT_FALSE(navigator->isLifting());
}

TEST_F(FocusNavigatorTest, AGestureEndedElsewhereLetsThePieceGo) {
  GameObject* object = Box("piece", {0, -400}, {80, 80});
  object->AddComponent<FakePiece>(&journal, "piece");
  Frame();
  Key(SDLK_TAB);
  Key(SDLK_RETURN);
  ASSERT_TRUE(navigator->isLifting());
  // Ends the gesture in the input system without telling the navigator, which has to notice by the
  // next frame or it would go on believing it holds the piece.
  input().Cancel();  // the window lost the focus
  Frame();
  EXPECT_FALSE(navigator->isLifting());
}

}  // namespace
}  // namespace engine
