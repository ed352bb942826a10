/*
 * Keeps copied text in two places: SetText writes the system clipboard when there is one to use
 * and the engine's own copy each time, and GetText asks the system first.
 */
#include "engine/platform/Clipboard.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

#if defined(__EMSCRIPTEN__)
#include "engine/platform/BrowserPage.h"
#endif

namespace engine::Clipboard {
namespace {

struct ClipboardState {
  explicit ClipboardState(Engine&) {}
  std::string text;
};

// A headless run leaves the user's clipboard alone even if SDL video is up.
bool SystemClipboard() { return !Platform::InsideEditor() && SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

void SetText(std::string_view text) {
  std::string copy(text);
#if defined(__EMSCRIPTEN__)
  // SDL keeps a browser's clipboard text to itself; the page hands it to the system's.
  if (!Platform::InsideEditor()) BrowserPage::CopyText(copy);
#endif
  if (SystemClipboard() && SDL_SetClipboardText(copy.c_str()) != 0)
    Log::Warning(std::string("clipboard: cannot set the system clipboard: ") + SDL_GetError());
  // Stored even when SDL refused the text, and moved last because the calls above still read it.
  Engine::Get().Service<ClipboardState>().text = std::move(copy);
}

std::string GetText() {
  if (SystemClipboard()) {
    if (char* text = SDL_GetClipboardText()) {
      std::string result(text);
      SDL_free(text);
      return result;
    }
  }
  return Engine::Get().Service<ClipboardState>().text;
}

}  // namespace engine::Clipboard
