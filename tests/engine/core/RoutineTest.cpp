/*
 * Drives coroutines and delayed calls through the engine's scheduler on a clock the test moves
 * itself, so no test really sleeps. Robot's coroutines append to its log at each step, and tests
 * advance time with Frame or Run and compare the log with the steps that should have been reached.
 * Starting, stopping and asking about a routine go by name, and pending work belongs to the
 * component that started it. Two tests at the random generator check its range limits and
 * repeatable seeds without an engine.
 */
#include <gtest/gtest.h>

#include <limits>

#include "tests/engine/core/CoreFixture.h"

namespace engine::testing {
namespace {

class Robot : public Component {
 public:
  std::vector<std::string> log;
  // The tag is taken by value because a coroutine copies its parameters into its own frame. A
  // reference to a temporary string would dangle after the first wait.
  Routine Advance(std::string tag, float wait) {
    log.push_back(tag + " begins");
    co_await WaitForSeconds(wait);
    log.push_back(tag + " after wait");
    co_await WaitForSeconds(wait);
    log.push_back(tag + " ends");
  }
  Routine Realtime(float wait) {
    co_await WaitForSecondsRealtime(wait);
    log.push_back("real time reached");
  }
  Routine StopsItself() {
    co_await NextFrame{};
    // Stops by name, so it works only when the routine was started as "self". The running code is
    // not interrupted: it goes on to the next co_await and is not resumed from there.
    StopCoroutine("self");
    log.push_back("still runs to its next wait");
    co_await WaitForSeconds(0);
    log.push_back("never");
  }
  Routine Throws() {
    // Waiting first makes the exception surface while the scheduler resumes the routine, not
    // inside StartCoroutine.
    co_await NextFrame{};
    throw std::runtime_error("boom");
  }
};

class RoutineTest : public CoreFixture {
 protected:
  // Member initialisers run after the base fixture is constructed, so the engine already exists
  // when the object is created.
  Robot* robot = GameObject::Create("robot")->AddComponent<Robot>();
};

TEST_F(RoutineTest, RunsUntilItsFirstWaitAtOnceThenResumesInGameTime) {
  robot->StartCoroutine("walk", robot->Advance("walk", 1.0f));
  EXPECT_EQ(robot->log, (std::vector<std::string>{"walk begins"}));
  EXPECT_TRUE(robot->IsRoutineRunning("walk"));
  Run(0.9);
  EXPECT_EQ(robot->log.size(), 1u);
  // 0.9 + 0.2 = 1.1 s passes the first 1 s wait. The second wait starts at that resume, so the
  // routine ends near 2 s, inside the next Run(1.0).
  Run(0.2);
  EXPECT_EQ(robot->log.back(), "walk after wait");
  Run(1.0);
  EXPECT_EQ(robot->log.back(), "walk ends");
  EXPECT_FALSE(robot->IsRoutineRunning("walk"));
}

TEST_F(RoutineTest, CancelledByNameNeverResumesEvenWhenDueInTheSameFrame) {
  robot->StartCoroutine("a", robot->Advance("a", 0.5f));
  // Reusing a name does not replace the first routine. Both begin, and a single StopCoroutine("a")
  // ends both.
  robot->StartCoroutine("a", robot->Advance("a2", 0.5f));
  robot->StartCoroutine("b", robot->Advance("b", 0.5f));
  // Moves the clock without running a frame, so all three are overdue but none has resumed when
  // "a" is stopped.
  clock.Advance(10);  // everything is long due
  robot->StopCoroutine("a");
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(robot->log, (std::vector<std::string>{"a begins", "a2 begins", "b begins", "b after wait", "b ends"}));
}

TEST_F(RoutineTest, RoutinesDieWithTheirComponent) {
  robot->StartCoroutine("walk", robot->Advance("walk", 0.5f));
  robot->Invoke("later", 0.5f, [] { FAIL() << "a destroyed component's call ran"; });
  GameObject::Destroy(robot->gameObject());
  Frame();
  // The destroyed component's work is removed from the queue, not merely skipped when it falls
  // due.
  EXPECT_EQ(engine->scheduler().pendingCount(), 0u);
  // Runs well past the 0.5 s due time, so a surviving call would reach its FAIL.
  Run(2);
}

TEST_F(RoutineTest, RealTimeWaitIgnoresSlowGameTime) {
  engine->time().SetMaximumDeltaTime(0.01);  // game time crawls: 0.01 s per frame of 0.1 s
  robot->StartCoroutine("real", robot->Realtime(1.0f));
  // Nine frames make 0.9 s of real time, short of the 1 s wait, and the 0.11 s frame brings it to
  // 1.01 s. Game time gains at most 0.01 s a frame, about 0.1 s in all.
  for (int i = 0; i < 9; ++i) Frame(0.1);
  EXPECT_TRUE(robot->log.empty());
  Frame(0.11);
  EXPECT_EQ(robot->log, (std::vector<std::string>{"real time reached"}));
  EXPECT_LT(engine->time().time(), 0.2);
}

TEST_F(RoutineTest, StoppingItselfEndsAtTheNextWait) {
  robot->StartCoroutine("self", robot->StopsItself());
  Run(1);
  EXPECT_EQ(robot->log, (std::vector<std::string>{"still runs to its next wait"}));
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnded) {
  Log::Capture log;
  robot->StartCoroutine("bad", robot->Throws());
  Frame();
  Frame();
  EXPECT_TRUE(log.Contains("boom"));
  EXPECT_FALSE(robot->IsRoutineRunning("bad"));
}

TEST_F(RoutineTest, DelayedCallsRunOnceInGameTimeAndCanBeCancelled) {
  int next = 0, other = 0;
  robot->Invoke("GONextLevel", 0.5f, [&] { ++next; });
  robot->Invoke("other", 0.5f, [&] { ++other; });
  EXPECT_TRUE(robot->IsInvoking("GONextLevel"));
  Run(0.45);
  robot->CancelInvoke("other");
  EXPECT_EQ(next, 0);
  Run(0.1);
  // Runs on after the call has fired at 0.5 s, to show that it does not repeat.
  Run(1);
  EXPECT_EQ(next, 1);
  EXPECT_EQ(other, 0);
  EXPECT_FALSE(robot->IsInvoking("GONextLevel"));
}

TEST_F(RoutineTest, ACallbackMayStartAndCancelOthers) {
  int ran = 0;
  robot->Invoke("first", 0.1f, [&] {
    robot->CancelInvoke("second");
    robot->Invoke("third", 0.1f, [&] { ran += 100; });
    ++ran;
  });
  robot->Invoke("second", 0.1f, [&] { ran += 10; });
  Run(1);
  // 1 from "first" plus 100 from "third" gives 101. Both "first" and "second" are due at 0.1 s, so
  // a cancelled "second" that still ran would make it 111.
  EXPECT_EQ(ran, 101);
}

TEST(RandomTest, IntegerRangeExcludesTheUpperBound) {
  RandomGenerator random(1);
  std::vector<int> seen(25, 0);
  // Expected values are 5 to 19. The array is wider than that, so a stray value is recorded and
  // reported, and at() throws for one outside 0 to 24.
  for (int i = 0; i < 5000; ++i) ++seen.at(static_cast<size_t>(random.Range(5, 20)));
  for (int v = 0; v < 25; ++v) EXPECT_EQ(seen[static_cast<size_t>(v)] > 0, v >= 5 && v < 20) << v;
  EXPECT_EQ(random.Range(3, 3), 3);
  // An empty or reversed range returns its first argument: 3 for (3, 3) and 7 for (7, 2).
  EXPECT_EQ(random.Range(7, 2), 7);
}

TEST(RandomTest, FloatRangeStaysInsideAndSeedsRepeat) {
  RandomGenerator a(99), b(99);
  for (int i = 0; i < 1000; ++i) {
    const float v = a.Range(1.0f, 4.0f);
    EXPECT_GE(v, 1.0f);
    EXPECT_LE(v, 4.0f);
    EXPECT_EQ(v, b.Range(1.0f, 4.0f));
  }
  EXPECT_EQ(a.Range(2.5f, 2.5f), 2.5f);
}

TEST_F(RoutineTest, NextDueIsTheSoonestLiveRoutineOrDelayedCall) {
  Scheduler& scheduler = engine->scheduler();
  EXPECT_EQ(scheduler.SecondsUntilNextDue(), std::numeric_limits<double>::infinity());
  robot->StartCoroutine("walk", robot->Advance("walk", 2.0f));
  robot->StartCoroutine("real", robot->Realtime(1.5f));
  robot->Invoke("soon", 0.5f, [] {});
  EXPECT_NEAR(scheduler.SecondsUntilNextDue(), 0.5, 1e-6);
  robot->CancelInvoke("soon");
  EXPECT_NEAR(scheduler.SecondsUntilNextDue(), 1.5, 1e-6) << "the cancelled call no longer counts";
  Run(1.0);
  // The real-time wait has 1.5 - 1.0 = 0.5 s left, less than the 1 s left of "walk". The tolerance
  // is wider because Run moves in whole frames.
  EXPECT_NEAR(scheduler.SecondsUntilNextDue(), 0.5, 1e-2) << "real time moves on too";
  robot->StartCoroutine("self", robot->StopsItself());
  EXPECT_EQ(scheduler.SecondsUntilNextDue(), 0) << "waits for the next frame";
}

}  // namespace
}  // namespace engine::testing
