#include <SDL.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace engine::Platform {
namespace {

namespace fs = std::filesystem;

// A variable that holds an absolute path; anything else counts as unset (the XDG rule for
// XDG_DATA_HOME: a relative value would move with the working folder, an empty one lead to /).
std::optional<fs::path> AbsolutePathIn(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value || value[0] != '/') return std::nullopt;
  return fs::path(value);
}

#if !defined(__EMSCRIPTEN__)
// Makes each missing folder of path, private to the user as SDL makes them.
bool MakeFolders(const fs::path& path, std::string& error) {
  fs::path made;
  for (const fs::path& part : path) {
    made /= part;
    if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
      error = "cannot create " + made.string() + ": " + std::strerror(errno);
      return false;
    }
  }
  std::error_code ec;
  if (!fs::is_directory(path, ec)) {
    error = path.string() + " is not a folder";
    return false;
  }
  return true;
}
#endif

}  // namespace

std::filesystem::path DefaultDataFolder() {
  const std::optional<fs::path> home = AbsolutePathIn("HOME");
  std::string problem;
#if defined(__EMSCRIPTEN__)
  // The page's folder is SDL's, which reads no environment there.
  if (char* pref = SDL_GetPrefPath("Quilvane", "Quilvane")) {
    std::string folder(pref);
    SDL_free(pref);
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
  }
  problem = SDL_GetError();
#else
  // The folder SDL's per-user path names ($XDG_DATA_HOME/Quilvane/Quilvane), chosen here
  // since SDL takes any value of XDG_DATA_HOME as it is.
  std::optional<fs::path> dataHome = AbsolutePathIn("XDG_DATA_HOME");
  if (!dataHome && home) dataHome = *home / ".local" / "share";
  if (dataHome) {
    const fs::path folder = *dataHome / "Quilvane" / "Quilvane";
    if (MakeFolders(folder, problem)) return folder;
  } else {
    problem = "neither XDG_DATA_HOME nor HOME is an absolute path";
  }
#endif
  if (home) {
    fs::path folder = *home / ".local" / "share" / "Quilvane";
    Log::Warning("platform: no per-user folder (" + problem + "); using " + folder.string());
    return folder;
  }
  Log::Warning("platform: no per-user folder (" + problem + "), and $HOME gives none; using ./quilvane-data");
  return fs::path("quilvane-data");
}

}  // namespace engine::Platform
