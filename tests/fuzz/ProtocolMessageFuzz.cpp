// Any bytes a player can send the server: parsed into a message whose fields are within the
// protocol's limits, or refused with a reason; never a crash, a hang or an exception.
#include <cstdlib>
#include <string_view>
#include <variant>

#include "game/versus/RoomCode.h"
#include "server/protocol/ClientMessage.h"
#include "server/protocol/PlayerCheck.h"
#include "server/protocol/ServerMessage.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const server::ParsedMessage parsed = server::ParseClientMessage(text);
  if (!parsed.message) {
    Check(parsed.reason != server::Reason::Count);
    // The refusal goes back to the client: it must be writable whatever was sent.
    Check(!server::out::Error(parsed.reason, parsed.of).dump().empty());
    return 0;
  }
  Check(size <= server::kMaxMessageBytes);
  Check(parsed.of == server::TypeName(*parsed.message));
  if (const auto* hello = std::get_if<server::msg::Hello>(&*parsed.message);
      hello && hello->version == server::kProtocolVersion) {
    Check(server::IsAcceptableName(hello->player.name) && server::IsAcceptableHead(hello->player.head));
    Check(hello->player.wins >= 0 && hello->player.wins <= server::kMaxWins);
    Check(!server::out::Room("ABCDE", 0, 0, {hello->player}).dump().empty());
  }
  const auto normalCode = [](const std::string& code) {
    return game::RoomCode::Valid(code) && game::RoomCode::Normal(code) == code;
  };
  if (const auto* join = std::get_if<server::msg::JoinRoom>(&*parsed.message)) Check(normalCode(join->code));
  if (const auto* create = std::get_if<server::msg::CreateRoom>(&*parsed.message))
    Check(!create->code || normalCode(*create->code));
  if (const auto* place = std::get_if<server::msg::Place>(&*parsed.message))
    Check(place->round >= 1 && place->round <= 2 && place->seat >= 0 && place->seat <= 2 && place->piece >= 0);
  return 0;
}
