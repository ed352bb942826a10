/*
 * Turns the optional settings file into an AdSettings value. Load reads the text, Parse checks the
 * known keys and fills a copy that starts from the defaults, and IsAppKey judges the form of the
 * application key. An empty folder path or an absent file gives the defaults silently; a file that
 * cannot be read or is rejected gives them with one warning.
 */
#include "game/services/AdSettings.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"

namespace game {
namespace {

// The whole file or nothing: a half-read file would mix the player's values with defaults.
std::optional<AdSettings> Parse(const std::string& text, std::string& problem) {
  // With exceptions turned off by the last argument, malformed text comes back as a discarded
  // value, which the next test catches.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    problem = "not a JSON object";
    return std::nullopt;
  }
  AdSettings settings;
  if (auto it = json.find("appKey"); it != json.end()) {
    if (!it->is_string() || !AdSettings::IsAppKey(it->get<std::string>())) {
      problem = "appKey is not 8 lowercase hexadecimal characters";  // the value itself stays out of the log
      return std::nullopt;
    }
    settings.appKey = it->get<std::string>();
  }
  if (auto it = json.find("loadDelaySeconds"); it != json.end()) {
    if (!it->is_number() || it->get<double>() < 0 || it->get<double>() > AdSettings::kMaxLoadDelaySeconds) {
      problem = "loadDelaySeconds is not a number from 0 to 60";
      return std::nullopt;
    }
    settings.loadDelaySeconds = it->get<float>();
  }
  if (auto it = json.find("caps"); it != json.end()) {
    if (!it->is_object()) {
      problem = "caps is not an object";
      return std::nullopt;
    }
    for (const auto& [placement, cap] : it->items()) {
      // Read as long long so that a cap such as 3000000000 is refused here instead of being
      // squeezed into an int. A cap of 0 is accepted and blocks its placement from the first
      // request.
      if (!cap.is_number_integer() || cap.get<long long>() < 0 || cap.get<long long>() > 1000000) {
        problem = "the cap of a placement is not a whole number from 0 to 1000000";
        return std::nullopt;
      }
      settings.caps[placement] = cap.get<int>();
    }
  }
  return settings;
}

}  // namespace

bool AdSettings::IsAppKey(std::string_view key) {
  if (key.size() != 8) return false;
  for (char c : key)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

AdSettings AdSettings::Load(const std::filesystem::path& dataDir) {
  if (dataDir.empty()) return {};
  const engine::FileReadResult file = engine::ReadSmallFile(dataDir / kFileName);
  if (file.status == engine::FileReadResult::Status::Missing) return {};
  // Starts as the read's own reason; Parse replaces it when the text was read but refused, so the
  // warning names the step that failed.
  std::string problem = file.reason;
  if (file.status == engine::FileReadResult::Status::Read)
    if (std::optional<AdSettings> parsed = Parse(file.text, problem)) return *parsed;
  engine::Log::Warning(std::string(kFileName) + " ignored (" + problem + "); using the default ad settings");
  return {};
}

}  // namespace game
