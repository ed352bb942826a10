// Why the server refused a message or a connection: the names the protocol sends and the metrics
// count, and a sentence for each that the game can show as it is.
#pragma once

#include <array>
#include <string_view>

namespace server {

enum class Reason {
  Malformed,
  UnknownType,
  BadField,
  BadName,
  BadHead,
  OutOfOrder,
  Rate,
  NoRoom,
  RoomFull,
  RoomStarted,
  RoomTaken,
  NotHost,
  NotYourSeat,
  WrongRound,
  BadPiece,
  AlreadyPlaced,
  DoesNotFit,
  NothingToUndo,
  Stopping,
  TooLarge,
  Version,
  TooManyErrors,
  Origin,
  AddressLimit,
  Full,
  Idle,
  TlsRequired,
  Unavailable,
  Count,
};

inline constexpr std::array<Reason, static_cast<size_t>(Reason::Count)> kAllReasons = [] {
  std::array<Reason, static_cast<size_t>(Reason::Count)> all{};
  for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<Reason>(i);
  return all;
}();

// The protocol's name: "bad_field", "does_not_fit", ...
std::string_view ReasonName(Reason reason);
// A sentence a player can read.
std::string_view ReasonText(Reason reason);

}  // namespace server
