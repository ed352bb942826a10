// Any remote-config.json: fetching it never fails, and an absent key gives its default.
#include <chrono>
#include <cstdlib>

#include "engine/core/Log.h"
#include "game/services/LocalAnalyticsService.h"
#include "tests/fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A static initialiser runs once per process, so the silent sink is installed for the first
  // input and stays for the rest.
  static const engine::Log::Sink quiet = engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
  fuzz::WriteInput(fuzz::Folder() / "remote-config.json", data, size);
  game::LocalAnalyticsService service(fuzz::Folder());
  service.SetDefaults({{"quilvane-fuzz-absent", true}});
  service.Fetch(std::chrono::seconds(0));
  service.GetBoolean("willRemove");
  const std::string text(reinterpret_cast<const char*>(data), size);
  // An input that spells the key may set it to false, so the default of true is demanded only when
  // the name is nowhere in the bytes.
  if (text.find("quilvane-fuzz-absent") == std::string::npos && !service.GetBoolean("quilvane-fuzz-absent"))
    std::abort();
  return 0;
}
