/*
 * Checks tweens from the caller's side: a test makes an object, asks for a tween on it, advances
 * time by hand, then compares the object's transform, the handle's state and the callback count.
 * Step moves game time and real time together, while a direct tweens().Update(game, real) moves
 * them apart. A tween takes its start value when it begins to play, so what a test does to the
 * object between creating the tween and stepping matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Log.h"

namespace engine::testing {
namespace {

using TweenTest = TweenFixture;

TEST_F(TweenTest, LinearMoveHitsTheFractionsOfItsDurationAndLandsExactly) {
  GameObject* go = GameObject::Create("mover");
  go->SetPosition({10, -20, 0});
  Tween t = tween::MoveTo(go, {110, 180, 4}, 2.f);
  struct Case {
    float elapsed;
    Vec3 expected;
  };
  // A quarter of the way at 0.5 s of 2: x = 10 + 100 / 4 = 35, y = -20 + 200 / 4 = 30, z = 4 / 4 =
  // 1.
  const Case cases[] = {{0.5f, {35, 30, 1}}, {1.f, {60, 80, 2}}, {1.5f, {85, 130, 3}}, {2.f, {110, 180, 4}}};
  float clockTime = 0;
  for (const Case& c : cases) {
    // The table holds times since the start but Step takes a difference, so the rows must stay in
    // ascending order.
    Step(c.elapsed - clockTime);
    clockTime = c.elapsed;
    const Vec3 p = go->position();
    EXPECT_NEAR(p.x, c.expected.x, 1e-3f) << "at " << c.elapsed;
    EXPECT_NEAR(p.y, c.expected.y, 1e-3f) << "at " << c.elapsed;
    EXPECT_NEAR(p.z, c.expected.z, 1e-3f) << "at " << c.elapsed;
  }
  EXPECT_EQ(go->position(), (Vec3{110, 180, 4}));  // exactly, not nearly
  EXPECT_TRUE(t.IsComplete());
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(tweens().TweensActive(), 0);
}

TEST_F(TweenTest, EaseShapesTheProgress) {
  GameObject* go = GameObject::Create("mover");
  tween::LocalMoveXTo(go, 100, 1).SetEase(Ease::OutQuad);
  Step(0.5f);
  // OutQuad at half time gives 1 - (1 - 0.5)^2 = 0.75 of the way.
  EXPECT_NEAR(go->localPosition().x, 75, 1e-3f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenStartsPlaying) {
  GameObject* go = GameObject::Create("mover");
  Tween t = tween::LocalMoveXTo(go, 100, 1).SetDelay(0.5f);
  go->SetLocalPosition({40, 7, 0});  // moved after creation, before the first update
  Step(0.25f);
  EXPECT_EQ(go->localPosition().x, 40);  // still waiting
  // Waiting out the delay counts as playing.
  EXPECT_TRUE(t.IsPlaying());
  go->SetLocalPosition({60, 7, 0});  // moved again during the delay
  Step(0.5f);                        // the delay ends 0.25 s into this step: the rest animates
  // The start is the 60 set during the delay. A start read at creation would give 25 here, and one
  // read at the first update 55.
  EXPECT_NEAR(go->localPosition().x, 60 + 40 * 0.25f, 1e-3f);
  EXPECT_EQ(go->localPosition().y, 7);  // only x is animated
  Step(1.f);
  EXPECT_EQ(go->localPosition().x, 100);
}

TEST_F(TweenTest, ShortcutCreatedInAFrameIsFirstAppliedAtTheNextUpdate) {
  GameObject* go = GameObject::Create("mover");
  tween::ScaleTo(go, 3.f, 1);
  EXPECT_EQ(go->localScale(), (Vec3{1, 1, 1}));
  // Halfway from 1 to 3 on each axis: the single number given to ScaleTo is a uniform scale.
  Step(0.5f);
  EXPECT_NEAR(go->localScale().x, 2, 1e-4f);
  EXPECT_NEAR(go->localScale().z, 2, 1e-4f);
}

TEST_F(TweenTest, RestartLoopsCountAndCarryLeftoverTime) {
  GameObject* go = GameObject::Create("mover");
  int completions = 0;
  Tween t = tween::LocalMoveXTo(go, 100, 1).SetLoops(3, LoopType::Restart).OnComplete([&] { ++completions; });
  Step(0.25f);
  EXPECT_NEAR(go->localPosition().x, 25, 1e-3f);
  Step(1.5f);  // 1.75: second loop, from the start value again
  EXPECT_NEAR(go->localPosition().x, 75, 1e-3f);
  // The same 75 as before, but 0.75 s into the third loop. OnComplete belongs to the whole run, so
  // two finished loops have not called it.
  Step(1.f);  // 2.75
  EXPECT_NEAR(go->localPosition().x, 75, 1e-3f);
  EXPECT_TRUE(t.IsActive());
  EXPECT_EQ(completions, 0);
  // 3.25 s is past the end of the third loop: the value stays at the end instead of wrapping round
  // to 25.
  Step(0.5f);
  EXPECT_EQ(go->localPosition().x, 100);
  EXPECT_EQ(completions, 1);
  Step(1.f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(go->localPosition().x, 100);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
  GameObject* go = GameObject::Create("mover");
  go->SetLocalPosition({5, 0, 0});
  tween::LocalMoveTo(go, {10, -10, 0}, 1).SetRelative();
  go->SetLocalPosition({20, 0, 0});
  // The offset is added to the position found at this update, 20 + 10 = 30, not to the 5 the
  // object had when the tween was made.
  Step(1);
  EXPECT_EQ(go->localPosition(), (Vec3{30, -10, 0}));
}

TEST_F(TweenTest, RealtimeTweenAdvancesWhileGameTimeStandsStill) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  tween::LocalMoveXTo(a, 100, 1).SetUpdate(true);
  tween::LocalMoveXTo(b, 100, 1);
  // Game time first, real time second: SetUpdate(true) makes a follow the second number, while b
  // follows the first.
  tweens().Update(0.f, 0.5f);
  EXPECT_NEAR(a->localPosition().x, 50, 1e-3f);
  EXPECT_EQ(b->localPosition().x, 0);
  tweens().Update(0.25f, 0.f);
  EXPECT_NEAR(a->localPosition().x, 50, 1e-3f);
  EXPECT_NEAR(b->localPosition().x, 25, 1e-3f);
}

TEST_F(TweenTest, KillWithCompleteLandsAtTheEndAndRunsOnComplete) {
  GameObject* go = GameObject::Create("mover");
  int completions = 0;
  Tween t = tween::LocalMoveXTo(go, 100, 1).SetEase(Ease::OutBounce).OnComplete([&] { ++completions; });
  Step(0.3f);
  // The end value and the callback are both due inside this call, since they are checked before
  // any further step.
  t.Kill(true);
  EXPECT_EQ(go->localPosition().x, 100);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_TRUE(t.IsComplete());
  Step(1);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, PlainKillStopsWhereItIsWithoutOnComplete) {
  GameObject* go = GameObject::Create("mover");
  int completions = 0;
  Tween t = tween::LocalMoveXTo(go, 100, 1).OnComplete([&] { ++completions; });
  Step(0.5f);
  // Without the argument the value stays at 50. IsComplete tells this ending from a finished one,
  // as IsActive is false after both.
  t.Kill();
  Step(1);
  EXPECT_NEAR(go->localPosition().x, 50, 1e-3f);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(t.IsComplete());
}

TEST_F(TweenTest, PausedTweenHoldsUntilPlayed) {
  GameObject* go = GameObject::Create("mover");
  Tween t = tween::LocalMoveXTo(go, 100, 1);
  Step(0.25f);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  EXPECT_TRUE(t.IsActive());
  // Time spent paused is not made up later: were it counted, the last step would reach 100 instead
  // of 50.
  Step(0.5f);
  EXPECT_NEAR(go->localPosition().x, 25, 1e-3f);
  t.Play();
  Step(0.25f);
  EXPECT_NEAR(go->localPosition().x, 50, 1e-3f);
}

TEST_F(TweenTest, VirtualFloatAndDelayedCall) {
  std::vector<float> values;
  tween::Value(10, 20, 1, [&](float v) { values.push_back(v); });
  int calls = 0;
  tween::DelayedCall(0.75f, [&] { ++calls; });
  Step(0.5f);
  EXPECT_EQ(calls, 0);
  tweens().Update(0.f, 0.25f);  // a delayed call runs in real time by default
  EXPECT_EQ(calls, 1);
  Step(0.5f);
  // Three updates, three calls: the setter runs even in the update where game time did not move.
  ASSERT_EQ(values.size(), 3u);
  EXPECT_NEAR(values[0], 15, 1e-4f);
  EXPECT_NEAR(values[1], 15, 1e-4f);  // game time stood still
  EXPECT_EQ(values[2], 20);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, BadInputGivesAnEmptyTweenThatIgnoresEverything) {
  Log::Capture log;
  Tween none = tween::MoveTo(nullptr, {1, 1, 1}, 1);
  EXPECT_FALSE(none);
  GameObject* go = GameObject::Create("mover");
  EXPECT_FALSE(tween::MoveTo(go, {1, 1, 1}, -1));
  // NaN needs its own case because every ordered comparison with it is false, so a plain test for
  // a negative duration would let it through.
  EXPECT_FALSE(tween::MoveTo(go, {1, 1, 1}, std::nanf("")));
  none.SetEase(Ease::InQuad).SetLoops(-1).OnComplete([] {}).Kill(true);
  EXPECT_FALSE(none.IsActive());
  EXPECT_TRUE(log.Contains("tween::MoveTo"));
  EXPECT_EQ(tweens().TweensActive(), 0);
}

TEST_F(TweenTest, ZeroDurationTweenJumpsToItsEnd) {
  GameObject* go = GameObject::Create("mover");
  int completions = 0;
  // With no duration there is no fraction of elapsed time to take, yet one short update must both
  // set the end value and complete once.
  tween::LocalMoveXTo(go, 42, 0).OnComplete([&] { ++completions; });
  Step(1.f / 60);
  EXPECT_EQ(go->localPosition().x, 42);
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace engine::testing
