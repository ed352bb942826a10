/*
 * Checks how GameObjects combine their position, rotation and scale with those of their parents,
 * and what changing the hierarchy does to them. Each test builds a small tree, moves or reparents
 * part of it, and compares the result with values worked out by hand. Sibling order and inherited
 * visibility are covered as well, since they also follow from the parent links.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/CoreFixture.h"

namespace engine::testing {
namespace {

using TransformTest = CoreFixture;

// Compares with a tolerance, since rotation and division in floats do not give exact results.
void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(TransformTest, WorldPositionComposesParentsTranslationRotationAndScale) {
  GameObject* parent = GameObject::Create("parent");
  parent->SetLocalPosition({100, 50, 1});
  parent->SetLocalRotation(90);
  parent->SetLocalScale(2);
  GameObject* child = GameObject::Create("child", parent);
  child->SetLocalPosition({10, 0, 2});
  // Scale comes first, then rotation, then translation: (10, 0) doubles to (20, 0), turns by 90
  // degrees to (0, 20) and moves to (100, 70). Depth is simply added, 1 + 2 = 3.
  ExpectNear(child->position(), {100, 70, 3});
  ExpectNear(child->lossyScale(), {2, 2, 2});
  ExpectNear(child->InverseTransformPoint(child->position()), {0, 0, 0});

  child->SetPosition({0, 0, 0});
  ExpectNear(child->position(), {0, 0, 0});
  // The inverse path: (0, 0) - (100, 50) = (-100, -50), turned back by 90 degrees to (-50, 100),
  // halved to (-25, 50). Depth is 0 - 1 = -1.
  ExpectNear(child->localPosition(), {-25, 50, -1});
}

TEST_F(TransformTest, ReparentingKeepsWorldPositionOrLocalValuesAsAsked) {
  GameObject* a = GameObject::Create("a");
  a->SetLocalPosition({10, 10, 0});
  GameObject* b = GameObject::Create("b");
  b->SetLocalPosition({-30, 5, 0});
  b->SetLocalScale(0.5f);
  GameObject* piece = GameObject::Create("piece", a);
  piece->SetLocalPosition({4, 0, 0});

  piece->SetParent(b, true);
  ExpectNear(piece->position(), {14, 10, 0});
  ExpectNear(piece->localScale(), {2, 2, 1});
  piece->SetParent(a, false);
  // Set by the earlier move under b: (14 + 30) / 0.5 = 88 and (10 - 5) / 0.5 = 10. Passing false
  // carries these local values over to a unchanged, so the piece moves in the world.
  ExpectNear(piece->localPosition(), {88, 10, 0});
  EXPECT_EQ(piece->parent(), a);
}

TEST_F(TransformTest, ReparentingUnderOwnSubtreeIsRefused) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b", a);
  Log::Capture log;
  // b is a child of a, so accepting this would close a loop in the tree. The call changes nothing
  // and logs one line.
  a->SetParent(b);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(b->parent(), a);
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(TransformTest, SiblingOrderMovesAndClamps) {
  GameObject* root = GameObject::Create("root");
  GameObject* a = GameObject::Create("a", root);
  GameObject* b = GameObject::Create("b", root);
  GameObject* c = GameObject::Create("c", root);
  a->SetAsLastSibling();
  EXPECT_EQ(root->children(), (std::vector<GameObject*>{b, c, a}));
  // A negative index is clamped to 0, the front.
  a->SetSiblingIndex(-5);
  EXPECT_EQ(root->children(), (std::vector<GameObject*>{a, b, c}));
  c->SetSiblingIndex(1);
  EXPECT_EQ(root->children(), (std::vector<GameObject*>{a, c, b}));
  EXPECT_EQ(b->GetSiblingIndex(), 2);
}

TEST_F(TransformTest, HidingByReparentingUnderAnInactiveObject) {
  GameObject* hidden = GameObject::Create("hidden");
  hidden->SetActive(false);
  GameObject* o = GameObject::Create("o");
  o->SetParent(hidden);
  EXPECT_FALSE(o->activeInHierarchy());
  o->SetParent(nullptr);
  // The object's own active flag was never changed, so leaving the hidden parent is enough to show
  // it again.
  EXPECT_TRUE(o->activeInHierarchy());
}

}  // namespace
}  // namespace engine::testing
