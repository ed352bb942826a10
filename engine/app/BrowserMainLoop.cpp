#if defined(__EMSCRIPTEN__)
// The browser's main loop: the page calls one frame per display refresh, since a page that
// loops by itself never gets to show anything. The first call opens the canvas, the next ones
// build the first scene in short steps (SteppedStart, two a refresh), and the art the first
// frame did not show is made after it, a few milliseconds a call, so that the page gets back to
// the browser often while the game starts. The sound device opens at the player's first tap or
// key after that frame: a browser lets a page's sound play only from then on, and opening it
// costs a long task of its own. On a still screen the loop rests, as a window sleeps: the page
// calls no frame until an event, the next timed wake-up or a fetched file wakes it. The loop
// never returns to Run's caller, so no destructor saves anything at the end: each frame's own
// settings flush is the save, and what it (or anything else in the frame) wrote goes to the
// browser's storage right after.
#include <SDL_events.h>
#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/SteppedStart.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Stopwatch.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/BrowserPage.h"
#include "engine/render/ResourceCache.h"

namespace engine {
namespace {

bool resting = false;
long wakeTimer = 0;
bool firstFrameShown = false;
bool gestureSeen = false;  // a tap, click or key the browser lets sound start with
bool soundOpened = false;
// Until the first scene is ready. A step of about 8 ms (with the call's own work, about 10): a
// phone several times slower than this machine still gets back to the page within 50 ms.
std::optional<SteppedStart> starting;
constexpr double kStartStepSeconds = 0.008;

void Wake() {
  if (!resting) return;
  resting = false;
  if (wakeTimer != 0) emscripten_clear_timeout(wakeTimer);
  wakeTimer = 0;
  // The next frame runs at the next display refresh.
  emscripten_resume_main_loop();
}

// Until an event wakes the loop, or after seconds when not negative.
void Rest(double seconds) {
  resting = true;
  emscripten_pause_main_loop();
  if (seconds < 0) return;
  wakeTimer = emscripten_set_timeout(
      [](void*) {
        wakeTimer = 0;
        Wake();
      },
      seconds * 1000, nullptr);
}

// Within the gesture's own event handler, where every browser lets a sound context start.
void OpenSoundAfterGesture() {
  if (soundOpened || !gestureSeen || !firstFrameShown || !Engine::Running()) return;
  soundOpened = true;
  // The clips loaded so far are decoded again for the device; the music starts on it.
  Engine::Get().Service<AudioSystem>().Open(AudioMode::Device);
}

}  // namespace

void Application::RunInBrowser(std::string_view firstScene) {
  starting.emplace(firstScene);
  // Every event SDL takes from the page (a press, a key, a resize, the tab shown again).
  SDL_AddEventWatch(
      [](void*, SDL_Event*) {
        Wake();
        return 0;
      },
      nullptr);
  emscripten_set_main_loop_arg(
      [](void* self) {
        Application& app = *static_cast<Application*>(self);
        if (app.Stopping()) {
          app.FinalStatus();
          BrowserPage::SaveDataFolder();
          emscripten_cancel_main_loop();
          return;
        }
        if (!app.renderer_) {
          // The canvas first, in a call of its own, so that the scene is laid out and its art made
          // once, at the canvas's size and density.
          if (!app.EnsureRenderer()) emscripten_cancel_main_loop();
          return;
        }
        if (starting) {
          const SteppedStart::Outcome outcome = starting->Step(*app.engine_, kStartStepSeconds);
          if (outcome == SteppedStart::Outcome::Working) {
            // Another step before the next refresh, as a task of its own: a step a refresh would
            // leave the page idle half the time and the first frame a quarter later.
            emscripten_set_timeout(
                [](void* engine) {
                  if (starting) starting->Step(*static_cast<Engine*>(engine), kStartStepSeconds);
                },
                0, app.engine_.get());
            return;
          }
          starting.reset();
          if (outcome == SteppedStart::Outcome::Failed) {
            emscripten_cancel_main_loop();
            return;
          }
          // The start-up is no frame's time; the first frame comes at the next refresh.
          app.lastRealTime_ = app.engine_->time().realtimeSinceStartup();
          return;
        }
        static bool typing = false;
        const Stopwatch frame;
        app.Frame();
        BrowserPage::SaveDataFolder();
        if (app.drewLastFrame_ && !firstFrameShown) {
          firstFrameShown = true;
          BrowserPage::FirstFrameShown();
          OpenSoundAfterGesture();  // for a tap made while the game was loading
          return;
        }
        // A phone shows its keyboard only for a text field of the page's own.
        if (const bool focused = app.engine_->Service<InputSystem>().focused() != nullptr; focused != typing) {
          typing = focused;
          BrowserPage::ShowKeyboard(typing);
        }
        // An event that came during the frame is for the next one.
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
        if (app.paused()) {
          Rest(-1);
          return;
        }
        // What the first frame did not show is made ahead, a few milliseconds a refresh, so that a
        // panel opened later shows at once.
        if (app.engine_->Service<ResourceCache>().PrepareDeferredArt(kArtAheadSeconds)) return;
        // While something moves, the next refresh runs the next frame.
        const double wait = app.SecondsToNextFrame();
        const double left = wait - frame.seconds();
        if (wait > kFrameSeconds && left > 0) Rest(left);
      },
      this, 0, 1);
}

}  // namespace engine

// The page has something for the game: a fetched file, typing.
extern "C" EMSCRIPTEN_KEEPALIVE void quilvane_wake() { engine::Wake(); }

// The player's first tap, click or key, from the page's handler of it.
extern "C" EMSCRIPTEN_KEEPALIVE void quilvane_gesture() {
  engine::gestureSeen = true;
  engine::OpenSoundAfterGesture();
}

// What the phone's keyboard typed into the page's text field, for the game's focused field.
extern "C" EMSCRIPTEN_KEEPALIVE void quilvane_type_text(const char* utf8) {
  if (!engine::Engine::Running()) return;
  engine::Engine::Get().Service<engine::InputSystem>().TypeText(utf8);
  engine::Wake();
}

// Its Backspace (8) and Enter (13).
extern "C" EMSCRIPTEN_KEEPALIVE void quilvane_press_key(int key) {
  if (!engine::Engine::Running()) return;
  if (key == 8) engine::Engine::Get().Service<engine::InputSystem>().PressKey(SDLK_BACKSPACE);
  if (key == 13) engine::Engine::Get().Service<engine::InputSystem>().PressKey(SDLK_RETURN);
  engine::Wake();
}
#endif
