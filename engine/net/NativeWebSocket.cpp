// The desktop's WebSocket: Boost.Beast on an Asio loop that runs on a thread of its own, so
// that resolving, connecting, the TLS handshake and every read and write happen off the frame.
// What arrives is queued under a lock and taken by the frame (Drain); an SDL event wakes a
// window that sleeps. wss:// verifies the server's certificate chain against the system's
// store and its name against the host asked for, always.
#if !defined(__EMSCRIPTEN__)

#include <SDL.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/net/WebSocket.h"

namespace engine::net {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

constexpr auto kConnectTimeout = std::chrono::seconds(5);
// Messages of the game's protocol are a few KB; anything far larger is no server of ours.
constexpr size_t kMessageLimit = 64 * 1024;

// The events both threads touch.
class Inbox {
 public:
  void Push(SocketEvent::Kind kind, std::string text = {}) {
    {
      const std::lock_guard lock(mutex_);
      if (closed_) return;
      closed_ = kind == SocketEvent::Kind::Closed;
      events_.push_back({kind, std::move(text)});
    }
    // Wakes a window that waits for its next event; harmless where SDL has no event queue.
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);
  }
  std::vector<SocketEvent> Take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(events_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<SocketEvent> events_;
  bool closed_ = false;
};

// One connection over a plain or a TLS stream; lives on the network thread only.
template <class Stream>
class Link : public std::enable_shared_from_this<Link<Stream>> {
 public:
  template <class... Args>
  Link(asio::io_context& io, SocketUrl url, std::shared_ptr<Inbox> inbox, Args&&... args)
      : resolver_(io), ws_(io, std::forward<Args>(args)...), url_(std::move(url)), inbox_(std::move(inbox)) {}

  void Start() {
    resolver_.async_resolve(url_.host, url_.port, [self = this->shared_from_this()](beast::error_code e, auto found) {
      if (e) return self->Fail("the server's address could not be found: " + e.message());
      self->Connect(found);
    });
  }

  void Send(std::string text) {
    if (closing_) return;
    outgoing_.push_back(std::move(text));
    if (open_ && outgoing_.size() == 1) WriteNext();
  }

  void Close() {
    if (closing_) return;
    closing_ = true;
    // A write under way keeps its message: its buffer is the queue's front.
    if (outgoing_.size() > 1) outgoing_.erase(outgoing_.begin() + 1, outgoing_.end());
    if (open_) {
      ws_.async_close(websocket::close_code::normal, [self = this->shared_from_this()](beast::error_code) {});
      return;
    }
    beast::get_lowest_layer(ws_).close();
  }

 private:
  void Connect(const tcp::resolver::results_type& found) {
    beast::get_lowest_layer(ws_).expires_after(kConnectTimeout);
    beast::get_lowest_layer(ws_).async_connect(found, [self = this->shared_from_this()](beast::error_code e, auto) {
      if (e) return self->Fail("no connection to the server: " + e.message());
      self->SecureThenUpgrade();
    });
  }

  void SecureThenUpgrade() {
    if constexpr (std::is_same_v<Stream, beast::ssl_stream<beast::tcp_stream>>) {
      auto& tls = ws_.next_layer();
      // The name the certificate must carry, and the name the server picks its certificate by.
      tls.set_verify_callback(asio::ssl::host_name_verification(url_.host));
      // SSL_set_tlsext_host_name, without its macro's cast.
      if (!SSL_ctrl(tls.native_handle(), SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name,
                    const_cast<char*>(url_.host.c_str())))
        return Fail("the secure connection could not be set up");
      tls.async_handshake(asio::ssl::stream_base::client, [self = this->shared_from_this()](beast::error_code e) {
        if (e) return self->Fail("the server's certificate was not accepted: " + e.message());
        self->Upgrade();
      });
    } else {
      Upgrade();
    }
  }

  void Upgrade() {
    beast::get_lowest_layer(ws_).expires_never();
    websocket::stream_base::timeout timeouts = websocket::stream_base::timeout::suggested(beast::role_type::client);
    timeouts.handshake_timeout = kConnectTimeout;
    ws_.set_option(timeouts);
    ws_.read_message_max(kMessageLimit);
    ws_.text(true);
    const std::string host = url_.host + ":" + url_.port;
    ws_.async_handshake(host, url_.path, [self = this->shared_from_this()](beast::error_code e) {
      if (e) return self->Fail("the server did not take the connection: " + e.message());
      self->open_ = true;
      self->inbox_->Push(SocketEvent::Kind::Opened);
      self->Read();
      if (!self->outgoing_.empty()) self->WriteNext();
    });
  }

  void Read() {
    ws_.async_read(buffer_, [self = this->shared_from_this()](beast::error_code e, size_t) {
      if (e)
        return self->Fail(e == websocket::error::closed ? "the server closed the connection"
                                                        : "the connection was lost: " + e.message());
      self->inbox_->Push(SocketEvent::Kind::Message, beast::buffers_to_string(self->buffer_.data()));
      self->buffer_.consume(self->buffer_.size());
      self->Read();
    });
  }

  void WriteNext() {
    ws_.async_write(asio::buffer(outgoing_.front()), [self = this->shared_from_this()](beast::error_code e, size_t) {
      if (e) return self->Fail("the connection was lost: " + e.message());
      self->outgoing_.pop_front();
      if (!self->outgoing_.empty() && !self->closing_) self->WriteNext();
    });
  }

  void Fail(std::string why) {
    open_ = false;
    if (!closing_) inbox_->Push(SocketEvent::Kind::Closed, std::move(why));
    beast::error_code ignored;
    beast::get_lowest_layer(ws_).socket().close(ignored);
  }

  tcp::resolver resolver_;
  websocket::stream<Stream> ws_;
  SocketUrl url_;
  std::shared_ptr<Inbox> inbox_;
  beast::flat_buffer buffer_;
  std::deque<std::string> outgoing_;
  bool open_ = false;
  bool closing_ = false;
};

class NativeWebSocket final : public WebSocket {
 public:
  explicit NativeWebSocket(const SocketUrl& url) : inbox_(std::make_shared<Inbox>()), work_(io_.get_executor()) {
    if (url.secure) {
      tls_.set_default_verify_paths();
      tls_.set_verify_mode(asio::ssl::verify_peer);
      auto link = std::make_shared<Link<beast::ssl_stream<beast::tcp_stream>>>(io_, url, inbox_, tls_);
      send_ = [link](std::string text) { link->Send(std::move(text)); };
      close_ = [link] { link->Close(); };
      asio::post(io_, [link] { link->Start(); });
    } else {
      auto link = std::make_shared<Link<beast::tcp_stream>>(io_, url, inbox_);
      send_ = [link](std::string text) { link->Send(std::move(text)); };
      close_ = [link] { link->Close(); };
      asio::post(io_, [link] { link->Start(); });
    }
    thread_ = std::thread([this] { io_.run(); });
  }

  ~NativeWebSocket() override {
    Close();
    // The close frame goes out with the writes under way; a server that does not answer it is
    // not waited for, and the frame that drops the connection is not held up.
    asio::post(io_, [this] { io_.stop(); });
    thread_.join();
    send_ = nullptr;
    close_ = nullptr;
  }

  void Send(std::string text) override {
    if (closed_) return;
    asio::post(io_, [send = send_, text = std::move(text)]() mutable { send(std::move(text)); });
  }
  std::vector<SocketEvent> Drain() override { return inbox_->Take(); }
  void Close() override {
    if (std::exchange(closed_, true)) return;
    asio::post(io_, close_);
  }

 private:
  asio::io_context io_;
  asio::ssl::context tls_{asio::ssl::context::tls_client};
  std::shared_ptr<Inbox> inbox_;
  asio::executor_work_guard<asio::io_context::executor_type> work_;
  std::function<void(std::string)> send_;
  std::function<void()> close_;
  std::thread thread_;
  bool closed_ = false;
};

}  // namespace

std::unique_ptr<WebSocket> OpenPlatformSocket(const SocketUrl& url) { return std::make_unique<NativeWebSocket>(url); }

}  // namespace engine::net

#endif
