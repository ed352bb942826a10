// The game's connection to an online race server: connects when a search or a room is asked for,
// says hello with the player's profile, keeps the heartbeat, and turns the server's messages into
// state the versus screens read (the seats, each round's cut, the room, the result) and into the
// standings it hands to GameCountCtr. Whatever goes wrong ends as a failure with a sentence to
// show, never as a wait: the screens then go on with the game's own robots.
#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/WebSocket.h"
#include "game/app/SceneSingleton.h"
#include "game/rules/BoardModel.h"
#include "game/versus/VersusMessages.h"

namespace game {

class VersusLink final : public SceneSingleton<VersusLink> {
 public:
  enum class Phase { Off, Connecting, Lobby, Searching, InRoom, InMatch };

  // The heartbeat: a ping every second; two seconds without a word from the server is a lost
  // connection, once a ping has waited kAnswerWithin for its answer (after a frame that took long
  // no ping went out, and the silence was the game's own). Measured on the wall clock, which
  // headless runs and tests do not run ahead of.
  static constexpr std::chrono::milliseconds kPingEvery{1000};
  static constexpr std::chrono::milliseconds kLostAfter{2000};
  static constexpr std::chrono::milliseconds kAnswerWithin{1000};
  // Connecting, the TLS handshake and the welcome together.
  static constexpr std::chrono::milliseconds kWelcomeWithin{8000};

  // The server for this run in place of the settings key VersusServer (the command line's).
  void UseServer(std::string url) { serverForRun_ = std::move(url); }
  // Joining a room of the run's code and making it take turns this often at most: another
  // program of the run may make it between this one's join and create, or leave it meanwhile.
  static constexpr int kRoomForRunTries = 6;

  // The room the autoplayer joins, or creates under that code when there is no such room.
  void UseRoom(std::string code) { roomForRun_ = std::move(code); }
  const std::string& roomForRun() const { return roomForRun_; }
  std::string ServerUrl() const;
  // A server is set and has not refused this game's version.
  bool Enabled() const;

  // Lobby requests; each connects first when there is no connection yet.
  void Find();
  void CreateRoom();
  void JoinRoom(std::string code);
  void StartRoom();
  // Out of the queue, the room or the match, and the connection closed: the next request opens one.
  void Leave();
  // The placements of the player's board for the round, sent as the moves that bring the
  // server's copy to it.
  void SyncPlacements(int round, const std::vector<BoardModel::Placement>& placements);

  Phase phase() const { return phase_; }
  // A failure since the count was last read: its sentence, once.
  int failures() const { return failures_; }
  const std::string& failureText() const { return failureText_; }
  // The match: the seats (names, heads, robots) and the player's own.
  const std::vector<online::Person>& seats() const { return seats_; }
  int you() const { return you_; }
  // The cut of a round of the current match, once the server sent it.
  const online::RoundCut* Cut(int round) const;
  // The seats of the current match that a robot took over from a person who left, in order.
  const std::vector<int>& takenOver() const { return takenOver_; }
  // The current match's winner, once the server named it.
  std::optional<int> winner() const { return winner_; }
  const std::optional<online::RoomState>& room() const { return room_; }
  // The latest refusal of a room request (no such room, full, started), shown by the panel.
  const std::string& roomError() const { return roomError_; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  enum class Pending { None, Find, CreateRoom, JoinRoom };

  void Request(Pending what, std::string code = {});
  void Connect();
  void SendPending();
  void Send(const std::string& text);
  void Handle(const online::Incoming& message);
  void HandleMatch(const nlohmann::json& body);
  void HandleError(const nlohmann::json& body);
  void Fail(std::string text);
  void LogResult(int winner, const std::vector<online::Standing>& standings) const;
  void ClearMatch();

  std::unique_ptr<engine::net::WebSocket> socket_;
  Phase phase_ = Phase::Off;
  Pending pending_ = Pending::None;
  std::string pendingCode_;
  std::string serverForRun_;
  std::string roomForRun_;
  int roomForRunTries_ = 0;  // left for this request of the run's room
  bool versionRefused_ = false;
  int failures_ = 0;
  std::string failureText_;
  std::string roomError_;
  std::chrono::steady_clock::time_point connectedAt_;
  std::chrono::steady_clock::time_point lastPing_;
  std::chrono::steady_clock::time_point lastHeard_;
  // The first ping since the server was last heard from.
  std::optional<std::chrono::steady_clock::time_point> unansweredSince_;

  std::vector<online::Person> seats_;
  int you_ = 0;
  std::array<std::optional<online::RoundCut>, 2> cuts_;
  std::optional<int> winner_;
  std::vector<int> takenOver_;
  std::optional<online::RoomState> room_;
  int sentRound_ = 0;
  std::vector<BoardModel::Placement> sent_;
};

}  // namespace game
