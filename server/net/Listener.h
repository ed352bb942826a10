// The server's port: accepts TCP connections, tells TLS from plain by the first byte, answers
// plain HTTP, and turns admitted WebSocket upgrades into players of the lobby.
#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <memory>
#include <optional>

#include "server/lobby/Lobby.h"
#include "server/net/Gate.h"

namespace server {

class Listener : public std::enable_shared_from_this<Listener> {
 public:
  // Throws boost::system::system_error when the address cannot be bound.
  Listener(boost::asio::io_context& io, const boost::asio::ip::tcp::endpoint& endpoint, Gate& gate, Lobby& lobby,
           Metrics& metrics, boost::asio::ssl::context* tls);

  boost::asio::ip::tcp::endpoint local() const { return acceptor_.local_endpoint(); }
  void Run();
  void Stop();

 private:
  void Accept();

  boost::asio::io_context& io_;
  boost::asio::ip::tcp::acceptor acceptor_;
  Gate& gate_;
  Lobby& lobby_;
  Metrics& metrics_;
  boost::asio::ssl::context* tls_;
  boost::asio::steady_timer retry_;
};

}  // namespace server
