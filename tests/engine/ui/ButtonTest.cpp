// Button: clicks only on release over itself while interactable, pressed and disabled looks
// that are put back exactly, and never over a colour or scale someone else set meanwhile.
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/engine/input/InputFixture.h"

namespace engine {
namespace {

constexpr Color kColor{0.5f, 0.625f, 1.f, 0.75f};  // exact in binary, so products are exact too

// Builds buttons that write their clicks into the journal. Press and Release each pass on one
// pointer event and then run a frame, so the button has reacted by the time they return.
class ButtonTest : public testing::InputFixture {
 protected:
  Button* MakeButton(const std::string& name, Vec2 at, GameObject* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent);
    o->SetLocalPosition({at.x, at.y, 0});
    o->SetSize({200, 100});
    o->AddComponent<Image>()->SetColor(kColor);
    auto* button = o->AddComponent<Button>();
    // The listener outlives this call, so it keeps its own copy of name.
    button->onClick.AddListener([this, name] { journal.push_back(name + ":click"); });
    return button;
  }
  Graphic* GraphicOf(Button* b) { return b->gameObject()->GetComponent<Image>(); }
  void Press(Vec2 at) {
    input().PointerDown(0, at);
    Frame();
  }
  void Release(Vec2 at) {
    input().PointerUp(0, at);
    Frame();
  }
};

TEST_F(ButtonTest, ClicksOnlyWhenReleasedOverItself) {
  Button* ok = MakeButton("ok", {0, 0});
  ok->onClick.AddListener([this] { journal.push_back("second listener"); });
  MakeButton("other", {0, 300});
  Frame();

  Tap({90, 40});
  EXPECT_EQ(journal, (testing::Journal{"ok:click", "second listener"}));

  journal.clear();
  // In each of the three pairs the pointer goes down and up in different places, at least one of
  // them off the button in question. Every pair ends with a release, so no press is left over for
  // the next.
  Press({0, 0});
  Release({0, 300});  // over the other button
  Press({0, 300});
  Release({0, 0});  // pressed on the other, released over ok
  Press({0, 0});
  Release({0, -200});  // over nothing
  EXPECT_TRUE(journal.empty());

  // This also removes the listener that MakeButton added, so the tap leaves no trace in the
  // journal.
  ok->onClick.RemoveAllListeners();
  Tap({0, 0});
  EXPECT_TRUE(journal.empty());
}

TEST_F(ButtonTest, IgnoresPressesAndClicksUnlessInteractable) {
  struct Case {
    const char* name;
    bool own, group;
    bool clicks;
  };
  const Case cases[] = {
      {"interactable", true, true, true},
      {"own flag off", false, true, false},
      {"under a group that is not interactable", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    GameObject* panel = GameObject::Create("panel");
    auto* group = panel->AddComponent<CanvasGroup>();
    group->SetInteractable(c.group);
    Button* button = MakeButton("b", {0, 0}, panel);
    button->SetInteractable(c.own);
    Frame();
    // The button's own flag and the group's flag both have to be on; either one alone turns off
    // the press, the pressed look and the click.
    EXPECT_EQ(button->IsInteractable(), c.clicks);

    Press({0, 0});
    EXPECT_EQ(button->isPressed(), c.clicks);
    EXPECT_EQ(button->gameObject()->localScale().x, c.clicks ? 0.95f : 1.f);
    Release({0, 0});
    EXPECT_EQ(journal.size(), c.clicks ? 1u : 0u);

    // Made interactable again, it clicks.
    button->SetInteractable(true);
    group->SetInteractable(true);
    Frame();
    Tap({0, 0});
    EXPECT_EQ(journal.back(), "b:click");
    GameObject::Destroy(panel);
    // The frame carries out the destruction, so the next case does not find this button still
    // lying at the same spot.
    Frame();
  }
}

TEST_F(ButtonTest, PressedLookIsPutBackExactlyOnRelease) {
  Button* button = MakeButton("b", {0, 0});
  button->gameObject()->SetLocalScale(2);
  Frame();
  Press({0, 0});
  // The pressed look is relative to the scale the button already has: 2 * 0.95 = 1.9. The colour
  // channels are multiplied by 0.8, for example 0.625 * 0.8 = 0.5.
  EXPECT_EQ(button->gameObject()->localScale(), (Vec3{1.9f, 1.9f, 1.9f}));
  EXPECT_EQ(GraphicOf(button)->color(), (Color{0.4f, 0.5f, 0.8f, 0.75f}));  // darker, alpha kept
  // Moving off keeps the pressed look; the release restores it even away from the button.
  input().PointerMove(0, {0, 400});
  Release({0, 400});
  EXPECT_EQ(button->gameObject()->localScale(), (Vec3{2, 2, 2}));
  EXPECT_EQ(GraphicOf(button)->color(), kColor);
}

TEST_F(ButtonTest, DimmedWhileNotInteractableAndPutBackExactly) {
  GameObject* panel = GameObject::Create("panel");
  auto* group = panel->AddComponent<CanvasGroup>();
  Button* button = MakeButton("b", {0, 0}, panel);
  Frame();
  const Color dimmed{kColor.r, kColor.g, kColor.b, kColor.a * 0.5f};

  button->SetInteractable(false);
  // No frame is needed here: the button's own setter changes the look at once. A change in the
  // group has to wait for the button's update.
  EXPECT_EQ(GraphicOf(button)->color(), dimmed);
  button->SetInteractable(true);
  EXPECT_EQ(GraphicOf(button)->color(), kColor);

  group->SetInteractable(false);  // noticed on the button's next update
  Frame();
  EXPECT_EQ(GraphicOf(button)->color(), dimmed);
  group->SetInteractable(true);
  Frame();
  EXPECT_EQ(GraphicOf(button)->color(), kColor);
}

TEST_F(ButtonTest, DisabledFromTheStartDimsTheColourSetByTheBuilder) {
  Button* button = MakeButton("b", {0, 0});
  button->SetInteractable(false);
  // The colour to return to must be this one, not the one the image had when the button was
  // disabled. Its alpha of 1 is therefore halved to 0.5 in the next frame, and enabling brings
  // this colour back whole.
  GraphicOf(button)->SetColor(Color::Hex(0x336699));  // set after the button, as layout code may
  Frame();
  EXPECT_EQ(GraphicOf(button)->color().a, 0.5f);
  button->SetInteractable(true);
  EXPECT_EQ(GraphicOf(button)->color(), Color::Hex(0x336699));
}

TEST_F(ButtonTest, FadesAndScaleAnimationsDuringFeedbackAreNotUndone) {
  Button* button = MakeButton("b", {0, 0});
  Frame();
  Press({0, 0});
  GraphicOf(button)->SetAlpha(0.25f);  // a fade writing alpha while the button is held
  // The release restores red, green and blue, which still hold the pressed values, but leaves
  // alpha as the fade wrote it.
  Release({0, 0});
  EXPECT_EQ(GraphicOf(button)->color(), (Color{kColor.r, kColor.g, kColor.b, 0.25f}));

  Press({0, 0});
  button->gameObject()->SetLocalScale(1.3f);  // a punch tween
  // The scale is no longer the 0.95 that the press set, so the button takes it as someone else's
  // and does not put back 1.
  Release({0, 0});
  EXPECT_EQ(button->gameObject()->localScale().x, 1.3f);

  button->SetInteractable(false);
  GraphicOf(button)->SetColor({0, 1, 0, 1});  // a colour tween while dimmed
  button->SetInteractable(true);
  EXPECT_EQ(GraphicOf(button)->color(), (Color{0, 1, 0, 1}));
}

TEST_F(ButtonTest, HiddenWhilePressedDropsThePressedLook) {
  Button* button = MakeButton("b", {0, 0});
  Frame();
  Press({0, 0});
  // Hiding drops the look immediately, before any frame runs. The release that comes while the
  // button is hidden must not turn into a click once it is shown again.
  button->gameObject()->SetActive(false);
  EXPECT_EQ(button->gameObject()->localScale().x, 1.f);
  EXPECT_EQ(GraphicOf(button)->color(), kColor);
  Release({0, 0});
  button->gameObject()->SetActive(true);
  Frame();
  EXPECT_FALSE(button->isPressed());
  EXPECT_EQ(GraphicOf(button)->color(), kColor);
  EXPECT_TRUE(journal.empty());
}

TEST_F(ButtonTest, TintsTheTargetGraphicWhenOneIsSet) {
  Button* button = MakeButton("b", {0, 0});
  GameObject* icon = GameObject::Create("icon", button->gameObject());
  auto* iconImage = icon->AddComponent<Image>();
  // The icon lies over the button. Out of hit testing, it cannot take the press meant for the
  // button's own image.
  iconImage->SetRaycastTarget(false);
  button->SetTargetGraphic(iconImage);
  Frame();
  Press({0, 0});
  // The icon starts white, so pressing gives 1 * 0.8 in each colour channel, while the button's
  // own image keeps its colour.
  EXPECT_EQ(iconImage->color(), (Color{0.8f, 0.8f, 0.8f, 1}));
  EXPECT_EQ(GraphicOf(button)->color(), kColor);
  Release({0, 0});
  EXPECT_EQ(iconImage->color(), Color::White());
}

TEST_F(ButtonTest, ListenersMayDestroyTheButtonAndRemoveListeners) {
  Button* button = MakeButton("b", {0, 0});
  // Clears the list while it is being called. The "last" listener, added after this one, still has
  // to run in the same click, so a click goes on with the listeners it began with.
  button->onClick.AddListener([button] {
    button->onClick.RemoveAllListeners();
    GameObject::Destroy(button->gameObject());
  });
  button->onClick.AddListener([this] { journal.push_back("last"); });
  Frame();
  Tap({0, 0});
  // The frames of the first tap have already removed the button, so this second tap must add
  // nothing to the journal.
  Tap({0, 0});
  EXPECT_EQ(journal, (testing::Journal{"b:click", "last"}));
  EXPECT_EQ(GameObject::Find("b"), nullptr);
}

}  // namespace
}  // namespace engine
