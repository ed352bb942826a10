// The players connected to this process: each connection's state from hello to the lobby, a
// search, a room or a match; its limits; and the way its messages go to the process running its
// room or match (this one or another) and the answers come back.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "server/cluster/Backplane.h"
#include "server/lobby/ClientLink.h"
#include "server/lobby/RateLimit.h"
#include "server/lobby/RoomHost.h"
#include "server/ops/Metrics.h"

namespace server {

struct LobbySettings {
  std::chrono::milliseconds fillAfter{5000};
  double messagesPerSecond = 20;
  double messageBurst = 40;
  int maxRefusals = 32;
};

class Lobby final : public Outbox {
 public:
  // How often the queue is asked for groups, and how often the others' liveness is checked.
  static constexpr std::chrono::milliseconds kMatchTick{50};
  static constexpr std::chrono::milliseconds kWatchTick{1000};
  // A join that the room's process does not answer in this time found no room.
  static constexpr std::chrono::milliseconds kJoinTimeout{3000};
  // A search still without a match this long after robots were due lost its queue (Redis gone).
  static constexpr std::chrono::milliseconds kSearchGrace{5000};

  Lobby(boost::asio::io_context& io, Backplane& backplane, Metrics& metrics, LobbySettings settings, RacePace pace,
        std::ostream& matchLog);
  ~Lobby() override;

  uint64_t Open(std::shared_ptr<ClientLink> link);
  void Received(uint64_t conn, std::string_view text);
  // Messages are text; a binary frame is refused as malformed.
  void ReceivedBinary(uint64_t conn);
  void Closed(uint64_t conn);
  // Tells every player the server stops, closes them, and takes no one new.
  void Shutdown();
  // Closes every connection at once and forgets it: the last step of a stop.
  void DropAll();
  bool stopping() const { return stopping_; }

  void Send(const PeerRef& to, const nlohmann::json& message) override;
  void Refuse(const PeerRef& to, Reason reason, std::string_view of) override;

 private:
  enum class State { Greeting, Idle, Searching, Joining, InRoom, InMatch };
  struct Client {
    std::shared_ptr<ClientLink> link;
    PlayerCard card;
    State state = State::Greeting;
    std::string owner;  // the process running its room or match
    std::chrono::steady_clock::time_point searching;
    RateLimit rate;
    int refusals = 0;
    std::unique_ptr<boost::asio::steady_timer> joinTimer;
  };

  void Handle(uint64_t conn, Client& client, const ClientMessage& message, std::string_view text);
  void Greet(Client& client, const msg::Hello& hello);
  void Join(uint64_t conn, Client& client, const std::string& code);
  void ToOwner(const std::string& owner, uint64_t conn, const PlayerCard& card, const ClientMessage& message,
               std::string_view text);
  void Deliver(uint64_t conn, const std::string& from, const nlohmann::json& message);
  void SendText(Client& client, const nlohmann::json& message);
  void RefuseHere(Client& client, Reason reason, std::string_view of);
  void Relayed(const nlohmann::json& envelope);
  void MatchTick();
  void WatchTick();
  void GiveUpLostSearches();
  PeerRef Peer(uint64_t conn) const { return {backplane_.self(), conn}; }

  boost::asio::io_context& io_;
  Backplane& backplane_;
  Metrics& metrics_;
  LobbySettings settings_;
  RoomHost host_;
  std::map<uint64_t, Client> clients_;
  uint64_t nextConn_ = 1;
  bool stopping_ = false;
  boost::asio::steady_timer matchTimer_;
  boost::asio::steady_timer watchTimer_;
};

}  // namespace server
