// Pausing and resuming the application: which SDL events send it to the background and back,
// what components are told, and that nothing of the game moves while it is away.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app/PauseEvents.h"
#include "engine/core/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Shortcuts.h"

namespace engine::testing {
namespace {

SDL_Event AppEvent(Uint32 type) {
  SDL_Event event{};
  event.type = type;
  return event;
}

// SDL gives all window events the same type and puts the actual change in a one-byte field of the
// window part, hence the cast.
SDL_Event WindowEvent(SDL_WindowEventID id) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = static_cast<Uint8>(id);
  return event;
}

struct PauseCase {
  const char* name;
  SDL_Event event;
  PauseChange expected;
};

// SDL announces a phone app's return in two events, and only the second, DIDENTERFOREGROUND,
// resumes. On the way out the first one, WILLENTERBACKGROUND, already pauses.
TEST(PauseEventsTest, TheBackgroundPausesAndComingBackResumesButLosingTheFocusDoesNeither) {
  const PauseCase cases[] = {
      {"window minimised", WindowEvent(SDL_WINDOWEVENT_MINIMIZED), PauseChange::Pause},
      {"window hidden", WindowEvent(SDL_WINDOWEVENT_HIDDEN), PauseChange::Pause},
      {"phone app to the background", AppEvent(SDL_APP_WILLENTERBACKGROUND), PauseChange::Pause},
      {"window restored", WindowEvent(SDL_WINDOWEVENT_RESTORED), PauseChange::Resume},
      {"window shown", WindowEvent(SDL_WINDOWEVENT_SHOWN), PauseChange::Resume},
      {"window maximised from the task bar", WindowEvent(SDL_WINDOWEVENT_MAXIMIZED), PauseChange::Resume},
      {"phone app in front again", AppEvent(SDL_APP_DIDENTERFOREGROUND), PauseChange::Resume},
      {"focus lost", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), PauseChange::None},
      {"focus gained", WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), PauseChange::None},
      {"window moved", WindowEvent(SDL_WINDOWEVENT_MOVED), PauseChange::None},
      {"phone app about to come back", AppEvent(SDL_APP_WILLENTERFOREGROUND), PauseChange::None},
      {"key press", AppEvent(SDL_KEYDOWN), PauseChange::None},
  };
  for (const PauseCase& c : cases) EXPECT_EQ(PauseChangeOf(c.event), c.expected) << c.name;
}

// Writes down what it is told and how far the game has gone for it.
class PauseProbe : public Component {
 public:
  // Every pause notice in order, true for paused and false for resumed, so a repeated notice shows
  // up as an extra entry.
  std::vector<bool> told;
  int updates = 0;
  int invoked = 0;
  int routineSteps = 0;

  // Never finishes: it adds a step for each second of game time, which makes it a clock that
  // should stop with the game.
  Routine Tick() {
    while (true) {
      co_await WaitForSeconds(1);
      ++routineSteps;
    }
  }

 protected:
  void Update() override { ++updates; }
  void OnApplicationPause(bool paused) override { told.push_back(paused); }
};

class PauseTest : public ::testing::Test {
 protected:
  // The harness is a member, so it is fully built before this body creates objects. One frame
  // passes first; then the routine, the call and the tween begin at the same game time, falling
  // due at 1 s, 2 s and 3 s.
  PauseTest() {
    GameObject* object = GameObject::Create("probe");
    probe = object->AddComponent<PauseProbe>();
    harness.Frame();
    probe->StartCoroutine("tick", probe->Tick());
    probe->Invoke("call", 2, [this] { ++probe->invoked; });
    tween::MoveTo(object, {300, 0, 0}, 3);  // 100 units a second
  }
  float x() const { return probe->gameObject()->position().x; }
  double gameTime() { return harness.engine().time().time(); }
  // Sends a window event the way SDL delivers one, to be read by the next frame.
  void Send(SDL_WindowEventID id) {
    // The event must carry the number of a real window, so the renderer that owns it has to exist
    // first. A failed ASSERT in this helper leaves only the helper; the test itself goes on.
    ASSERT_TRUE(harness.app().EnsureRenderer());
    SDL_Event event = WindowEvent(id);
    event.window.windowID = SDL_GetWindowID(harness.app().renderer()->window());
    ASSERT_EQ(SDL_PushEvent(&event), 1);
  }

  Harness harness;
  PauseProbe* probe = nullptr;
};

TEST_F(PauseTest, WhileMinimisedNoTimePassesAndNothingMovesTillTheWindowIsRestored) {
  harness.Step(0.5);
  const float xBefore = x();
  const double timeBefore = gameTime();
  const int updatesBefore = probe->updates;
  // Half a second at 100 units a second is about 50; the lower bound leaves room for frame
  // rounding.
  ASSERT_GT(xBefore, 40);

  Send(SDL_WINDOWEVENT_MINIMIZED);
  harness.Frame();
  ASSERT_TRUE(harness.app().paused());
  EXPECT_EQ(probe->told, std::vector<bool>{true});
  const double pausedAt = gameTime();
  const float xPaused = x();
  // Ten seconds would carry the routine, the call and the tween past their ends if any of them
  // still followed the clock.
  harness.Step(10);  // ten seconds of the clock, minimised
  EXPECT_EQ(gameTime(), pausedAt) << "game time stands still";
  EXPECT_EQ(x(), xPaused) << "the tween waits";
  EXPECT_EQ(probe->invoked, 0) << "the delayed call, due at 2 s, waits";
  EXPECT_EQ(probe->routineSteps, 0) << "the routine, due at 1 s, waits";
  EXPECT_LE(probe->updates, updatesBefore + 1) << "at most the frame that read the event updated";
  // The frame that reads the event may still advance the game a little, so the standstill is
  // measured from pausedAt, not from timeBefore.
  EXPECT_LT(pausedAt - timeBefore, 0.05);

  Send(SDL_WINDOWEVENT_RESTORED);
  harness.Frame();
  EXPECT_FALSE(harness.app().paused());
  EXPECT_EQ(probe->told, (std::vector<bool>{true, false}));
  // Had the ten seconds been handed over on resuming, game time would jump here by 10 instead of
  // by about one frame.
  EXPECT_NEAR(gameTime(), pausedAt, 0.02) << "the time away is not game time";
  harness.Step(1);
  // One second at 100 units a second; the tolerance of 3 units is 0.03 s of movement.
  EXPECT_NEAR(x(), xPaused + 100, 3) << "the move goes on from where it stood";
  // About 0.5 s before the pause and 1 s after it make 1.5 s, past the routine's first step and
  // short of its second.
  EXPECT_EQ(probe->routineSteps, 1);
  // Brings the total to about 2.1 s, just past the call's 2 s.
  harness.Step(0.6);
  EXPECT_EQ(probe->invoked, 1) << "due 2 s of game time after it was asked for";
}

TEST_F(PauseTest, PausingTwiceTellsOnceAndResumingWhenNotPausedTellsNothing) {
  // The game is not paused yet, so this must leave no entry; a notice here would put an extra
  // false in front.
  harness.app().SetPaused(false);
  harness.app().SetPaused(true);
  harness.app().SetPaused(true);
  harness.app().SetPaused(false);
  harness.app().SetPaused(false);
  EXPECT_EQ(probe->told, (std::vector<bool>{true, false}));
}

TEST_F(PauseTest, LosingTheFocusKeepsTheGameRunning) {
  Send(SDL_WINDOWEVENT_FOCUS_LOST);
  // The event is still queued at this point; the first frame of the step below reads it.
  const double before = gameTime();
  harness.Step(1);
  EXPECT_FALSE(harness.app().paused());
  EXPECT_TRUE(probe->told.empty());
  EXPECT_NEAR(gameTime() - before, 1, 0.02);
}

TEST_F(PauseTest, ThePauseItselfPutsTheSettingsOnDisk) {
  Prefs::SetInt("Level", 7);  // changed outside a frame: no flush has written it yet
  harness.app().SetPaused(true);
  std::ifstream file(harness.dataDir() / "settings.json");
  ASSERT_TRUE(file) << "written when the application went to the background";
  EXPECT_EQ(nlohmann::json::parse(file).value("Level", 0), 7);
}

}  // namespace
}  // namespace engine::testing
