// The game's tuning constants, the names of its stored keys and the few questions asked of the
// stored state (music, sound and motion switches, tutorial pending, rate prompt) in one static class.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace game {

class AppUtil {
 public:
  AppUtil() = delete;

  // Versus tuning.
  static constexpr int ROBOT_ONE_GOLD = 5;
  static constexpr int ROBOT_TWO_GOLD = 0;
  static constexpr int ROBOT_THREE_GOLD = 0;
  static constexpr int ROBOT_FRAGMENT = 8;
  static constexpr int ROBOT_WARN_COUNT = 4;
  static constexpr int ROBOT_MAX_LEVEL = 2;
  static constexpr int PLAYER = 1;
  static constexpr int ROBOT1 = 2;
  static constexpr int ROBOT2 = 3;

  // Boards and cells.
  static constexpr int LevelMinRow = 5;
  static constexpr int LevelMinCol = 8;
  static constexpr int LevelGuideRow = 5;
  static constexpr int LevelGuideCol = 7;
  static constexpr int ItemOneWidth = 22;
  static constexpr int ItemOneHeight = 19;
  static constexpr float Item2Top = 2.0f;

  // Economy and flow.
  static constexpr int HelpCoin = 25;
  static constexpr int CompleteSuccess = 2;
  static constexpr int MaxLayer = 2;
  static constexpr int ShowRateCount = 20;

  // Stored keys.
  static constexpr std::string_view GUIDE = "GUIDE";
  static constexpr std::string_view Audio = "Audio";
  static constexpr std::string_view Source = "Source";
  static constexpr std::string_view GOLD = "Gold";
  static constexpr std::string_view Level = "Level";
  static constexpr std::string_view Rate = "Rate";
  static constexpr std::string_view DailyDate = "dailyDate";
  static constexpr std::string_view DailyDays = "dailyDays";
  static constexpr std::string_view UserHead = "userHead";
  static constexpr std::string_view UserName = "userName";
  static constexpr std::string_view UserFirst = "userFirst";
  // The solo level left unfinished, so that it comes back as it was (a compact text, see SavedLevel).
  static constexpr std::string_view LevelInProgress = "LevelInProgress";
  // The settings panel's reduced-motion switch: 1 on, anything else off (the default).
  static constexpr std::string_view ReducedMotion = "ReducedMotion";
  // The game's store page, opened by the rate panel and appended to the share text. A stored
  // setting so a build for another store (or a test) can point elsewhere; http(s) only.
  static constexpr std::string_view StorePage = "StorePage";
  static constexpr std::string_view DefaultStorePage = "https://quilvane.example/store";
  // A remote-configuration key, not a stored one.
  static constexpr std::string_view willRemove = "willRemove";

  static bool OpenAudio();
  static bool OpenSource();
  static bool ShowGuide();
  static bool ShowRate();
  // True when long animations give way to short fades (the settings panel's switch). SDL tells
  // nothing of the desktop's own preference, so the stored switch is the only source.
  static bool ReduceMotion();

  static std::string StorePageAddress();

  // Calendar days as the daily reward stores and compares them: "yyyy:MM:dd", local time.
  static std::string FormatDate(std::time_t moment);
  static std::string Today();
  static std::string Yesterday();

  static void SaveAddGold(int gold);
  static void SaveGold(int gold);
  static int GetSaveGold();

  static constexpr int GetDifScale() { return 4; }
  static constexpr int GetItemWidth() { return ItemOneWidth * 4; }
  static constexpr int GetItemHeight() { return ItemOneHeight * 4; }
  static engine::Vec3 GetHexScale(float mul) { return {4 * mul, 4 * mul, 4 * mul}; }
};

}  // namespace game
