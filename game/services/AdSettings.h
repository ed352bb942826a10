// The rewarded-video settings of this install, from the optional ads.json in the data folder:
// the advertising service's application key, the local service's load delay and placement caps.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace game {

class AdSettings {
 public:
  static constexpr std::string_view kFileName = "ads.json";
  static constexpr std::string_view kDefaultAppKey = "a7e40f19";
  static constexpr float kDefaultLoadDelaySeconds = 2.f;
  static constexpr float kMaxLoadDelaySeconds = 60.f;

  std::string appKey{kDefaultAppKey};
  float loadDelaySeconds = kDefaultLoadDelaySeconds;
  std::map<std::string, int, std::less<>> caps;  // placement -> videos per run; absent: no cap

  // The defaults when the file is absent; also, with one log line, when it is malformed.
  static AdSettings Load(const std::filesystem::path& dataDir);
  // An application key has exactly 8 lowercase hexadecimal characters.
  static bool IsAppKey(std::string_view key);
};

}  // namespace game
