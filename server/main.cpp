// quilvane-server: reads the command line, puts the shared state (memory or Redis), the lobby and
// the port together, and runs them on one event thread until SIGTERM or SIGINT, after which it
// tells the players, closes them and ends within 5 s.
#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <csignal>
#include <iostream>
#include <memory>

#include "server/cluster/LocalBackplane.h"
#include "server/cluster/RedisBackplane.h"
#include "server/net/Listener.h"
#include "server/ops/Options.h"

namespace {

using namespace server;

// Players have this long to answer the close; the Redis threads may need up to a second after it.
constexpr auto kStopDeadline = std::chrono::milliseconds(3000);
constexpr auto kStopPoll = std::chrono::milliseconds(50);

std::unique_ptr<boost::asio::ssl::context> LoadTls(const NetSettings& net) {
  if (net.tlsCert.empty()) return nullptr;
  auto tls = std::make_unique<boost::asio::ssl::context>(boost::asio::ssl::context::tls_server);
  tls->set_options(boost::asio::ssl::context::default_workarounds | boost::asio::ssl::context::no_sslv2 |
                   boost::asio::ssl::context::no_sslv3 | boost::asio::ssl::context::no_tlsv1 |
                   boost::asio::ssl::context::no_tlsv1_1);
  tls->use_certificate_chain_file(net.tlsCert);
  tls->use_private_key_file(net.tlsKey, boost::asio::ssl::context::pem);
  return tls;
}

// Waits for the players to be closed, or for the deadline, then drops whoever is left and ends the
// event loop.
void StopWhenClosed(boost::asio::io_context& io, boost::asio::steady_timer& timer, Metrics& metrics, Lobby& lobby,
                    Backplane& backplane, std::chrono::steady_clock::time_point deadline) {
  if (metrics.players() == 0 || std::chrono::steady_clock::now() >= deadline) {
    lobby.DropAll();
    backplane.Stop();
    io.stop();
    return;
  }
  timer.expires_after(kStopPoll);
  timer.async_wait([&io, &timer, &metrics, &lobby, &backplane, deadline](const boost::system::error_code& error) {
    if (!error) StopWhenClosed(io, timer, metrics, lobby, backplane, deadline);
  });
}

int Serve(const Options& options) {
  boost::asio::io_context io(1);
  Metrics metrics;
  std::unique_ptr<Backplane> backplane;
  if (options.redis) {
    backplane = std::make_unique<RedisBackplane>(io, *options.redis);
  } else {
    backplane = std::make_unique<LocalBackplane>();
  }
  Lobby lobby(io, *backplane, metrics, options.lobby, options.pace, std::cout);
  Gate gate(options.net, metrics);
  std::unique_ptr<boost::asio::ssl::context> tls;
  std::shared_ptr<Listener> listener;
  try {
    tls = LoadTls(options.net);
    const auto address = boost::asio::ip::make_address(options.listenHost);
    listener = std::make_shared<Listener>(io, boost::asio::ip::tcp::endpoint(address, options.listenPort), gate, lobby,
                                          metrics, tls.get());
  } catch (const std::exception& error) {
    std::cerr << "quilvane-server: " << error.what() << std::endl;
    return 1;
  }
  listener->Run();
  const auto local = listener->local();
  std::cerr << "quilvane-server: listening on " << local.address().to_string() << ":" << local.port()
            << (options.redis ? " with Redis at " + options.redis->host + ":" + std::to_string(options.redis->port)
                              : " alone")
            << std::endl;

  boost::asio::signal_set signals(io, SIGTERM, SIGINT);
  boost::asio::steady_timer stopTimer(io);
  signals.async_wait([&](const boost::system::error_code& error, int) {
    if (error) return;
    std::cerr << "quilvane-server: stopping" << std::endl;
    gate.Stop();
    listener->Stop();
    lobby.Shutdown();
    StopWhenClosed(io, stopTimer, metrics, lobby, *backplane, std::chrono::steady_clock::now() + kStopDeadline);
  });
  io.run();
  // The dropped connections' last handlers run now, while the gate and lobby they point to still exist.
  io.restart();
  io.run_for(kStopPoll);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // A lost Redis connection must not end the process.
  std::signal(SIGPIPE, SIG_IGN);
  std::string error;
  const auto options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << "quilvane-server: " << error << "\n" << UsageText();
    return 2;
  }
  if (options->help) {
    std::cout << UsageText();
    return 0;
  }
  if (options->version) {
    std::cout << "quilvane-server " << QUILVANE_VERSION << " (protocol " << kProtocolVersion << ")\n";
    return 0;
  }
  return Serve(*options);
}
