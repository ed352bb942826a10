// A player's connection as the lobby sees it: text messages out, and a way to close it.
#pragma once

#include <string>

namespace server {

class ClientLink {
 public:
  virtual ~ClientLink() = default;
  virtual void Send(std::string text) = 0;
  // Closes once what was sent so far has gone out.
  virtual void Close() = 0;
  // Closes the connection at once, whatever is still on its way.
  virtual void Drop() = 0;
};

}  // namespace server
