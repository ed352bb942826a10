/*
 * Checks how a sequence lays tweens, intervals and callbacks out on one timeline and plays them
 * back. The tests build the timeline first, then advance the clock with Step, since a sequence
 * that has started takes no more steps. A frame may cross several boundaries, so most cases use
 * deltas that end inside a move or jump past several steps, then compare positions with the values
 * worked out for that time. Callbacks write into locals captured by reference, which shows both
 * their order and the state they saw.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Log.h"

namespace engine::testing {
namespace {

using SequenceTest = TweenFixture;

class SequenceFrameRateTest : public TweenFixture, public ::testing::WithParamInterface<float> {};

// The expected frame is computed here from the summed deltas, apart from the sequence's own clock.
// At 1/7 s the second frame ends at 0.286 s, 0.036 s into the second move, so x must be about
// 114.3 and not 100.
TEST_P(SequenceFrameRateTest, CallbackFiresInTheFrameItsTimeIsReachedAndValuesLandExactly) {
  const float dt = GetParam();
  GameObject* go = GameObject::Create("mover");
  int step = 0, calledInStep = -1;
  float xWhenCalled = -1;
  Sequence seq = tween::Sequence();
  seq.Append(tween::LocalMoveXTo(go, 100, 0.25f)).Append(tween::LocalMoveXTo(go, 300, 0.5f)).AppendCallback([&] {
    calledInStep = step;
    xWhenCalled = go->localPosition().x;
  });
  double elapsed = 0;
  int expectedStep = -1;
  for (step = 1; step <= 1000 && seq.IsActive(); ++step) {
    Step(dt);
    elapsed += dt;
    if (expectedStep < 0 && elapsed >= 0.75) expectedStep = step;
    // The second move starts from the first one's exact end with the rest of the frame.
    if (elapsed > 0.25 && elapsed < 0.75) {
      EXPECT_NEAR(go->localPosition().x, 100 + 200 * (elapsed - 0.25) / 0.5, 1e-3) << "at " << elapsed;
    }
    // Until the callback has run, its time must still lie ahead. A late callback fails here in the
    // very frame it missed; an early one fails the comparison after the loop.
    if (calledInStep < 0) {
      EXPECT_LT(elapsed, 0.75);
    }
  }
  EXPECT_EQ(calledInStep, expectedStep);
  EXPECT_EQ(xWhenCalled, 300);
  EXPECT_EQ(go->localPosition().x, 300);
  EXPECT_TRUE(seq.IsComplete());
}

// The callback is due in step 45 at 1/60 s, in step 6 at 1/7 s and in step 1 at 10 s, where a
// single frame swallows the whole sequence.
INSTANTIATE_TEST_SUITE_P(FrameRates, SequenceFrameRateTest, ::testing::Values(1.f / 60, 1.f / 7, 10.f));

TEST_F(SequenceTest, CallbackFrameAtSevenFramesASecondIsTheSixth) {
  GameObject* go = GameObject::Create("mover");
  int frame = 0, calledAt = 0;
  tween::Sequence()
      .Append(tween::LocalMoveXTo(go, 100, 0.25f))
      .Append(tween::LocalMoveXTo(go, 300, 0.5f))
      .AppendCallback([&] { calledAt = frame; });
  for (frame = 1; frame <= 10; ++frame) Step(1.f / 7);
  EXPECT_EQ(calledAt, 6);  // 5/7 s < 0.75 s <= 6/7 s
}

TEST_F(SequenceTest, OneHugeFrameRunsEveryStepInTimeOrderWithTheValuesOfItsTime) {
  GameObject* go = GameObject::Create("mover");
  std::vector<std::string> log;
  // Records the name together with x at the moment of the call, so the log proves order and
  // position at once. The name is captured by value because the returned lambda outlives this
  // call.
  auto note = [&](std::string name) {
    return [&log, go, name] { log.push_back(name + "@" + std::to_string(static_cast<int>(go->localPosition().x))); };
  };
  Sequence seq = tween::Sequence();
  seq.Append(tween::LocalMoveXTo(go, 100, 1))   // 0 to 1
      .AppendCallback(note("a"))                // 1
      .AppendCallback(note("b"))                // 1, after a
      .AppendInterval(0.5f)                     // to 1.5
      .Append(tween::LocalMoveXTo(go, 200, 1))  // 1.5 to 2.5
      .InsertCallback(2.f, note("mid"))         // inside the second move
      .InsertCallback(0.5f, note("early"))      // inserted late, runs first
      .OnComplete(note("done"));
  // The frame passes the end at 2.5, yet callbacks must not see the final 200. "mid" at 2.0 is
  // half a second into the move from 100 to 200 and so reads 150.
  Step(100);
  const std::vector<std::string> expected = {"early@50", "a@100", "b@100", "mid@150", "done@200"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(go->localPosition().x, 200);
}

// The callback at 0.5 moves the object to 1000, and half a second of the frame remains: 1000 +
// (2000 - 1000) * 0.5 = 1500. A start value of 100 kept from the first move would give 1050.
TEST_F(SequenceTest, StepReadsItsStartValueWhenTheSequenceReachesIt) {
  GameObject* go = GameObject::Create("mover");
  tween::Sequence()
      .Append(tween::LocalMoveXTo(go, 100, 0.5f))
      .AppendCallback([go] {
        go->SetLocalPosition({1000, 0, 0});
      })
      .Append(tween::LocalMoveXTo(go, 2000, 1));
  Step(1.f);  // the callback and the start of the second move fall inside this frame
  EXPECT_NEAR(go->localPosition().x, 1500, 1e-2f);
}

TEST_F(SequenceTest, JoinStartsWithThePreviousStepAndInsertAtItsTime) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  GameObject* c = GameObject::Create("c");
  Sequence seq = tween::Sequence();
  seq.AppendInterval(1)
      .Append(tween::LocalMoveXTo(a, 100, 1))  // 1 to 2
      .Join(tween::LocalMoveXTo(b, 100, 2))    // 1 to 3
      .Insert(0.5f, tween::LocalMoveXTo(c, 100, 1));
  // At 1.5 a is halfway, b a quarter through its two seconds, and c, running from 0.5, has just
  // landed. The joined b ends last and sets the duration of 3.
  Step(1.5f);
  EXPECT_NEAR(a->localPosition().x, 50, 1e-3f);
  EXPECT_NEAR(b->localPosition().x, 25, 1e-3f);
  EXPECT_EQ(c->localPosition().x, 100);
  EXPECT_FLOAT_EQ(seq.Duration(), 3);
}

// The delay becomes part of the timeline: the move runs from 0.5 to 1.5 and pushes the callback to
// 1.5. The checks fall at 0.75, at 1.25 while the callback is still pending, and at 1.5.
TEST_F(SequenceTest, DelayOfAnAppendedTweenMovesItsPlace) {
  GameObject* go = GameObject::Create("mover");
  int done = 0;
  tween::Sequence().Append(tween::LocalMoveXTo(go, 100, 1).SetDelay(0.5f)).AppendCallback([&] { ++done; });
  Step(0.75f);
  EXPECT_NEAR(go->localPosition().x, 25, 1e-3f);
  Step(0.5f);
  EXPECT_EQ(done, 0);
  Step(0.25f);
  EXPECT_EQ(done, 1);
}

TEST_F(SequenceTest, ATweenInASequenceIsNoLongerDrivenOnItsOwn) {
  GameObject* go = GameObject::Create("mover");
  Tween move = tween::LocalMoveXTo(go, 100, 1);
  Sequence seq = tween::Sequence();
  // Appending hands the move over to the sequence, so it waits out the interval and no longer
  // counts as an active tween. At 1.5 it is half done.
  seq.AppendInterval(1).Append(move);
  Step(0.5f);
  EXPECT_EQ(go->localPosition().x, 0);
  EXPECT_EQ(tweens().TweensActive(), 1);  // the sequence only
  Step(1.f);
  EXPECT_NEAR(go->localPosition().x, 50, 1e-3f);
}

TEST_F(SequenceTest, StepsCannotBeAddedOnceStarted) {
  Log::Capture log;
  GameObject* go = GameObject::Create("mover");
  Sequence seq = tween::Sequence();
  seq.AppendInterval(1);
  Step(0.5f);
  // The move is created after the first step, so it has played only the second half second when
  // checked.
  seq.Append(tween::LocalMoveXTo(go, 100, 1));
  EXPECT_TRUE(log.Contains("has started"));
  Step(0.5f);
  EXPECT_TRUE(seq.IsComplete());                  // its length did not grow
  EXPECT_NEAR(go->localPosition().x, 50, 1e-3f);  // the rejected tween plays on its own
}

TEST_F(SequenceTest, NestedSequenceAndPrependKeepTheirTimes) {
  GameObject* go = GameObject::Create("mover");
  std::vector<std::string> log;
  Sequence inner = tween::Sequence();
  inner.AppendCallback([&] { log.push_back("inner start"); })
      .Append(tween::LocalMoveXTo(go, 100, 1))
      .AppendCallback([&] { log.push_back("inner end"); });
  Sequence outer = tween::Sequence();
  // Prepending shifts what is already there, and the later prepend goes in front: "first" at 0,
  // the inner sequence from 0.5 to 1.5, "outer end" at 1.5.
  outer.Append(inner).AppendCallback([&] { log.push_back("outer end"); }).PrependInterval(0.5f).PrependCallback([&] {
    log.push_back("first");
  });
  Step(0.25f);
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  Step(0.75f);  // 1.0: half way through the inner move
  EXPECT_NEAR(go->localPosition().x, 50, 1e-3f);
  Step(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "inner start", "inner end", "outer end"}));
  EXPECT_TRUE(outer.IsComplete());
}

TEST_F(SequenceTest, RestartLoopsRewindAndRunCallbacksEveryLoop) {
  GameObject* go = GameObject::Create("mover");
  int ends = 0, completions = 0;
  Sequence seq = tween::Sequence();
  seq.Append(tween::LocalMoveXTo(go, 100, 1)).AppendCallback([&] { ++ends; }).SetLoops(3).OnComplete([&] {
    ++completions;
  });
  Step(1.5f);
  EXPECT_EQ(ends, 1);
  EXPECT_NEAR(go->localPosition().x, 50, 1e-3f);  // from the start value again
  // This frame crosses the ends of loops two and three. The appended callback runs for both, while
  // OnComplete waits for the last loop.
  Step(10);
  EXPECT_EQ(ends, 3);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(go->localPosition().x, 100);
}

TEST_F(SequenceTest, YoyoSequencePlaysBackwards) {
  GameObject* go = GameObject::Create("mover");
  Sequence seq = tween::Sequence();
  seq.Append(tween::LocalMoveXTo(go, 100, 1)).Append(tween::LocalMoveYTo(go, 100, 1)).SetLoops(-1, LoopType::Yoyo);
  // One pass lasts 2 s, so 2.5 is the timeline at 1.5 going back, halfway through y; 3.5 is the
  // timeline at 0.5, halfway through x with y undone.
  Step(2.5f);  // backwards through the y move
  EXPECT_EQ(go->localPosition().x, 100);
  EXPECT_NEAR(go->localPosition().y, 50, 1e-3f);
  Step(1.f);  // backwards through the x move
  EXPECT_NEAR(go->localPosition().x, 50, 1e-3f);
  EXPECT_EQ(go->localPosition().y, 0);
  EXPECT_TRUE(seq.IsActive());
}

TEST_F(SequenceTest, EndlessStepKeepsTheSequenceRunning) {
  GameObject* go = GameObject::Create("mover");
  int completions = 0;
  Sequence seq = tween::Sequence();
  seq.Append(tween::LocalMoveYTo(go, 50, 0.25f))
      .Append(tween::LocalMoveXTo(go, 100, 1).SetLoops(-1, LoopType::Yoyo))
      .OnComplete([&] { ++completions; });
  // The endless move starts at 0.25. Its 1.5 s are one second up to 100 and half a second back,
  // which gives 50.
  Step(1.75f);  // 1.5 s into the ping-pong: on the way back
  EXPECT_EQ(go->localPosition().y, 50);
  EXPECT_NEAR(go->localPosition().x, 50, 1e-3f);
  Step(100);
  EXPECT_TRUE(seq.IsActive());
  EXPECT_EQ(completions, 0);
}

TEST_F(SequenceTest, KillWithCompleteLandsEveryStepAtItsEnd) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  int completions = 0;
  Sequence seq = tween::Sequence();
  seq.Append(tween::LocalMoveXTo(a, 100, 1)).Append(tween::LocalMoveXTo(b, 100, 1)).OnComplete([&] { ++completions; });
  Step(0.5f);
  // b has not started yet, since its move begins at 1. Completing must still carry it to its end,
  // and OnComplete must run just once.
  seq.Kill(true);
  EXPECT_EQ(a->localPosition().x, 100);
  EXPECT_EQ(b->localPosition().x, 100);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, CallbackKillingTheSequenceStopsTheRestOfTheFrame) {
  std::vector<int> calls;
  Sequence seq = tween::Sequence();
  seq.InsertCallback(0.1f, [&] { calls.push_back(1); })
      .InsertCallback(0.2f,
                      [&] {
                        calls.push_back(2);
                        tween::KillAll();
                      })
      .InsertCallback(0.3f, [&] { calls.push_back(3); });
  // The frame reaches past all three callbacks, but the kill at 0.2 must take effect at once and
  // keep the one at 0.3 from running.
  Step(1);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  EXPECT_FALSE(seq.IsActive());
}

}  // namespace
}  // namespace engine::testing
