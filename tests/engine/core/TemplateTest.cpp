/*
 * Builds object trees from a Template and checks what each copy looks like and when its components
 * wake. A builder function fills in a root object, and Instantiate can place the result under a
 * parent, keeping either local or world position. Cell records what it sees during Awake, which
 * lets the tests prove that waking comes after both building and attaching.
 */
#include <gtest/gtest.h>

#include "engine/core/Template.h"
#include "tests/engine/core/CoreFixture.h"

namespace engine::testing {
namespace {

struct Cell : Component {
  int value = 0;
  std::string parentInAwake;
  // Stays -1 until Awake runs, so a test can tell "not awake yet" from any value the builder set.
  int valueInAwake = -1;
  void Awake() override {
    valueInAwake = value;
    GameObject* root = gameObject()->parent();
    // Climbs two levels, from Hex past the template's root to the object it was attached to. With
    // no such parent the name is empty.
    parentInAwake = root && root->parent() ? root->parent()->name() : "";
  }
};

const Template kPiece("Square", [](GameObject& root) {
  root.SetLocalPosition({10, 20, 0});
  root.SetLocalScale(0.5f);
  GameObject* hex = GameObject::Create("Hex", &root);
  hex->SetLocalPosition({5, 0, 0});
  // The value is set after AddComponent returns, so Awake must be held back until the builder is
  // done, or it would see 0.
  hex->AddComponent<Cell>()->value = 7;
});

using TemplateTest = CoreFixture;

TEST_F(TemplateTest, CopiesAreFreshTreesThatWakeUpAttached) {
  GameObject* tray = GameObject::Create("itemPanel");
  tray->SetLocalPosition({100, -300, 0});
  GameObject* a = kPiece.Instantiate(tray);
  GameObject* b = kPiece.Instantiate(tray);
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->name(), "Square");
  EXPECT_EQ(tray->childCount(), 2);
  auto* cell = a->FindChild("Hex")->GetComponent<Cell>();
  EXPECT_EQ(cell->valueInAwake, 7) << "Awake runs after the builder set the fields";
  EXPECT_EQ(cell->parentInAwake, "itemPanel") << "Awake runs once the copy is attached";
  EXPECT_EQ(a->localPosition(), (Vec3{10, 20, 0})) << "local values kept relative to the new parent";
  cell->value = 99;
  EXPECT_EQ(b->FindChild("Hex")->GetComponent<Cell>()->value, 7);
}

TEST_F(TemplateTest, WorldPositionCanBeKeptInstead) {
  GameObject* tray = GameObject::Create("itemPanel");
  tray->SetLocalPosition({100, -300, 0});
  GameObject* a = kPiece.Instantiate(tray, true);
  EXPECT_EQ(a->position(), (Vec3{10, 20, 0}));
  // The world position stays (10, 20), so the local one becomes 10 - 100 = -90 and 20 - (-300) =
  // 320.
  EXPECT_EQ(a->localPosition(), (Vec3{-90, 320, 0}));
}

TEST_F(TemplateTest, UnderAHiddenParentTheCopyWakesWhenShown) {
  GameObject* panel = GameObject::Create("panel");
  panel->SetActive(false);
  GameObject* a = kPiece.Instantiate(panel);
  auto* cell = a->FindChild("Hex")->GetComponent<Cell>();
  EXPECT_EQ(cell->valueInAwake, -1);
  panel->SetActive(true);
  EXPECT_EQ(cell->valueInAwake, 7);
}

TEST_F(TemplateTest, AnEmptyTemplateGivesNothing) {
  Log::Capture log;
  EXPECT_EQ(Template().Instantiate(), nullptr);
  EXPECT_EQ(log.lines().size(), 1u);
  // No half-built root object is left in the world.
  EXPECT_EQ(engine->world().rootCount(), 0);
}

}  // namespace
}  // namespace engine::testing
