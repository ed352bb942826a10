// The page's WebSocket: the browser's own, through Emscripten's API. Its callbacks run on the
// page's one thread between frames, so they queue what arrived for the next frame without a lock.
// wss:// certificates are the browser's to check.
#if defined(__EMSCRIPTEN__)

#include <emscripten/websocket.h>

#include "engine/net/WebSocket.h"

namespace engine::net {
namespace {

// The callbacks get this object as a raw pointer, so it has to stay at one address while the
// browser holds the socket. Text waits in pending_ until OnOpen, and every event goes through
// Push, which decides whether it is queued.
class BrowserWebSocket final : public WebSocket {
 public:
  explicit BrowserWebSocket(const SocketUrl& url) {
    EmscriptenWebSocketCreateAttributes attributes;
    emscripten_websocket_init_create_attributes(&attributes);
    attributes.url = url.text.c_str();
    attributes.createOnMainThread = EM_TRUE;
    socket_ = emscripten_websocket_new(&attributes);
    if (socket_ <= 0) {
      // No handle came back, so the failure is reported as an ordinary Closed event, which the
      // next Drain hands over.
      Push(SocketEvent::Kind::Closed, "the browser could not open a connection to the server");
      return;
    }
    // Registering after creation misses nothing: the browser fires these events only once control
    // is back in its event loop.
    emscripten_websocket_set_onopen_callback(socket_, this, OnOpen);
    emscripten_websocket_set_onmessage_callback(socket_, this, OnMessage);
    emscripten_websocket_set_onerror_callback(socket_, this, OnError);
    emscripten_websocket_set_onclose_callback(socket_, this, OnClose);
  }

  ~BrowserWebSocket() override {
    // Closing comes first because it needs the handle that the delete releases.
    Close();
    if (socket_ > 0) emscripten_websocket_delete(socket_);
  }

  void Send(std::string text) override {
    if (closed_) return;
    if (!open_) {
      // The browser refuses text while it is still connecting, so the text waits here and OnOpen
      // sends it in order.
      pending_.push_back(std::move(text));
      return;
    }
    emscripten_websocket_send_utf8_text(socket_, text.c_str());
  }

  std::vector<SocketEvent> Drain() override { return std::exchange(events_, {}); }

  void Close() override {
    if (closed_) return;
    closed_ = true;
    pending_.clear();
    if (socket_ > 0) emscripten_websocket_close(socket_, 1000, "");
  }

 private:
  void Push(SocketEvent::Kind kind, std::string text = {}) {
    // The first Closed wins: after a failed connection the browser reports an error and then a
    // close, and the second finds ended_ set. When this side closed the socket, the browser's
    // Closed still sets ended_ but is not queued.
    if (ended_) return;
    ended_ = kind == SocketEvent::Kind::Closed;
    if (!closed_ || kind != SocketEvent::Kind::Closed) events_.push_back({kind, std::move(text)});
  }

  static EM_BOOL OnOpen(int, const EmscriptenWebSocketOpenEvent*, void* self) {
    auto& socket = *static_cast<BrowserWebSocket*>(self);
    socket.open_ = true;
    socket.Push(SocketEvent::Kind::Opened);
    for (const std::string& text : std::exchange(socket.pending_, {}))
      emscripten_websocket_send_utf8_text(socket.socket_, text.c_str());
    return EM_TRUE;
  }
  // Binary frames are skipped. The text "hi" arrives with numBytes 3 and becomes 2 characters; an
  // empty text has numBytes 1 and becomes an empty message.
  static EM_BOOL OnMessage(int, const EmscriptenWebSocketMessageEvent* event, void* self) {
    auto& socket = *static_cast<BrowserWebSocket*>(self);
    // Text frames arrive with their terminating zero counted.
    if (event->isText && event->numBytes > 0)
      socket.Push(SocketEvent::Kind::Message,
                  std::string(reinterpret_cast<const char*>(event->data), event->numBytes - 1));
    return EM_TRUE;
  }
  static EM_BOOL OnError(int, const EmscriptenWebSocketErrorEvent*, void* self) {
    static_cast<BrowserWebSocket*>(self)->Push(SocketEvent::Kind::Closed, "the connection to the server failed");
    return EM_TRUE;
  }
  static EM_BOOL OnClose(int, const EmscriptenWebSocketCloseEvent*, void* self) {
    static_cast<BrowserWebSocket*>(self)->Push(SocketEvent::Kind::Closed, "the server closed the connection");
    return EM_TRUE;
  }

  EMSCRIPTEN_WEBSOCKET_T socket_ = 0;
  std::vector<SocketEvent> events_;
  std::vector<std::string> pending_;
  bool open_ = false;
  bool closed_ = false;  // this side closed it
  bool ended_ = false;   // Closed was queued
};

}  // namespace

std::unique_ptr<WebSocket> OpenPlatformSocket(const SocketUrl& url) { return std::make_unique<BrowserWebSocket>(url); }

}  // namespace engine::net

#endif
