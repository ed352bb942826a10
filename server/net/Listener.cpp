/*
 * Accepts connections one after another and passes each through a Detector to an HttpSession of
 * the matching stream type. The Detector starts the session at once on a plain stream, or
 * completes a TLS handshake first. Listener and Detector stay alive through the shared_ptr in
 * their pending handlers, so both must be owned by one before Run. Stop ends the accepting but
 * leaves connections already accepted alone.
 */
#include "server/net/Listener.h"

#include <boost/asio/strand.hpp>
#include <boost/beast/core/detect_ssl.hpp>
#include <boost/beast/ssl.hpp>

#include "server/net/HttpSession.h"

namespace server {
namespace {

using tcp = boost::asio::ip::tcp;
using SslStream = beast::ssl_stream<beast::tcp_stream>;

// Reads the first bytes of a connection to tell a TLS handshake from plain HTTP.
class Detector : public std::enable_shared_from_this<Detector> {
 public:
  Detector(tcp::socket&& socket, Gate& gate, Lobby& lobby, Metrics& metrics, boost::asio::ssl::context* tls)
      : stream_(std::move(socket)), gate_(gate), lobby_(lobby), metrics_(metrics), tls_(tls) {}

  void Run() {
    beast::error_code error;
    // Fails when the client has already gone; the socket then closes with this object.
    const auto remote = stream_.socket().remote_endpoint(error);
    if (error) return;
    address_ = remote.address().to_string();
    // One deadline spans the detection and the TLS handshake; HttpSession::Read sets the next.
    stream_.expires_after(kHttpTimeout);
    beast::async_detect_ssl(stream_, buffer_, [self = shared_from_this()](beast::error_code e, bool isTls) {
      if (!e) self->OnDetected(isTls);
    });
  }

 private:
  void OnDetected(bool isTls) {
    if (!isTls) {
      return std::make_shared<HttpSession<beast::tcp_stream>>(std::move(stream_), std::move(buffer_), address_, false,
                                                              gate_, lobby_, metrics_)
          ->Read();
    }
    if (!tls_) return;  // no certificate: a TLS hello gets nothing
    // Shared so that the handler below can keep the stream alive until the handshake is over.
    auto secure = std::make_shared<SslStream>(std::move(stream_), *tls_);
    // Detection has already taken the start of the client's hello off the socket, so the handshake
    // is given those bytes first; used tells how many it took.
    secure->async_handshake(boost::asio::ssl::stream_base::server, buffer_.data(),
                            [self = shared_from_this(), secure](beast::error_code e, size_t used) {
                              if (e) return;
                              self->buffer_.consume(used);
                              std::make_shared<HttpSession<SslStream>>(std::move(*secure), std::move(self->buffer_),
                                                                       self->address_, true, self->gate_, self->lobby_,
                                                                       self->metrics_)
                                  ->Read();
                            });
  }

  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  std::string address_;
  Gate& gate_;
  Lobby& lobby_;
  Metrics& metrics_;
  boost::asio::ssl::context* tls_;
};

}  // namespace

Listener::Listener(boost::asio::io_context& io, const tcp::endpoint& endpoint, Gate& gate, Lobby& lobby,
                   Metrics& metrics, boost::asio::ssl::context* tls)
    : io_(io), acceptor_(io), gate_(gate), lobby_(lobby), metrics_(metrics), tls_(tls), retry_(io) {
  acceptor_.open(endpoint.protocol());
  // Only has an effect on bind when set before it. Each of these steps throws on failure, which
  // Serve reports before returning 1.
  acceptor_.set_option(boost::asio::socket_base::reuse_address(true));
  acceptor_.bind(endpoint);
  acceptor_.listen(boost::asio::socket_base::max_listen_connections);
}

void Listener::Run() { Accept(); }

void Listener::Stop() {
  beast::error_code ignored;
  acceptor_.close(ignored);
  // After a failed accept the loop waits on this timer and not on the acceptor, so closing the
  // acceptor alone would not end that wait.
  retry_.cancel();
}

void Listener::Accept() {
  acceptor_.async_accept(io_, [self = shared_from_this()](beast::error_code error, tcp::socket socket) {
    // An accept can succeed just before Stop closes the acceptor. The is_open test ends the loop
    // in that case too, and the new socket closes unused.
    if (error == boost::asio::error::operation_aborted || !self->acceptor_.is_open()) return;
    if (!error) {
      std::make_shared<Detector>(std::move(socket), self->gate_, self->lobby_, self->metrics_, self->tls_)->Run();
      return self->Accept();
    }
    // Out of file descriptors, most likely: accepting again at once would only spin.
    self->retry_.expires_after(std::chrono::milliseconds(100));
    self->retry_.async_wait([self](beast::error_code e) {
      if (!e) self->Accept();
    });
  });
}

}  // namespace server
