// The game's tuning constants, the names of its stored keys and the few questions asked of the
// stored state (music, sound and motion switches, tutorial pending, rate prompt) in one static class.
// Every amount of gold the game pays or charges and the robots' pace are here, so that the
// economy can be read and tuned in one place.
#pragma once

#include <array>
#include <ctime>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace game {

class AppUtil {
 public:
  AppUtil() = delete;

  // Gold paid.
  // A solved solo level; the level-complete panel's video pays it once more (the x2).
  static constexpr int CompleteSuccess = 2;
  // The versus result, by the player's place: first, second, third.
  static constexpr int ROBOT_ONE_GOLD = 5;
  static constexpr int ROBOT_TWO_GOLD = 0;
  static constexpr int ROBOT_THREE_GOLD = 0;
  // The gold shop's video.
  static constexpr int ShopVideoGold = 10;
  // The daily reward on day index d (the streak so far): DailyFirstGold + DailyGrowthGold * d,
  // growing up to d = DailyLastGrowingDay and staying there; a claim after a video pays
  // DailyVideoMultiplier times as much.
  static constexpr int DailyFirstGold = 20;
  static constexpr int DailyGrowthGold = 10;
  static constexpr int DailyLastGrowingDay = 5;
  static constexpr int DailyVideoMultiplier = 2;

  // Gold charged.
  // One hint.
  static constexpr int HelpCoin = 25;
  // Unlocking a picture pack, in the order of the pack catalogue (Sea, Night, Gardens, Cities,
  // Mountains, Patterns).
  static constexpr std::array<int, 6> PackPrices{50, 100, 150, 200, 250, 300};

  // The robots' pace: each waits a whole number of seconds from RobotMinStepSeconds up to, not
  // including, RobotStepSecondsBound (5 to 19) before its next piece.
  static constexpr int RobotMinStepSeconds = 5;
  static constexpr int RobotStepSecondsBound = 20;
  // How long a robot shows its finished first round before it moves on to the second.
  static constexpr float RobotRoundChangeSeconds = 1;

  // Versus rules.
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

  // Flow.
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
  // The online race server (ws:// or wss://); empty, the default, races the game's own robots.
  static constexpr std::string_view VersusServer = "VersusServer";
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
  // The number of the picture of the stored level, 1 to 100.
  static int LevelPictureNumber();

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
