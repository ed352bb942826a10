// One player's WebSocket, plain or over TLS: reads text messages of at most the protocol's size
// into the lobby, writes the lobby's messages in order, and closes when the player goes quiet,
// sends too much, falls too far behind, or the lobby closes it.
#pragma once

#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <memory>
#include <string>

#include "server/lobby/ClientLink.h"
#include "server/lobby/Lobby.h"
#include "server/net/Gate.h"

namespace server {

namespace beast = boost::beast;
namespace websocket = beast::websocket;

// Seconds of silence after which a player is dropped; the client pings every second. Halfway
// through a silence the server pings the transport itself: a page in the background runs no
// frames and sends nothing, but its browser answers that, so a glance at another app does not
// cost the seat, while a connection that has really gone still ends within these 3 s.
inline constexpr std::chrono::seconds kIdleTimeout{3};
// Messages waiting to go out to one player before it counts as gone.
inline constexpr size_t kMaxOutgoing = 512;

template <class Stream>
class PlayerSession final : public ClientLink, public std::enable_shared_from_this<PlayerSession<Stream>> {
 public:
  PlayerSession(Stream&& stream, Lobby& lobby, Metrics& metrics, std::unique_ptr<Gate::Pass> pass)
      : ws_(std::move(stream)), lobby_(lobby), metrics_(metrics), pass_(std::move(pass)) {}

  void Accept(HttpRequest request) {
    beast::get_lowest_layer(ws_).expires_never();
    websocket::stream_base::timeout timeout{};
    timeout.handshake_timeout = std::chrono::seconds(5);
    timeout.idle_timeout = kIdleTimeout;
    timeout.keep_alive_pings = true;
    ws_.set_option(timeout);
    ws_.read_message_max(kMaxMessageBytes);
    ws_.async_accept(request, [self = this->shared_from_this()](beast::error_code error) {
      if (error) return;
      self->conn_ = self->lobby_.Open(self);
      self->Read();
    });
  }

  void Send(std::string text) override {
    if (closing_) return;
    if (outgoing_.size() >= kMaxOutgoing) return Close();
    outgoing_.push_back(std::move(text));
    if (outgoing_.size() == 1) Write();
  }

  void Drop() override {
    closing_ = true;
    beast::get_lowest_layer(ws_).close();
  }

  void Close() override {
    if (closing_) return;
    closing_ = true;
    if (outgoing_.empty()) CloseNow();
  }

 private:
  void Read() {
    ws_.async_read(buffer_,
                   [self = this->shared_from_this()](beast::error_code error, size_t) { self->OnRead(error); });
  }

  void OnRead(beast::error_code error) {
    if (error) {
      if (error == websocket::error::message_too_big) metrics_.Refused(Reason::TooLarge);
      if (error == beast::error::timeout) metrics_.Refused(Reason::Idle);
      return Gone();
    }
    const std::string text = beast::buffers_to_string(buffer_.data());
    buffer_.consume(buffer_.size());
    if (ws_.got_text()) {
      lobby_.Received(conn_, text);
    } else {
      lobby_.ReceivedBinary(conn_);
    }
    if (!gone_) Read();
  }

  void Write() {
    ws_.text(true);
    ws_.async_write(boost::asio::buffer(outgoing_.front()),
                    [self = this->shared_from_this()](beast::error_code error, size_t) { self->OnWrite(error); });
  }

  void OnWrite(beast::error_code error) {
    if (error) return Gone();
    outgoing_.pop_front();
    if (!outgoing_.empty()) return Write();
    if (closing_) CloseNow();
  }

  void CloseNow() {
    ws_.async_close(websocket::close_code::normal,
                    [self = this->shared_from_this()](beast::error_code) { self->Gone(); });
  }

  // Once per session, whichever way it ended; the lobby lets go of it then.
  void Gone() {
    if (gone_) return;
    gone_ = true;
    closing_ = true;
    if (conn_ != 0) lobby_.Closed(conn_);
  }

  websocket::stream<Stream> ws_;
  Lobby& lobby_;
  Metrics& metrics_;
  std::unique_ptr<Gate::Pass> pass_;
  beast::flat_buffer buffer_;
  std::deque<std::string> outgoing_;
  uint64_t conn_ = 0;
  bool closing_ = false;
  bool gone_ = false;
};

}  // namespace server
