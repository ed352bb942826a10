// One WebSocket connection as the game sees it: text messages sent without waiting, and what
// arrived (opened, a message, closed) collected in order and handed over when the frame asks.
// The backends (native, browser, and a double for tests) each live in a file of their own; the
// frame is never blocked by the network.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/SocketUrl.h"

namespace engine {
class Engine;
}

namespace engine::net {

struct SocketEvent {
  enum class Kind { Opened, Message, Closed };
  Kind kind = Kind::Message;
  std::string text;  // the message, or for Closed why (empty when this side closed it)
};

class WebSocket {
 public:
  WebSocket();
  virtual ~WebSocket();
  WebSocket(const WebSocket&) = delete;
  WebSocket& operator=(const WebSocket&) = delete;

  // Queued in order behind what is being sent; dropped once the connection is closed.
  virtual void Send(std::string text) = 0;
  // What happened since the last call, oldest first. Closed comes once and last.
  virtual std::vector<SocketEvent> Drain() = 0;
  // Closes the connection; no event follows.
  virtual void Close() = 0;

 private:
  std::shared_ptr<int> liveCount_;
};

// The backend this build has: Boost.Beast on a thread of its own on the desktop, the browser's
// WebSocket in a page. Never null: a connection that cannot be made reports Closed.
std::unique_ptr<WebSocket> OpenPlatformSocket(const SocketUrl& url);

// The engine's connections: how they are opened (tests put a double in) and how many are open,
// so that a headless run waiting on the network keeps to the wall clock.
class Sockets {
 public:
  using Opener = std::function<std::unique_ptr<WebSocket>(const SocketUrl&)>;
  explicit Sockets(Engine&) {}

  std::unique_ptr<WebSocket> Open(const SocketUrl& url) { return opener_ ? opener_(url) : OpenPlatformSocket(url); }
  void SetOpener(Opener opener) { opener_ = std::move(opener); }
  int live() const { return *liveCount_; }

  // The running engine's; the count a socket made outside a running engine is kept apart.
  static Sockets* Running();

 private:
  friend class WebSocket;
  Opener opener_;
  std::shared_ptr<int> liveCount_ = std::make_shared<int>(0);
};

}  // namespace engine::net
