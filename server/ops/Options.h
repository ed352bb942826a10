// The command line of quilvane-server.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/cluster/RedisLink.h"
#include "server/lobby/Lobby.h"
#include "server/net/NetSettings.h"

namespace server {

struct Options {
  std::string listenHost = "127.0.0.1";
  int listenPort = 7310;
  std::optional<RedisAddress> redis;
  NetSettings net;
  LobbySettings lobby;
  RacePace pace;
  bool help = false;
  bool version = false;
};

// Options, or the reason they cannot be used in error.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string UsageText();

// "HOST:PORT" or "[IPv6]:PORT", the port 0 to 65535.
bool ParseHostPort(const std::string& text, std::string& host, int& port);

}  // namespace server
