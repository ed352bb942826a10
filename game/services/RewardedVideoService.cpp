/*
 * Builds event arguments with one field filled in and the others left at their defaults, and gives
 * each event a readable name, which the recording fake writes into its call log.
 */
#include "game/services/RewardedVideoService.h"

namespace game {

using EventArgs = RewardedVideoService::EventArgs;

EventArgs EventArgs::Availability(bool available) {
  EventArgs args;
  args.available = available;
  return args;
}

EventArgs EventArgs::Placement(std::string placement) {
  EventArgs args;
  args.placement = std::move(placement);
  return args;
}

EventArgs EventArgs::Error(std::string error) {
  EventArgs args;
  args.error = std::move(error);
  return args;
}

std::string_view RewardedVideoService::Name(Event event) {
  switch (event) {
    case Event::Opened:
      return "opened";
    case Event::Closed:
      return "closed";
    case Event::AvailabilityChanged:
      return "availability changed";
    case Event::Started:
      return "started";
    case Event::Ended:
      return "ended";
    case Event::Rewarded:
      return "rewarded";
    case Event::ShowFailed:
      return "show failed";
  }
  // Reached only by a value outside the enum. The switch has no default, so compilers that check
  // enum switches can point out a new event that lacks a name.
  return "unknown";
}

}  // namespace game
