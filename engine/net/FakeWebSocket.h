// A WebSocket for tests: keeps what the game sends, and hands the game what the test says the
// server answered, without a network. A test puts it in through Sockets::SetOpener.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/net/WebSocket.h"

namespace engine::net {

class FakeWebSocket final : public WebSocket {
 public:
  // Shared with the test, which keeps it after the game has dropped the socket.
  struct Wire {
    std::vector<std::string> sent;
    std::vector<SocketEvent> incoming;
    bool closedByGame = false;
  };

  explicit FakeWebSocket(std::shared_ptr<Wire> wire) : wire_(std::move(wire)) {}

  void Send(std::string text) override {
    if (!wire_->closedByGame) wire_->sent.push_back(std::move(text));
  }
  std::vector<SocketEvent> Drain() override {
    return wire_->closedByGame ? std::vector<SocketEvent>{} : std::exchange(wire_->incoming, {});
  }
  void Close() override { wire_->closedByGame = true; }

 private:
  std::shared_ptr<Wire> wire_;
};

}  // namespace engine::net
