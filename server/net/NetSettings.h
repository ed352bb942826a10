// What the network side lets in: pages of which origins, how many connections from one address
// and in all, and whether WebSockets must come over TLS.
#pragma once

#include <string>
#include <vector>

namespace server {

struct NetSettings {
  std::vector<std::string> allowOrigins;  // "*" lets every page in
  int maxPerAddress = 16;                 // 0: no limit
  int maxPlayers = 10000;
  std::string tlsCert;
  std::string tlsKey;
};

}  // namespace server
