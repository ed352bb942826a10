#include "engine/core/WallClock.h"

#include "engine/core/Engine.h"

namespace engine {

WallClock& WallClock::Get() { return Engine::Get().Service<WallClock>(); }

std::tm LocalTime(std::time_t moment) {
  std::tm local{};
  localtime_r(&moment, &local);
  return local;
}

std::time_t ShiftDays(std::time_t moment, int days) {
  std::tm local = LocalTime(moment);
  local.tm_mday += days;
  local.tm_hour = 12;  // midday: never lands in a skipped or doubled hour
  local.tm_min = local.tm_sec = 0;
  local.tm_isdst = -1;
  return std::mktime(&local);
}

}  // namespace engine
