// Any ads.json: the settings read from it are the defaults or values within their ranges.
#include <cstdlib>

#include "engine/core/Log.h"
#include "game/services/AdSettings.h"
#include "tests/fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const engine::Log::Sink quiet = engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
  fuzz::WriteInput(fuzz::Folder() / "ads.json", data, size);
  const game::AdSettings settings = game::AdSettings::Load(fuzz::Folder());
  if (!game::AdSettings::IsAppKey(settings.appKey)) std::abort();
  if (!(settings.loadDelaySeconds >= 0 && settings.loadDelaySeconds <= game::AdSettings::kMaxLoadDelaySeconds))
    std::abort();
  for (const auto& [placement, cap] : settings.caps)
    if (cap < 0) std::abort();
  return 0;
}
