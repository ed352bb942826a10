#if defined(__EMSCRIPTEN__)
// The browser's main loop: the page calls one frame per display refresh, since a page that
// loops by itself never gets to show anything. The loop never returns to Run's caller, so no
// destructor saves anything at the end: each frame's own settings flush is the save, and what it
// (or anything else in the frame) wrote goes to the browser's storage right after.
#include <emscripten.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/BrowserPage.h"

namespace engine {

void Application::RunInBrowser() {
  emscripten_set_main_loop_arg(
      [](void* self) {
        Application& app = *static_cast<Application*>(self);
        static bool firstFrameShown = false;
        if (app.Stopping()) {
          app.FinalStatus();
          BrowserPage::SaveDataFolder();
          emscripten_cancel_main_loop();
          return;
        }
        static bool typing = false;
        app.Frame();
        app.OpenSoundOnceDrawn();
        BrowserPage::SaveDataFolder();
        if (app.drewLastFrame_ && !firstFrameShown) {
          firstFrameShown = true;
          BrowserPage::FirstFrameShown();
        }
        // A phone shows its keyboard only for a text field of the page's own.
        if (const bool focused = app.engine_->Service<InputSystem>().focused() != nullptr; focused != typing) {
          typing = focused;
          BrowserPage::ShowKeyboard(typing);
        }
      },
      this, 0, 1);
}

}  // namespace engine

// What the phone's keyboard typed into the page's text field, for the game's focused field.
extern "C" EMSCRIPTEN_KEEPALIVE void quilvane_type_text(const char* utf8) {
  if (engine::Engine::Running()) engine::Engine::Get().Service<engine::InputSystem>().TypeText(utf8);
}

// Its Backspace (8) and Enter (13).
extern "C" EMSCRIPTEN_KEEPALIVE void quilvane_press_key(int key) {
  if (!engine::Engine::Running()) return;
  if (key == 8) engine::Engine::Get().Service<engine::InputSystem>().PressKey(SDLK_BACKSPACE);
  if (key == 13) engine::Engine::Get().Service<engine::InputSystem>().PressKey(SDLK_RETURN);
}
#endif
