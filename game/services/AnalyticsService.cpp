/*
 * Gives each dependency status its text for log messages; a value outside the enumeration, which a
 * cast can produce, falls through to "Unknown".
 */
#include "game/services/AnalyticsService.h"

namespace game {

std::string_view AnalyticsService::Name(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  return "Unknown";
}

}  // namespace game
