#if defined(__EMSCRIPTEN__)
// The browser's main loop: the page calls one frame per display refresh, since a page that
// loops by itself never gets to show anything. The loop never returns to Run's caller, so no
// destructor saves anything at the end: each frame's own settings flush is the save, and what it
// (or anything else in the frame) wrote goes to the browser's storage right after.
#include <emscripten.h>

#include "engine/app/Application.h"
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
        app.Frame();
        BrowserPage::SaveDataFolder();
        if (app.drewLastFrame_ && !firstFrameShown) {
          firstFrameShown = true;
          BrowserPage::FirstFrameShown();
        }
      },
      this, 0, 1);
}

}  // namespace engine
#endif
