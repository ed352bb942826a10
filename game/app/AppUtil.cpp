#include "game/app/AppUtil.h"

#include <algorithm>
#include <climits>

#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WallClock.h"
#include "game/app/RemoteSwitch.h"
#include "game/app/SceneNames.h"

namespace game {

using engine::Prefs::GetInt;

// On until stored otherwise; any value but 1 counts as off.
bool AppUtil::OpenAudio() { return GetInt(Audio, 1) == 1; }
bool AppUtil::OpenSource() { return GetInt(Source, 1) == 1; }
bool AppUtil::ReduceMotion() { return GetInt(ReducedMotion, 0) == 1; }
// A versus match plays by the normal rules even before the tutorial has been solved.
bool AppUtil::ShowGuide() { return GetInt(GUIDE, 0) == 0 && engine::Scenes::Active() != kRobotScene; }

bool AppUtil::ShowRate() {
  // Any non-zero value ends the prompt for good, whatever the remote switch says; with no switch
  // installed the prompt stays allowed.
  if (GetInt(Rate, 0) != 0) return false;
  RemoteSwitch* remote = RemoteSwitch::Installed();
  return !(remote && remote->GetBoolConfig(willRemove));
}

int AppUtil::LevelPictureNumber() {
  int n = engine::Prefs::GetInt(Level, 1) % 100;
  if (n <= 0) n += 100;  // 0 reads as 100; a negative stored level still names a real picture
  return n;
}

std::string AppUtil::StorePageAddress() { return engine::Prefs::GetString(StorePage, DefaultStorePage); }

std::string AppUtil::FormatDate(std::time_t moment) {
  const std::tm local = engine::LocalTime(moment);
  char text[16];
  std::strftime(text, sizeof text, "%Y:%m:%d", &local);
  return text;
}
std::string AppUtil::Today() { return FormatDate(engine::WallClock::Get().Now()); }
std::string AppUtil::Yesterday() { return FormatDate(engine::ShiftDays(engine::WallClock::Get().Now(), -1)); }

// Saturates instead of wrapping: a balance near the int limit must not turn negative.
void AppUtil::SaveAddGold(int gold) {
  // Added in 64 bits: 2147483600 + 100 is clamped to 2147483647.
  const long long sum = static_cast<long long>(GetInt(GOLD, 0)) + gold;
  engine::Prefs::SetInt(GOLD, static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
}
void AppUtil::SaveGold(int gold) { engine::Prefs::SetInt(GOLD, gold); }
int AppUtil::GetSaveGold() { return GetInt(GOLD, 0); }

}  // namespace game
