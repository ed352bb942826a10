/*
 * Carries calls from C++ to JavaScript in two layers: each namespace function passes its strings
 * or flag to an EM_JS function, whose body runs as JavaScript. Strings cross as pointers into the
 * program's memory, and yes/no answers come back as 1 or 0. Outside a browser build the file
 * compiles to nothing, so callers need the same guard.
 */
#if defined(__EMSCRIPTEN__)
#include "engine/platform/BrowserPage.h"

#include <emscripten.h>

// The page's side of each call lives in tools/web/quilvane-page.js (Module.quilvanePage).
// clang-format off
EM_JS(void, quilvane_open_tab, (const char* url), {
  window.open(UTF8ToString(url), "_blank", "noopener");
});
EM_JS(int, quilvane_share, (const char* text, const char* picture), {
  return Module.quilvanePage.share(UTF8ToString(text), UTF8ToString(picture)) ? 1 : 0;
});
// UTF8ToString makes a JavaScript string of its own, so the page may go on using the text after
// the C++ string is gone.
EM_JS(void, quilvane_copy_text, (const char* text), {
  Module.quilvanePage.copyText(UTF8ToString(text));
});
EM_JS(void, quilvane_save_data_folder, (), {
  Module.quilvanePage.saveDataFolder();
});
EM_JS(int, quilvane_asset_here, (const char* path), {
  return Module.quilvanePage.assetHere(UTF8ToString(path)) ? 1 : 0;
});
EM_JS(void, quilvane_first_frame_shown, (), {
  Module.quilvanePage.firstFrameShown();
});
EM_JS(void, quilvane_show_keyboard, (int show), {
  Module.quilvanePage.showKeyboard(show !== 0);
});
// clang-format on

namespace engine::BrowserPage {

void OpenTab(const std::string& url) { quilvane_open_tab(url.c_str()); }
bool Share(const std::string& text, const std::string& picturePath) {
  return quilvane_share(text.c_str(), picturePath.c_str()) != 0;
}
void CopyText(const std::string& text) { quilvane_copy_text(text.c_str()); }
void SaveDataFolder() { quilvane_save_data_folder(); }
bool AssetHere(const std::string& path) { return quilvane_asset_here(path.c_str()) != 0; }
void FirstFrameShown() { quilvane_first_frame_shown(); }
void ShowKeyboard(bool show) { quilvane_show_keyboard(show ? 1 : 0); }

}  // namespace engine::BrowserPage
#endif
