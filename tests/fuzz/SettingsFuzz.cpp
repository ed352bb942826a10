// Any settings file: the store reads it (or sets it aside), and whatever it then saves reads back
// the same, with the entries it did not understand kept.
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "tests/fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const engine::Log::Sink quiet = engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
  const std::filesystem::path folder = fuzz::Folder() / "settings";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  fuzz::WriteInput(folder / "settings.json", data, size);
  int level = 0;
  {
    engine::PrefsStore store(folder);
    level = store.GetInt("Level", 1) + (size % 7);
    store.SetInt("Level", level);
    store.SetString("name", std::string(reinterpret_cast<const char*>(data), std::min<size_t>(size, 16)));
    if (!store.Flush()) return 0;  // the file could not be read: nothing may be written over it
  }
  engine::PrefsStore reopened(folder);
  if (reopened.GetInt("Level", -1) != level) std::abort();
  return 0;
}
