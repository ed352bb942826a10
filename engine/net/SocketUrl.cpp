/*
 * Turns address text into the parts a connection needs, or refuses it with a reason. Parse works
 * from the left: the scheme, then everything up to the first slash as host and port, with the
 * remainder as the path. Each check that fails leaves through Refuse, so a caller gets either a
 * complete SocketUrl or nothing.
 */
#include "engine/net/SocketUrl.h"

#include <algorithm>
#include <cctype>

namespace engine::net {
namespace {

std::optional<SocketUrl> Refuse(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return std::nullopt;
}

// The cast matters: isalnum is undefined for a negative char, which a byte above 127 can be.
bool HostCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_'; }

}  // namespace

std::optional<SocketUrl> SocketUrl::Parse(std::string_view text, std::string* error) {
  SocketUrl url;
  url.text = std::string(text);
  std::string_view rest;
  if (text.starts_with("ws://")) {
    rest = text.substr(5);
  } else if (text.starts_with("wss://")) {
    url.secure = true;
    rest = text.substr(6);
  } else {
    return Refuse(error, "the address must start with ws:// or wss://");
  }
  const size_t slash = rest.find('/');
  std::string_view authority = rest.substr(0, slash);
  url.path = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
  if (std::any_of(url.path.begin(), url.path.end(),
                  [](char c) { return std::iscntrl(static_cast<unsigned char>(c)) || c == ' ' || c == '#'; }))
    return Refuse(error, "the address's path holds a blank, a control character or '#'");
  if (authority.find('@') != std::string_view::npos) return Refuse(error, "the address must not carry a user name");
  std::string_view port;
  if (authority.starts_with('[')) {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos) return Refuse(error, "the address's IPv6 host lacks its ']'");
    // For "[::1]:8080" close is 4, so the host is "::1", after is ":8080" and the port "8080".
    url.host = std::string(authority.substr(1, close - 1));
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty() && !after.starts_with(':')) return Refuse(error, "unexpected text after the IPv6 host");
    if (!after.empty()) port = after.substr(1);
    if (url.host.empty() || !std::all_of(url.host.begin(), url.host.end(), [](char c) {
          return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
        }))
      return Refuse(error, "the address's IPv6 host is not valid");
  } else {
    // An IPv6 address without brackets is refused: "::1" splits at its last colon into host ":"
    // and port "1", and HostCharacter rejects the colon.
    const size_t colon = authority.rfind(':');
    url.host = std::string(authority.substr(0, colon));
    if (colon != std::string_view::npos) port = authority.substr(colon + 1);
    if (url.host.empty() || !std::all_of(url.host.begin(), url.host.end(), HostCharacter))
      return Refuse(error, "the address needs a host name of letters, digits, '-' and '.'");
  }
  if (port.empty()) {
    url.port = url.secure ? "443" : "80";
  } else {
    // The limit of five digits keeps std::stoi from overflowing, and the short circuit below keeps
    // it from text that is not a number; 99999 passes here and fails the range.
    const bool digits = port.size() <= 5 && std::all_of(port.begin(), port.end(), [](char c) {
                          return std::isdigit(static_cast<unsigned char>(c));
                        });
    if (!digits || std::stoi(std::string(port)) < 1 || std::stoi(std::string(port)) > 65535)
      return Refuse(error, "the address's port must be a number from 1 to 65535");
    url.port = std::string(port);
  }
  return url;
}

}  // namespace engine::net
