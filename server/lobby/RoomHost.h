// The rooms and matches this process runs, whoever their players are connected to: friends'
// rooms until their start, matches from a room or from the queue, and the line written for
// every finished match. Messages of a player arrive here from the process it is connected to.
#pragma once

#include <boost/asio/io_context.hpp>
#include <chrono>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/rules/SeededRandom.h"
#include "server/cluster/Backplane.h"
#include "server/ops/Metrics.h"
#include "server/race/Match.h"

namespace server {

class RoomHost {
 public:
  static constexpr std::chrono::minutes kRoomLife{10};

  RoomHost(boost::asio::io_context& io, Backplane& backplane, Outbox& outbox, Metrics& metrics, RacePace pace,
           std::ostream& matchLog);

  // A message of a player in a room or a match here, or one that asks for a room.
  void Handle(const PeerRef& from, const PlayerCard& card, const ClientMessage& message);
  // A match for players the queue grouped.
  void StartMatch(const Backplane::Group& group);
  // The players connected to those processes have gone.
  void ForgetProcesses(const std::vector<std::string>& dead);
  // Closes rooms nobody started in time.
  void CloseStaleRooms();

  std::vector<std::string> RemoteProcesses() const;
  std::vector<std::string> ClaimedCodes() const;

 private:
  struct Room {
    std::vector<Member> members;  // the host first
    std::chrono::steady_clock::time_point opened;
  };

  // A room under a fresh code, drawing again while the directory has the code drawn.
  void CreateRoom(const PeerRef& from, const PlayerCard& card, int attempts);
  // A room under the code its maker chose, refused with RoomTaken when the code is in use.
  void CreateRoomNamed(const PeerRef& from, const PlayerCard& card, const std::string& code);
  // The directory's answer to a claim of code for from's room: the room, or a refusal (taken
  // when the code was claimed already).
  void Claimed(const PeerRef& from, const PlayerCard& card, const std::string& code, std::optional<bool> claimed,
               Reason taken);
  void JoinRoom(const PeerRef& from, const PlayerCard& card, const std::string& code);
  // code by value: the caller's is the player's entry in where_, which this erases.
  void LeaveRoom(const PeerRef& from, std::string code);
  void SendRoom(const std::string& code);
  void StartRoom(const std::string& code);
  void Run(const std::string& code, const std::vector<Member>& people);
  void Finished(const MatchSummary& summary);
  std::string FreeCode();

  boost::asio::io_context& io_;
  Backplane& backplane_;
  Outbox& outbox_;
  Metrics& metrics_;
  RacePace pace_;
  std::ostream& matchLog_;
  game::SeededRandom random_;
  std::map<std::string, Room> rooms_;
  std::map<std::string, std::unique_ptr<Match>> matches_;
  std::map<PeerRef, std::string> where_;  // the room or match of every player here
  std::set<std::string> claimed_;         // codes of this process in the room directory
  std::set<PeerRef> creating_;            // waiting for a code
};

}  // namespace server
