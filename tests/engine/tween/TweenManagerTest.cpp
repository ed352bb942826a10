/*
 * Exercises the tween manager through its handles and the free functions of the tween namespace,
 * which act on the same set of active tweens. The cases cover killing by target, targets destroyed
 * while they are animated, callbacks that start or kill tweens during an update, and the queries
 * about what is playing. Destroying an object only queues it, so a test calls EndFrame before the
 * next Step to let the manager meet a target that is gone. Handles stay usable after their tween
 * has ended and report how it ended.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TweenFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine::testing {
namespace {

using TweenManagerTest = TweenFixture;

TEST_F(TweenManagerTest, KillByGameObjectAlsoKillsTweensOfItsComponents) {
  GameObject* hand = GameObject::Create("hand");
  auto* image = hand->AddComponent<Image>();
  GameObject* other = GameObject::Create("other");
  tween::FadeTo(image, 0, 1);
  tween::LocalMoveXTo(hand, 100, 1);
  Tween keep = tween::LocalMoveXTo(other, 100, 1);
  Step(0.5f);
  // Counts the fade on the image as well as the move on the object. A kill without completion
  // leaves values where they stand, so both stay halfway while the other object's move runs on to
  // 100.
  EXPECT_EQ(tween::Kill(hand), 2);
  Step(0.5f);
  EXPECT_NEAR(image->alpha(), 0.5f, 1e-4f);
  EXPECT_NEAR(hand->localPosition().x, 50, 1e-3f);
  EXPECT_EQ(other->localPosition().x, 100);
  EXPECT_EQ(tween::Kill(hand), 0);
}

// The reverse of killing by object: naming a component reaches its own tweens and leaves the
// object's move running.
TEST_F(TweenManagerTest, KillByComponentLeavesTheObjectsOtherTweens) {
  GameObject* hand = GameObject::Create("hand");
  auto* image = hand->AddComponent<Image>();
  Tween fade = tween::FadeTo(image, 0, 1);
  Tween move = tween::LocalMoveXTo(hand, 100, 1);
  EXPECT_TRUE(tween::IsTweening(image));
  EXPECT_EQ(tween::Kill(image), 1);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_TRUE(move.IsActive());
  EXPECT_FALSE(tween::IsTweening(image));
  EXPECT_TRUE(tween::IsTweening(hand));
}

TEST_F(TweenManagerTest, KillByTargetWithCompleteLandsAndRunsOnComplete) {
  GameObject* go = GameObject::Create("go");
  int completions = 0;
  tween::LocalMoveXTo(go, 100, 1).OnComplete([&] { ++completions; });
  // The target is set on the sequence itself, so killing by object finds it. The result is 2
  // because the move inside the sequence is not counted separately, yet completing the sequence
  // still lands y at 100.
  Sequence seq = tween::Sequence().SetTarget(go);
  seq.Append(tween::LocalMoveYTo(go, 100, 1)).OnComplete([&] { ++completions; });
  Step(0.25f);
  EXPECT_EQ(tween::Kill(go, true), 2);
  EXPECT_EQ(go->localPosition(), (Vec3{100, 100, 0}));
  EXPECT_EQ(completions, 2);
}

TEST_F(TweenManagerTest, KillAllStopsEverythingAndCounts) {
  GameObject* go = GameObject::Create("go");
  tween::LocalMoveXTo(go, 100, 1);
  tween::LocalMoveYTo(go, 100, 1).SetLoops(-1, LoopType::Yoyo);
  // The scale tween belongs to the sequence, so the three active entries are the x move, the
  // endless y move and the sequence.
  tween::Sequence().AppendInterval(1).Append(tween::ScaleTo(go, 2.f, 1));
  EXPECT_EQ(tweens().TweensActive(), 3);
  EXPECT_EQ(tween::KillAll(), 3);
  EXPECT_EQ(tweens().TweensActive(), 0);
  Step(1);
  EXPECT_EQ(go->localPosition(), (Vec3{0, 0, 0}));
}

TEST_F(TweenManagerTest, DestroyedTargetEndsItsTweenSilently) {
  GameObject* go = GameObject::Create("go");
  auto* image = go->AddComponent<Image>();
  int completions = 0;
  Tween move = tween::LocalMoveXTo(go, 100, 1).OnComplete([&] { ++completions; });
  Tween fade = tween::FadeTo(image, 0, 1).OnComplete([&] { ++completions; });
  Step(0.5f);
  GameObject::Destroy(go);
  EndFrame();
  // With the half second before the destruction, these steps go past the one second both tweens
  // last. Live ones would have completed by now, so zero completions shows they were dropped, not
  // merely unfinished.
  Step(0.5f);
  Step(0.5f);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(move.IsComplete());
  EXPECT_EQ(tweens().TweensActive(), 0);
  move.Kill(true);  // still safe on a handle whose target is gone
  EXPECT_EQ(completions, 0);
}

// Only the component goes away while its object lives on. The fade ends without counting as
// complete, and the move, whose target is the object, still reaches 100.
TEST_F(TweenManagerTest, DestroyedComponentTargetEndsItsFadeButNotTheObjectsMove) {
  GameObject* go = GameObject::Create("go");
  auto* image = go->AddComponent<Image>();
  Tween fade = tween::FadeTo(image, 0, 1);
  Tween move = tween::LocalMoveXTo(go, 100, 1);
  GameObject::Destroy(image);
  EndFrame();
  Step(1);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(fade.IsComplete());
  EXPECT_EQ(go->localPosition().x, 100);
}

TEST_F(TweenManagerTest, DestroyedTargetInsideASequenceSkipsOnlyItsStep) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  bool called = false;
  Sequence seq = tween::Sequence();
  seq.Append(tween::LocalMoveXTo(a, 100, 1)).Append(tween::LocalMoveXTo(b, 100, 1)).AppendCallback([&] {
    called = true;
  });
  Step(0.5f);
  GameObject::Destroy(a);
  EndFrame();
  // Takes the sequence to 2.5, past its end at 2. The lost step keeps its place in time, so b's
  // move and the callback follow as planned and the sequence completes.
  Step(2);
  EXPECT_TRUE(called);
  EXPECT_EQ(b->localPosition().x, 100);
  EXPECT_TRUE(seq.IsComplete());
}

TEST_F(TweenManagerTest, CallbackKillingAllTweensItselfIncludedMidUpdateIsSafe) {
  GameObject* hand = GameObject::Create("hand");
  GameObject* light = GameObject::Create("light");
  int done = 0;
  tween::LocalMoveXTo(light, 100, 1).SetLoops(-1, LoopType::Yoyo);
  Tween fade = tween::LocalMoveYTo(hand, 0, 0.01f);
  // Runs inside the update, because 0.01 s is over within the first Step. The two tweens counted
  // are the endless move created before this one and the scale created after it; killing its own
  // handle as well must do no harm.
  fade.OnComplete([&] {
    EXPECT_EQ(tween::KillAll(), 2);  // itself (already complete) is not counted again
    fade.Kill();
    ++done;
  });
  Tween after = tween::ScaleTo(light, 2.f, 1);  // later in the same snapshot: must not move once killed
  Step(0.5f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(light->localScale().x, 1);
  EXPECT_EQ(tweens().TweensActive(), 0);
  Step(0.5f);
  EXPECT_EQ(light->localScale().x, 1);
}

TEST_F(TweenManagerTest, TweenStartedFromACallbackPlaysFromTheNextUpdate) {
  GameObject* go = GameObject::Create("go");
  Tween second;
  tween::LocalMoveXTo(go, 10, 0.5f).OnComplete([&] { second = tween::LocalMoveYTo(go, 100, 1); });
  // The first move ends halfway through this frame, but the new tween gets none of the remaining
  // half second, so y is still 0. The next 0.25 s bring it to 25.
  Step(1);
  EXPECT_TRUE(second.IsActive());
  EXPECT_EQ(go->localPosition().y, 0);
  Step(0.25f);
  EXPECT_NEAR(go->localPosition().y, 25, 1e-3f);
}

TEST_F(TweenManagerTest, EndlessPingPongFadeOfAGroup) {
  GameObject* light = GameObject::Create("light");
  auto* group = light->AddComponent<CanvasGroup>();
  group->SetAlpha(0);
  Tween pulse = tween::FadeTo(group, 1, 1).SetLoops(-1, LoopType::Yoyo);
  struct Case {
    float time, alpha;
  };
  // One cycle is a second up and a second down: 1.25 is a quarter of the way down, giving 0.75,
  // and 3.75 is 1.75 into the second cycle, giving 0.25. Times must ascend, since the clock below
  // runs on from case to case.
  const Case cases[] = {{0.25f, 0.25f}, {0.5f, 0.5f}, {1.f, 1.f},   {1.25f, 0.75f},
                        {1.5f, 0.5f},   {2.f, 0.f},   {2.5f, 0.5f}, {3.75f, 0.25f}};
  float now = 0;
  for (const Case& c : cases) {
    while (now < c.time) {
      Step(1.f / 16);  // exact in binary, so the times above are hit exactly
      now += 1.f / 16;
    }
    EXPECT_NEAR(group->alpha(), c.alpha, 1e-5f) << "at " << c.time;
  }
  // A hundred seconds are 50 whole cycles, so the phase and the alpha match the last case. Drift
  // adding up over the 1600 steps would show here.
  Steps(1600, 1.f / 16);  // 100 s later
  EXPECT_TRUE(pulse.IsActive());
  EXPECT_NEAR(group->alpha(), 0.25f, 1e-4f);  // 103.75 s: on the way down
  Step(0.75f);
  EXPECT_NEAR(group->alpha(), 0.5f, 1e-4f);  // 104.5 s: on the way up
}

TEST_F(TweenManagerTest, AnyPlayingCountsNeitherPausedNorFinishedTweens) {
  GameObject* go = GameObject::Create("go");
  EXPECT_FALSE(tweens().AnyPlaying());
  Tween move = tween::LocalMoveXTo(go, 100, 1);
  // A tween counts as playing from its creation, before an update has moved it.
  EXPECT_TRUE(tweens().AnyPlaying()) << "moves from the next update";
  move.Pause();
  EXPECT_FALSE(tweens().AnyPlaying());
  move.Play();
  Step(1);
  EXPECT_FALSE(tweens().AnyPlaying()) << "finished";
}

// The window draws less often while only slow decorations move: endless loops of half a second
// or more a cycle. Anything else that moves keeps the full pace.
TEST_F(TweenManagerTest, OnlySlowLoopsPlayingTellsDecorationsFromMotion) {
  // The one-second pulse plays throughout and is slow enough to count as decoration, so each
  // change in the answer comes from the tween added, paused or finished beside it.
  GameObject* go = GameObject::Create("go");
  EXPECT_TRUE(tweens().OnlySlowLoopsPlaying()) << "nothing moves";
  Tween pulse = tween::LocalMoveXTo(go, 100, 1);
  pulse.SetLoops(-1, LoopType::Yoyo);
  EXPECT_TRUE(tweens().OnlySlowLoopsPlaying());
  Tween flash = tween::LocalMoveYTo(go, 100, 0.2f);
  flash.SetLoops(-1, LoopType::Yoyo);
  EXPECT_FALSE(tweens().OnlySlowLoopsPlaying()) << "a fast loop";
  flash.Pause();
  EXPECT_TRUE(tweens().OnlySlowLoopsPlaying()) << "a paused one does not move";
  Tween slide = tween::ScaleTo(go, 2, 2);
  slide.SetLoops(3, LoopType::Restart);
  EXPECT_FALSE(tweens().OnlySlowLoopsPlaying()) << "a slow tween that ends is motion, not decoration";
  // Three loops of 2 s end exactly here. The flash is still paused, which leaves the pulse as the
  // only thing moving.
  Step(6);
  EXPECT_TRUE(tweens().OnlySlowLoopsPlaying()) << "the slide ended";
}

}  // namespace
}  // namespace engine::testing
