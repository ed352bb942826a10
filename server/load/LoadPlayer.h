// One simulated player of the load test: connects, says hello, searches, plays its rounds at a
// person's pace by placing every piece in its own place, and notes what it saw: how long the
// search took, its room, the result, and any refusal.
#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace load {

using Clock = std::chrono::steady_clock;

struct PlayerRecord {
  std::optional<double> matchSeconds;  // find to match
  std::string room;
  bool result = false;
  bool interrupted = false;
  bool failed = false;  // could not connect, or closed before its result
  uint64_t sent = 0;
  uint64_t received = 0;
  std::map<std::string, int> refusals;
};

class LoadPlayer : public std::enable_shared_from_this<LoadPlayer> {
 public:
  LoadPlayer(boost::asio::io_context& io, boost::asio::ip::tcp::endpoint server, std::string name,
             std::chrono::milliseconds pace, PlayerRecord& record);
  void Start();

 private:
  void OnMessage(const nlohmann::json& message);
  void Send(const nlohmann::json& message);
  void Write();
  void Read();
  void PlaceNext();
  void Ping();
  void Finish(bool failed);

  boost::beast::websocket::stream<boost::beast::tcp_stream> ws_;
  boost::asio::ip::tcp::endpoint server_;
  std::string name_;
  std::chrono::milliseconds pace_;
  PlayerRecord& record_;
  boost::beast::flat_buffer buffer_;
  std::deque<std::string> outgoing_;
  boost::asio::steady_timer placeTimer_;
  boost::asio::steady_timer pingTimer_;
  Clock::time_point searching_;
  nlohmann::json round_;
  int seat_ = 0;
  int nextPiece_ = 0;
  bool done_ = false;
};

}  // namespace load
