// One race of three seats over two rounds, run on the process that made it: the cuts, each
// person's board checked with the game's rules, the robots' timing, the standings, the round
// ends and the winner, told to every seat. A person who leaves is replaced by a robot.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/BoardModel.h"
#include "game/rules/RandomSource.h"
#include "server/protocol/ClientMessage.h"
#include "server/race/Outbox.h"
#include "server/race/RacePace.h"
#include "server/race/RoundCut.h"
#include "server/race/Standings.h"

namespace server {

struct Member {
  PeerRef peer;
  PlayerCard card;
};

struct MatchSummary {
  std::string room;
  std::vector<std::string> players;  // by seat
  std::optional<int> winner;         // none when every person left
  int humans = 0;                    // people at the start
};

class Match {
 public:
  using Finished = std::function<void(const MatchSummary&)>;

  // people sit in seats 0, 1, ... in their order; robots take the rest. At most kSeats people.
  Match(boost::asio::io_context& io, std::string room, const std::vector<Member>& people, RacePace pace,
        game::RandomSource& random, Outbox& outbox, Finished finished);
  ~Match();
  Match(const Match&) = delete;
  Match& operator=(const Match&) = delete;

  // Tells every person the seats and the first round, and starts the robots.
  void Start();
  void Place(const PeerRef& from, const msg::Place& place);
  void Undo(const PeerRef& from, const msg::Undo& undo);
  // The person's seat goes on with a robot; the match ends when no person is left.
  void Leave(const PeerRef& from);

  const std::string& room() const { return room_; }
  bool over() const { return over_; }
  std::vector<PeerRef> People() const;

 private:
  struct Seat {
    std::optional<PeerRef> peer;  // none for a robot
    PlayerCard card;
    int round = 1;
    int step = 0;
    game::BoardModel board;
    std::unique_ptr<boost::asio::steady_timer> timer;
  };

  Seat* SeatOf(const PeerRef& from, const char* of);
  void Broadcast(const nlohmann::json& message);
  void BroadcastProgress(bool sort);
  std::vector<Standing> Progress() const;
  void EnterRound(int seat, int round);
  void RobotWait(int seat);
  void RobotStep(int seat);
  void Finish(int winner);
  std::vector<SeatCard> Cards() const;

  boost::asio::io_context& io_;
  std::string room_;
  RacePace pace_;
  game::RandomSource& random_;
  Outbox& outbox_;
  Finished finished_;
  std::vector<RoundCut> cuts_;
  std::vector<Seat> seats_;
  Standings standings_{kSeats};
  int humans_ = 0;
  bool over_ = false;
};

}  // namespace server
