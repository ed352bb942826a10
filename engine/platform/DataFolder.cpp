/*
 * Picks the per-user folder by trying SDL, then $HOME, then a path relative to the working
 * directory, with a warning for each fallback. The fallback folders are only named here, not
 * created.
 */
#include <SDL.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace engine::Platform {

std::filesystem::path DefaultDataFolder() {
  if (char* pref = SDL_GetPrefPath("Quilvane", "Quilvane")) {
    // Copied before SDL_free; then "/a/b/" becomes "/a/b", while a lone "/" stays.
    std::string folder(pref);
    SDL_free(pref);
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
  }
  const char* home = std::getenv("HOME");
  if (home && *home) {
    std::filesystem::path folder = std::filesystem::path(home) / ".local" / "share" / "Quilvane";
    Log::Warning("platform: no per-user folder from SDL (" + std::string(SDL_GetError()) + "); using " +
                 folder.string());
    return folder;
  }
  Log::Warning("platform: neither SDL nor $HOME gives a per-user folder; using ./quilvane-data");
  return std::filesystem::path("quilvane-data");
}

}  // namespace engine::Platform
