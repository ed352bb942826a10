// The HTTP side of one connection, plain or over TLS: reads requests with small limits, answers
// them through the gate, and hands an admitted WebSocket upgrade to a player session.
#pragma once

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <memory>
#include <optional>
#include <string>

#include "server/net/Gate.h"
#include "server/net/PlayerSession.h"

namespace server {

// Each Read starts it afresh, so it covers reading one request and writing the answer to it.
inline constexpr std::chrono::seconds kHttpTimeout{10};
inline constexpr size_t kMaxHeaderBytes = 8192;

// Stays alive through the shared_ptr captured by its pending handler, so it must be owned by one
// before Read is called. When a handler returns without starting another operation, the session
// goes, along with the stream if it still owns it.
template <class Stream>
class HttpSession final : public std::enable_shared_from_this<HttpSession<Stream>> {
 public:
  // The buffer may already hold the first bytes of the request, read while TLS was being told from
  // plain.
  HttpSession(Stream&& stream, beast::flat_buffer buffer, std::string address, bool overTls, Gate& gate, Lobby& lobby,
              Metrics& metrics)
      : stream_(std::move(stream)),
        buffer_(std::move(buffer)),
        address_(std::move(address)),
        overTls_(overTls),
        gate_(gate),
        lobby_(lobby),
        metrics_(metrics) {}

  void Read() {
    // A parser handles a single message, so each request on a kept connection needs a new one.
    parser_.emplace();
    parser_->header_limit(kMaxHeaderBytes);
    // A request that carries a body fails the read, and the connection ends without an answer.
    parser_->body_limit(0);
    beast::get_lowest_layer(stream_).expires_after(kHttpTimeout);
    http::async_read(stream_, buffer_, *parser_, [self = this->shared_from_this()](beast::error_code error, size_t) {
      if (!error) self->OnRequest(self->parser_->release());
    });
  }

 private:
  void OnRequest(HttpRequest request) {
    if (websocket::is_upgrade(request)) {
      std::optional<HttpResponse> refusal;
      auto pass = gate_.Admit(request, address_, overTls_, refusal);
      if (!pass) return Respond(std::move(*refusal));
      // The stream moves out here, so this object must not use it afterwards. The pass goes along
      // and keeps the connection counted for as long as the player session lives.
      return std::make_shared<PlayerSession<Stream>>(std::move(stream_), lobby_, metrics_, std::move(pass))
          ->Accept(std::move(request));
    }
    Respond(gate_.Answer(request));
  }

  void Respond(HttpResponse response) {
    // Kept in a member because async_write needs the message to outlive this call.
    response_ = std::make_shared<HttpResponse>(std::move(response));
    http::async_write(stream_, *response_, [self = this->shared_from_this()](beast::error_code error, size_t) {
      if (error) return;
      if (self->response_->keep_alive()) return self->Read();
      beast::error_code ignored;
      beast::get_lowest_layer(self->stream_).socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
    });
  }

  Stream stream_;
  beast::flat_buffer buffer_;
  std::string address_;
  bool overTls_;
  Gate& gate_;
  Lobby& lobby_;
  Metrics& metrics_;
  std::optional<http::request_parser<http::string_body>> parser_;
  std::shared_ptr<HttpResponse> response_;
};

}  // namespace server
