// Any settings file: the store reads it (or sets it aside), and whatever it then saves reads back
// the same, with the entries it did not understand kept. The level in progress that the game
// parses out of it is read safely, and one that reads back writes out the same.
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/app/AppUtil.h"
#include "game/rules/SavedLevel.h"
#include "tests/fuzz/FuzzFolder.h"

namespace {

void CheckSavedLevel(std::string_view text) {
  const auto saved = game::SavedLevel::Parse(text);
  if (saved && game::SavedLevel::Parse(saved->Format()) != saved) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const engine::Log::Sink quiet = engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
  const std::filesystem::path folder = fuzz::Folder() / "settings";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  fuzz::WriteInput(folder / "settings.json", data, size);
  int level = 0;
  {
    engine::PrefsStore store(folder);
    CheckSavedLevel(store.GetString(game::AppUtil::LevelInProgress));
    // Most inputs are no settings file; taken as the stored value itself they reach the parser directly.
    CheckSavedLevel(std::string_view(reinterpret_cast<const char*>(data), size));
    level = store.GetInt("Level", 1) + (size % 7);
    store.SetInt("Level", level);
    store.SetString("name", std::string(reinterpret_cast<const char*>(data), std::min<size_t>(size, 16)));
    if (!store.Flush()) return 0;  // the file could not be read: nothing may be written over it
  }
  engine::PrefsStore reopened(folder);
  if (reopened.GetInt("Level", -1) != level) std::abort();
  return 0;
}
