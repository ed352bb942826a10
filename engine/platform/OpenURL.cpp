#include <SDL.h>

#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

#if defined(__EMSCRIPTEN__)
#include "engine/platform/BrowserPage.h"
#endif

namespace engine::Platform {
namespace {

// The addresses handed on so far, kept per engine so that tests can check what a button opened.
struct OpenedURLsState {
  explicit OpenedURLsState(Engine&) {}
  std::vector<std::string> urls;
};

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

// RFC 3986's unreserved and reserved characters plus '%' for escapes. The address never reaches
// a shell (SDL runs xdg-open with it as one argument), but quotes, spaces, backticks and the like
// have no business in an address and are the usual sign of one built from unchecked input.
bool IsURLCharacter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (std::isalnum(byte)) return true;
  constexpr std::string_view kAllowed = "-._~:/?#[]@!$&'()*+,;=%";
  return kAllowed.find(c) != std::string_view::npos;
}

}  // namespace

bool IsOpenableURL(std::string_view url) {
  size_t schemeLength = 0;
  if (StartsWithNoCase(url, "https://"))
    schemeLength = 8;
  else if (StartsWithNoCase(url, "http://"))
    schemeLength = 7;
  else
    return false;
  if (url.size() == schemeLength || url[schemeLength] == '/') return false;  // no host
  for (char c : url)
    if (!IsURLCharacter(c)) return false;
  return true;
}

bool OpenURL(std::string_view url) {
  if (!IsOpenableURL(url)) {
    Log::Warning("platform: refusing to open \"" + Printable(url) + "\": only plain http and https addresses");
    return false;
  }
  const std::string address(url);
  if (Engine::Running()) Engine::Get().Service<OpenedURLsState>().urls.push_back(address);
  if (InsideEditor()) {
    Log::Info("platform: headless, not opening " + address);
    return true;
  }
#if defined(__EMSCRIPTEN__)
  // A tab of its own, so the game's page stays where it was.
  BrowserPage::OpenTab(address);
  return true;
#endif
  if (SDL_OpenURL(address.c_str()) != 0) {
    Log::Warning("platform: cannot open " + address + ": " + SDL_GetError());
    return false;
  }
  return true;
}

const std::vector<std::string>& OpenedURLs() { return Engine::Get().Service<OpenedURLsState>().urls; }

}  // namespace engine::Platform
