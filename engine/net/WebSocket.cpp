#include "engine/net/WebSocket.h"

#include "engine/core/Engine.h"

namespace engine::net {

// Held by the socket, so that a socket outliving the engine counts into nothing that is gone.
WebSocket::WebSocket() : liveCount_(Sockets::Running() ? Sockets::Running()->liveCount_ : std::make_shared<int>(0)) {
  ++*liveCount_;
}

WebSocket::~WebSocket() { --*liveCount_; }

Sockets* Sockets::Running() { return Engine::Running() ? &Engine::Get().Service<Sockets>() : nullptr; }

}  // namespace engine::net
