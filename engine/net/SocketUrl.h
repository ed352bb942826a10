// A WebSocket address as the game accepts it: ws:// or wss://, a host, an optional port and a path.
// Anything else is refused with a sentence saying why, before any connection is tried.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::net {

struct SocketUrl {
  bool secure = false;  // wss://
  std::string host;     // without the brackets of an IPv6 address
  std::string port;     // "80" or "443" when the address names none
  std::string path;     // "/" when the address names none
  std::string text;     // the address as given

  // The address, or nothing with the reason in *error.
  static std::optional<SocketUrl> Parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace engine::net
