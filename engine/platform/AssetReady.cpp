#include "engine/platform/Platform.h"

#if defined(__EMSCRIPTEN__)
#include <string>

#include "engine/platform/BrowserPage.h"
#endif

namespace engine::Platform {

bool AssetReady(std::string_view path) {
#if defined(__EMSCRIPTEN__)
  return BrowserPage::AssetHere(std::string(path));
#else
  static_cast<void>(path);  // a program is installed with all its files
  return true;
#endif
}

}  // namespace engine::Platform
