/*
 * Runs the client side of the race protocol as a state machine that Update advances once per call.
 * A request is kept as pending, opens the socket if there is none, and goes out when the server's
 * welcome moves the phase from Connecting to Lobby. Incoming messages pass through Handle, which
 * sets the phase and the room, seat, cut and winner state that the accessors expose. Local board
 * changes travel the other way through SyncPlacements. Fail closes the socket and returns to Off,
 * so a later request connects anew.
 */
#include "game/versus/VersusLink.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/net/WebSocket.h"
#include "game/app/AppUtil.h"
#include "game/versus/GameCountCtr.h"

namespace game {
namespace {

using Clock = std::chrono::steady_clock;

// The same upper limit that the message reader accepts for a person's wins.
constexpr int kHighestWins = 1000000;
constexpr std::string_view kLostText = "The connection to the server was lost.";
constexpr std::string_view kNoAnswerText = "The server did not answer.";

}  // namespace

std::string VersusLink::ServerUrl() const {
  return serverForRun_.empty() ? engine::Prefs::GetString(AppUtil::VersusServer, "") : serverForRun_;
}

bool VersusLink::Enabled() const { return !versionRefused_ && !ServerUrl().empty(); }

void VersusLink::Find() { Request(Pending::Find); }
void VersusLink::CreateRoom() { Request(Pending::CreateRoom); }
void VersusLink::JoinRoom(std::string code) { Request(Pending::JoinRoom, std::move(code)); }

// Outside a room the call does nothing; it is not kept for later as the other requests are.
void VersusLink::StartRoom() {
  if (phase_ == Phase::InRoom) Send(online::StartRoom());
}

void VersusLink::Request(Pending what, std::string code) {
  roomError_.clear();
  roomForRunTries_ = kRoomForRunTries;
  pending_ = what;
  pendingCode_ = std::move(code);
  // Without a socket the request waits for the welcome. If one is still connecting, the new
  // request has just replaced the older pending one, and only the latest is sent.
  if (!socket_) return Connect();
  // Whatever the connection was doing gives way to the new request.
  if (phase_ == Phase::Searching || phase_ == Phase::InRoom || phase_ == Phase::InMatch) {
    // Leave has to go out before the new request, so that the server handles them in that order on
    // the same connection.
    Send(online::Leave());
    ClearMatch();
    phase_ = Phase::Lobby;
  }
  if (phase_ == Phase::Lobby) SendPending();
}

void VersusLink::Leave() {
  pending_ = Pending::None;
  // Sent before the close below, since Send drops its text once the socket is gone.
  if (phase_ == Phase::Searching || phase_ == Phase::InRoom || phase_ == Phase::InMatch) Send(online::Leave());
  // The player has left the versus screens: no connection is kept open behind solo play.
  if (socket_) socket_->Close();
  socket_.reset();
  phase_ = Phase::Off;
  room_.reset();
  ClearMatch();
}

void VersusLink::Connect() {
  std::string why;
  const std::optional<engine::net::SocketUrl> url = engine::net::SocketUrl::Parse(ServerUrl(), &why);
  // Failing here leaves no socket behind and clears the pending request, so nothing waits for a
  // connection that was not opened.
  if (!url) return Fail("The server address " + ServerUrl() + " is not valid: " + why + ".");
  engine::Log::Info("versus: connecting to " + url->text);
  socket_ = engine::net::Sockets::Running() ? engine::net::Sockets::Running()->Open(*url)
                                            : engine::net::OpenPlatformSocket(*url);
  phase_ = Phase::Connecting;
  connectedAt_ = Clock::now();
}

void VersusLink::SendPending() {
  // Taking the request out as it is read makes a second call send nothing. The code in
  // pendingCode_ stays, because HandleError compares it with the run's room.
  const Pending what = std::exchange(pending_, Pending::None);
  if (what == Pending::Find) Send(online::Find());
  if (what == Pending::CreateRoom) Send(online::CreateRoom(pendingCode_));
  if (what == Pending::JoinRoom) Send(online::JoinRoom(pendingCode_));
}

void VersusLink::Send(const std::string& text) {
  if (socket_) socket_->Send(text);
}

void VersusLink::SyncPlacements(int round, const std::vector<BoardModel::Placement>& placements) {
  if (phase_ != Phase::InMatch) return;
  // A new round starts from an empty board, so the old list is forgotten without undo messages.
  // ClearMatch sets the round to 0, which makes the first round of a match count as new too.
  if (round != sentRound_) {
    sentRound_ = round;
    sent_.clear();
  }
  // Everything after the shared beginning is undone and placed again. With A, B, C sent and A, C
  // now on the board, the shared length is 1: two undos go out, then one place for C.
  size_t common = 0;
  while (common < sent_.size() && common < placements.size() && sent_[common] == placements[common]) ++common;
  // The server takes back only the latest placement: a piece lifted from under later ones takes
  // those back too, and they are placed again.
  for (size_t k = sent_.size(); k > common; --k) Send(online::Undo(round, you_));
  for (size_t k = common; k < placements.size(); ++k)
    Send(online::Place(round, you_, placements[k].piece, placements[k].anchor));
  sent_ = placements;
}

const online::RoundCut* VersusLink::Cut(int round) const {
  // Rounds count from 1 and the array from 0, so round 2 is read from slot 1.
  if (round < 1 || round > 2) return nullptr;
  const auto& cut = cuts_[static_cast<size_t>(round - 1)];
  return cut ? &*cut : nullptr;
}

void VersusLink::Update() {
  if (!socket_) return;
  const Clock::time_point now = Clock::now();
  for (const engine::net::SocketEvent& event : socket_->Drain()) {
    if (event.kind == engine::net::SocketEvent::Kind::Closed) {
      engine::Log::Info("versus: " + event.text);
      return Fail(phase_ == Phase::Connecting ? "No connection to the server at " + ServerUrl() + "."
                                              : std::string(kLostText));
    }
    // Any event counts as a sign of life, not just the answer to a ping.
    lastHeard_ = now;
    unansweredSince_.reset();
    if (event.kind == engine::net::SocketEvent::Kind::Opened) {
      // Starts the ping interval at the opening. The phase stays Connecting until the welcome, so
      // no ping goes out before then.
      lastPing_ = now;
      Send(online::Hello(online::kProtocolVersion, engine::Prefs::GetString(AppUtil::UserName, ""),
                         engine::Prefs::GetString(AppUtil::UserHead, ""),
                         std::clamp(engine::Prefs::GetInt(AppUtil::UserFirst, 0), 0, kHighestWins)));
      continue;
    }
    if (const std::optional<online::Incoming> message = online::Read(event.text)) {
      Handle(*message);
      if (!socket_) return;  // the message ended the connection
    } else {
      engine::Log::Warning("versus: a message from the server that is no JSON object was dropped");
    }
  }
  if (phase_ == Phase::Connecting) {
    // Measured from Connect, so a socket that opens but brings no welcome ends here as well.
    if (now - connectedAt_ > kWelcomeWithin) Fail(std::string(kNoAnswerText));
    return;
  }
  // Both conditions are needed. After a frame of 5 s the silence exceeds kLostAfter, but with no
  // ping outstanding one is sent first and given a full second to be answered.
  if (unansweredSince_ && now - *unansweredSince_ >= kAnswerWithin && now - lastHeard_ > kLostAfter)
    return Fail(std::string(kLostText));
  if (now - lastPing_ >= kPingEvery) {
    lastPing_ = now;
    // Set only by the first unanswered ping; moving it with each later one would keep restarting
    // the wait.
    if (!unansweredSince_) unansweredSince_ = now;
    Send(online::Ping());
  }
}

void VersusLink::Handle(const online::Incoming& message) {
  const std::string& type = message.type;
  const nlohmann::json& body = message.body;
  if (type == "welcome") {
    phase_ = Phase::Lobby;
    SendPending();
  } else if (type == "refused") {
    if (online::Text(body, "reason") == "version") versionRefused_ = true;
    Fail(online::Text(body, "text", "The server refused the connection."));
  } else if (type == "bye" || type == "interrupted") {
    Fail(online::Text(body, "text", std::string(kLostText)));
  } else if (type == "searching") {
    phase_ = Phase::Searching;
  } else if (type == "room") {
    if (std::optional<online::RoomState> room = online::ReadRoom(body)) {
      if (!room_ || room_->code != room->code) {
        engine::Log::Info("versus: in room " + room->code);
        // A server older than chosen codes ignores the code and draws one: the others of the run
        // then need the code logged above.
        if (!roomForRun_.empty() && room->code != roomForRun_)
          engine::Log::Warning("versus: the server made room " + room->code + " instead of " + roomForRun_);
      }
      room_ = std::move(room);
      phase_ = Phase::InRoom;
    }
  } else if (type == "left") {
    room_.reset();
    // A match already under way survives this message; only the room is dropped.
    if (phase_ != Phase::InMatch) phase_ = Phase::Lobby;
  } else if (type == "match") {
    HandleMatch(body);
  } else if (type == "round_start") {
    // ReadRoundCut lets through only rounds 1 and 2, so the index is 0 or 1. A cut has to follow
    // its match message, because HandleMatch clears both slots.
    if (std::optional<online::RoundCut> cut = online::ReadRoundCut(body))
      cuts_[static_cast<size_t>(cut->round - 1)] = std::move(cut);
  } else if (type == "progress" && phase_ == Phase::InMatch) {
    if (const auto standings = online::ReadStandings(body)) GameCountCtr::Instance().ApplyStandings(*standings);
  } else if (type == "seat" && phase_ == Phase::InMatch) {
    const std::optional<int> seat = online::Int(body, "seat", 0, online::kSeats - 1);
    if (seat && static_cast<size_t>(*seat) < seats_.size()) {
      online::Person& taken = seats_[static_cast<size_t>(*seat)];
      // Checked before the robot flag is set, so a repeated message for one seat does not list it
      // twice.
      if (!taken.robot) takenOver_.push_back(*seat);
      taken.robot = true;
      taken.name = online::Text(body, "name", taken.name);
      GameCountCtr::Instance().TakeOverSeat(*seat, taken.name);
    }
  } else if (type == "result" && phase_ == Phase::InMatch) {
    const std::optional<int> seat = online::Int(body, "winner", 0, online::kSeats - 1);
    const auto standings = online::ReadStandings(body);
    if (standings) GameCountCtr::Instance().ApplyStandings(*standings);
    if (seat) winner_ = *seat;
    if (seat && standings) LogResult(*seat, *standings);
    // Seats, cuts and winner stay readable after the result, until a new match, a new request on
    // this connection that clears them, or Leave.
    phase_ = Phase::Lobby;
  } else if (type == "error") {
    HandleError(body);
  }
}

// One line per match that scripts and tests can compare between the players of a room.
void VersusLink::LogResult(int winner, const std::vector<online::Standing>& standings) const {
  const auto name = [this](int seat) {
    return static_cast<size_t>(seat) < seats_.size() ? seats_[static_cast<size_t>(seat)].name : std::string("?");
  };
  // A line reads like "versus: result: Blinker won; Blinker round 2 step 8; Whizbang round 2 step
  // 5;".
  std::string line = "versus: result: " + name(winner) + " won;";
  for (const online::Standing& s : standings)
    line += " " + name(s.seat) + " round " + std::to_string(s.round) + " step " + std::to_string(s.step) + ";";
  engine::Log::Info(line);
}

void VersusLink::HandleMatch(const nlohmann::json& body) {
  int you = 0;
  std::optional<std::vector<online::Person>> seats = online::MatchSeats(body, &you);
  if (!seats) {
    // A match that cannot be shown is left at once: the others race a robot in this seat.
    engine::Log::Warning("versus: the server's match message was not valid; leaving it");
    Send(online::Leave());
    phase_ = Phase::Lobby;
    return;
  }
  // Has to come before the assignments, since it empties the seats too.
  ClearMatch();
  seats_ = std::move(*seats);
  you_ = you;
  room_.reset();
  phase_ = Phase::InMatch;
}

void VersusLink::HandleError(const nlohmann::json& body) {
  const std::string reason = online::Text(body, "reason");
  const std::string of = online::Text(body, "of");
  engine::Log::Info("versus: the server refused " + (of.empty() ? std::string("a message") : of) + ": " + reason);
  // Refusals of other messages, such as a placement, end with the log line and do not reach the
  // room panel.
  if (of != "join_room" && of != "create_room" && of != "start") return;
  // The run's room: nobody has made it yet, so this program makes it for the others to join; or
  // another program made it first, so this one joins.
  const bool forRun = !roomForRun_.empty() && pendingCode_ == roomForRun_ && roomForRunTries_ > 0;
  if (forRun && of == "join_room" && reason == "no_room") {
    --roomForRunTries_;
    return Send(online::CreateRoom(roomForRun_));
  }
  if (forRun && of == "create_room" && reason == "room_taken") {
    --roomForRunTries_;
    return Send(online::JoinRoom(roomForRun_));
  }
  roomError_ = online::Text(body, "text", "The room could not be joined.");
}

void VersusLink::Fail(std::string text) {
  engine::Log::Warning("versus: " + text);
  if (socket_) socket_->Close();
  socket_.reset();
  phase_ = Phase::Off;
  pending_ = Pending::None;
  room_.reset();
  // The text is stored before the count goes up. Match state is not cleared here.
  failureText_ = std::move(text);
  ++failures_;
}

void VersusLink::ClearMatch() {
  seats_.clear();
  cuts_ = {};
  winner_.reset();
  takenOver_.clear();
  sentRound_ = 0;
  sent_.clear();
}

void VersusLink::OnDestroy() {
  // Closes without going through Fail, so tearing the object down is not counted as a failure.
  if (socket_) socket_->Close();
  socket_.reset();
}

}  // namespace game
