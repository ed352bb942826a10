/*
 * Takes each connected player's messages through a state machine and answers them here or hands
 * them to the process that runs the player's room or match. Text enters through Received, is
 * limited and parsed, then checked against the state in Handle; ToOwner calls the local RoomHost
 * or relays an envelope. Answers come back through Send or Relayed to Deliver, which updates the
 * state before the text goes out. Two timers run beside this, one collecting groups from the
 * queue, the other finding lost searches and dead processes. Join callbacks look the connection up
 * again by number, since the player may have gone.
 */
#include "server/lobby/Lobby.h"

#include <set>

namespace server {
namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

const std::string kLeaveText = R"({"type":"leave"})";

}  // namespace

Lobby::Lobby(boost::asio::io_context& io, Backplane& backplane, Metrics& metrics, LobbySettings settings, RacePace pace,
             std::ostream& matchLog)
    : io_(io),
      backplane_(backplane),
      metrics_(metrics),
      settings_(settings),
      host_(io, backplane, *this, metrics, pace, matchLog),
      matchTimer_(io),
      watchTimer_(io) {
  backplane_.OnRelayed([this](const json& envelope) { Relayed(envelope); });
  // The ticks start last, when the host and the relay handler are in place, because the first
  // MatchTick may already start a match and send through this object.
  MatchTick();
  WatchTick();
}

// The handler captures this and the backplane is only referenced here, so it is cleared before the
// lobby goes.
Lobby::~Lobby() { backplane_.OnRelayed({}); }

uint64_t Lobby::Open(std::shared_ptr<ClientLink> link) {
  // Numbers only go up and are not reused, so a late callback or relayed message for a closed
  // connection finds nothing instead of another player.
  const uint64_t conn = nextConn_++;
  clients_.emplace(conn, Client{std::move(link),
                                {},
                                State::Greeting,
                                {},
                                {},
                                RateLimit(settings_.messagesPerSecond, settings_.messageBurst, Clock::now()),
                                0,
                                {}});
  metrics_.PlayerConnected();
  return conn;
}

void Lobby::Received(uint64_t conn, std::string_view text) {
  const auto found = clients_.find(conn);
  if (found == clients_.end()) return;
  Client& client = found->second;
  metrics_.Received();
  if (!client.rate.Take(Clock::now())) return RefuseHere(client, Reason::Rate, "");
  ParsedMessage parsed = ParseClientMessage(text);
  if (parsed.message) return Handle(conn, client, *parsed.message, text);
  // A hello that does not parse ends the connection, as there is no card to go on with. Other
  // unreadable messages only add to the refusals.
  if (client.state == State::Greeting && parsed.of == "hello") {
    metrics_.Refused(parsed.reason);
    SendText(client, out::Refused(parsed.reason));
    return client.link->Close();
  }
  RefuseHere(client, parsed.reason, parsed.of);
}

void Lobby::ReceivedBinary(uint64_t conn) {
  const auto found = clients_.find(conn);
  if (found == clients_.end()) return;
  metrics_.Received();
  RefuseHere(found->second, Reason::Malformed, "");
}

void Lobby::Handle(uint64_t conn, Client& client, const ClientMessage& message, std::string_view text) {
  const std::string_view of = TypeName(message);
  if (const auto* hello = std::get_if<msg::Hello>(&message))
    return client.state == State::Greeting ? Greet(client, *hello) : RefuseHere(client, Reason::OutOfOrder, of);
  if (client.state == State::Greeting) return RefuseHere(client, Reason::OutOfOrder, of);
  if (const auto* ping = std::get_if<msg::Ping>(&message)) return SendText(client, out::Pong(ping->t));

  const bool opening = std::holds_alternative<msg::Find>(message) || std::holds_alternative<msg::CreateRoom>(message) ||
                       std::holds_alternative<msg::JoinRoom>(message);
  if (opening && client.state != State::Idle) return RefuseHere(client, Reason::OutOfOrder, of);
  if (opening && stopping_) return RefuseHere(client, Reason::Stopping, of);

  if (std::holds_alternative<msg::Find>(message)) {
    client.state = State::Searching;
    client.searching = Clock::now();
    backplane_.Enqueue({Peer(conn), client.card});
    SendText(client, out::Searching());
    return;
  }
  if (std::holds_alternative<msg::CreateRoom>(message)) {
    // Creating shares the Joining state: the code must be claimed first, and a room or error
    // message in Deliver ends the wait.
    client.state = State::Joining;
    return host_.Handle(Peer(conn), client.card, message);
  }
  if (const auto* join = std::get_if<msg::JoinRoom>(&message)) return Join(conn, client, join->code);
  if (std::holds_alternative<msg::Leave>(message) && client.state == State::Searching) {
    // A match may already be on its way. It then finds the player idle, and Deliver gives the seat
    // back.
    backplane_.Dequeue({Peer(conn), client.card});
    client.state = State::Idle;
    return SendText(client, out::Left());
  }
  const bool inRoom = client.state == State::InRoom;
  const bool inMatch = client.state == State::InMatch;
  // A leave needs a room or match, a start needs a room still waiting, and place and undo need a
  // running match. A leave during Joining is refused here.
  const bool routed = std::holds_alternative<msg::Leave>(message)   ? inRoom || inMatch
                      : std::holds_alternative<msg::Start>(message) ? inRoom
                                                                    : inMatch;  // place, undo
  if (!routed) return RefuseHere(client, Reason::OutOfOrder, of);
  ToOwner(client.owner, conn, client.card, message, text);
}

void Lobby::Greet(Client& client, const msg::Hello& hello) {
  // Reason::Count stands for no refusal; stopping is checked before the version.
  const Reason refusal = stopping_                           ? Reason::Stopping
                         : hello.version != kProtocolVersion ? Reason::Version
                                                             : Reason::Count;
  if (refusal != Reason::Count) {
    metrics_.Refused(refusal);
    SendText(client, out::Refused(refusal));
    return client.link->Close();
  }
  client.card = hello.player;
  client.state = State::Idle;
  SendText(client, out::Welcome(std::chrono::duration<double>(settings_.fillAfter).count()));
}

void Lobby::Join(uint64_t conn, Client& client, const std::string& code) {
  client.state = State::Joining;
  client.joinTimer = std::make_unique<boost::asio::steady_timer>(io_, kJoinTimeout);
  // Covers both the directory lookup and the owner's answer. It captures the number, not the
  // client, which may be erased by then. Destroying the timer cancels it, but an expiry already
  // queued still arrives without an error, hence the state check.
  client.joinTimer->async_wait([this, conn](const boost::system::error_code& error) {
    const auto found = clients_.find(conn);
    if (error || found == clients_.end() || found->second.state != State::Joining) return;
    found->second.state = State::Idle;
    RefuseHere(found->second, Reason::NoRoom, "join_room");
  });
  backplane_.FindRoom(code, [this, conn, code](std::optional<std::string> owner, bool reached) {
    const auto found = clients_.find(conn);
    if (found == clients_.end() || found->second.state != State::Joining) return;
    if (!owner) {
      found->second.state = State::Idle;
      found->second.joinTimer.reset();
      return RefuseHere(found->second, reached ? Reason::NoRoom : Reason::Unavailable, "join_room");
    }
    ToOwner(*owner, conn, found->second.card, msg::JoinRoom{code}, json{{"type", "join_room"}, {"code", code}}.dump());
  });
}

void Lobby::ToOwner(const std::string& owner, uint64_t conn, const PlayerCard& card, const ClientMessage& message,
                    std::string_view text) {
  if (owner == backplane_.self()) return host_.Handle(Peer(conn), card, message);
  // The owner knows nothing of this connection, so the envelope carries the return address and the
  // card's fields along with the original text. Relayed reads the same keys.
  backplane_.Relay(owner, json{{"k", "c2s"},
                               {"p", backplane_.self()},
                               {"c", conn},
                               {"n", card.name},
                               {"h", card.head},
                               {"w", card.wins},
                               {"m", text}});
}

void Lobby::Send(const PeerRef& to, const json& message) {
  if (to.proc == backplane_.self()) return Deliver(to.conn, to.proc, message);
  backplane_.Relay(to.proc, json{{"k", "s2c"}, {"p", backplane_.self()}, {"c", to.conn}, {"m", message}});
}

void Lobby::Refuse(const PeerRef& to, Reason reason, std::string_view of) {
  metrics_.Refused(reason);
  Send(to, out::Error(reason, of));
}

// A message for one of this process's players from the process running its room or match.
void Lobby::Deliver(uint64_t conn, const std::string& from, const json& message) {
  const std::string type = message.value("type", "");
  const bool seated = type == "room" || type == "match";
  const auto found = clients_.find(conn);
  Client* client = found == clients_.end() ? nullptr : &found->second;
  // A seat for a player who has gone or stopped searching: give it back.
  if (seated && (!client || (type == "match" && client->state != State::Searching && client->state != State::InRoom &&
                             client->state != State::Joining))) {
    // The client may be gone, so there is no card to pass; a leave uses only the peer.
    ToOwner(from, conn, {}, msg::Leave{}, kLeaveText);
    return;
  }
  if (!client) return;
  if (type == "room") {
    client->state = State::InRoom;
    client->owner = from;
    client->joinTimer.reset();
  } else if (type == "match") {
    if (client->state == State::Searching)
      metrics_.MatchFound(std::chrono::duration<double>(Clock::now() - client->searching).count());
    client->state = State::InMatch;
    client->owner = from;
  } else if (type == "result" || type == "left" || type == "interrupted") {
    client->state = State::Idle;
  } else if (type == "error") {
    // An error ends a pending join, but in a room or match it leaves the state alone, so a refused
    // move does not cost the seat.
    if (client->state == State::Joining) {
      client->state = State::Idle;
      client->joinTimer.reset();
    }
    if (++client->refusals >= settings_.maxRefusals) {
      SendText(*client, message);
      SendText(*client, out::Bye(Reason::TooManyErrors));
      return client->link->Close();
    }
  }
  SendText(*client, message);
}

void Lobby::SendText(Client& client, const json& message) {
  metrics_.Sent();
  client.link->Send(message.dump());
}

void Lobby::RefuseHere(Client& client, Reason reason, std::string_view of) {
  metrics_.Refused(reason);
  SendText(client, out::Error(reason, of));
  // The count is never reset. With the default of 32, the 32nd refusal is sent, then the bye, and
  // the link closes.
  if (++client.refusals < settings_.maxRefusals) return;
  SendText(client, out::Bye(Reason::TooManyErrors));
  client.link->Close();
}

void Lobby::Closed(uint64_t conn) {
  const auto found = clients_.find(conn);
  if (found == clients_.end()) return;
  Client& client = found->second;
  metrics_.PlayerDisconnected();
  // Queue entry, seat or pending room is given up while the client still exists, because its card
  // and owner are needed; the erase comes last.
  if (client.state == State::Searching) backplane_.Dequeue({Peer(conn), client.card});
  if (client.state == State::InRoom || client.state == State::InMatch)
    ToOwner(client.owner, conn, client.card, msg::Leave{}, kLeaveText);
  // A room being made for it is left too (a join still on its way is given back when it lands).
  if (client.state == State::Joining) host_.Handle(Peer(conn), client.card, msg::Leave{});
  clients_.erase(found);
}

void Lobby::Relayed(const json& envelope) {
  try {
    const std::string kind = envelope.at("k").get<std::string>();
    const std::string from = envelope.at("p").get<std::string>();
    const auto conn = envelope.at("c").get<uint64_t>();
    if (kind == "s2c") return Deliver(conn, from, envelope.at("m"));
    if (kind != "c2s") return;
    // The text is parsed again here, so the host sees only messages that pass the same checks as
    // local ones.
    const ParsedMessage parsed = ParseClientMessage(envelope.at("m").get<std::string>());
    if (!parsed.message) return;
    const PlayerCard card{envelope.at("n").get<std::string>(), envelope.at("h").get<std::string>(),
                          envelope.at("w").get<int>()};
    host_.Handle({from, conn}, card, *parsed.message);
  } catch (const json::exception&) {
    // Another process's envelope that does not read is dropped; players' messages never get here unchecked.
  }
}

void Lobby::MatchTick() {
  // Cancelling a timer does not stop a handler already queued, so the flag ends the chain as well.
  if (stopping_) return;
  backplane_.TakeGroups(settings_.fillAfter, [this](const Backplane::Group& group) { host_.StartMatch(group); });
  matchTimer_.expires_after(kMatchTick);
  matchTimer_.async_wait([this](const boost::system::error_code& error) {
    if (!error) MatchTick();
  });
}

void Lobby::GiveUpLostSearches() {
  // With the defaults a search is given up after 5 s + 5 s = 10 s, at the next watch tick. The
  // entry is dequeued too, so that a queue that comes back does not match a player who was told
  // no.
  const auto due = Clock::now() - settings_.fillAfter - kSearchGrace;
  for (auto& [conn, client] : clients_) {
    if (client.state != State::Searching || client.searching > due) continue;
    backplane_.Dequeue({Peer(conn), client.card});
    client.state = State::Idle;
    RefuseHere(client, Reason::Unavailable, "find");
  }
}

void Lobby::WatchTick() {
  if (stopping_) return;
  GiveUpLostSearches();
  // Stale rooms close first, so that their codes are no longer among those kept on the next line.
  host_.CloseStaleRooms();
  backplane_.KeepRooms(host_.ClaimedCodes());
  // Gathers both sides: processes with players seated here, and processes running rooms or matches
  // for players connected here.
  std::set<std::string> procs;
  for (const std::string& proc : host_.RemoteProcesses()) procs.insert(proc);
  for (const auto& [conn, client] : clients_)
    if ((client.state == State::InRoom || client.state == State::InMatch) && client.owner != backplane_.self())
      procs.insert(client.owner);
  if (!procs.empty()) {
    backplane_.FindDead({procs.begin(), procs.end()}, [this](const std::vector<std::string>& dead) {
      if (dead.empty()) return;
      host_.ForgetProcesses(dead);
      const std::set<std::string> gone(dead.begin(), dead.end());
      for (auto& [conn, client] : clients_) {
        // The owner is not cleared when a match ends, so an idle player can still name a dead
        // process. The state checks keep such a player from being told anything.
        if (!gone.contains(client.owner)) continue;
        if (client.state == State::InMatch) SendText(client, out::Interrupted());
        if (client.state == State::InRoom) SendText(client, out::Left());
        if (client.state == State::InMatch || client.state == State::InRoom) client.state = State::Idle;
      }
    });
  }
  watchTimer_.expires_after(kWatchTick);
  watchTimer_.async_wait([this](const boost::system::error_code& error) {
    if (!error) WatchTick();
  });
}

void Lobby::DropAll() {
  for (auto& [conn, client] : clients_) client.link->Drop();
  // Skips what Closed does: no leave goes to the owners and no disconnect is counted. A later
  // Closed for one of these finds nothing and returns.
  clients_.clear();
}

void Lobby::Shutdown() {
  // Set first, so new hellos, searches and rooms are refused and the ticks do not rearm. Clients
  // stay listed until Closed or DropAll.
  stopping_ = true;
  matchTimer_.cancel();
  watchTimer_.cancel();
  for (auto& [conn, client] : clients_) {
    SendText(client, out::Bye(Reason::Stopping));
    client.link->Close();
  }
}

}  // namespace server
