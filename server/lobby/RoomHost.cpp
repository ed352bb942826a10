/*
 * Runs the rooms and matches of this process, for players connected here or to another process.
 * Their messages come in through Handle, which looks up the sender's one seat in where_ and passes
 * the message to its room or match. A code moves from rooms_ to matches_ when the room fills or
 * its host starts it, while queue groups go straight to a match; both ways meet in Run. Codes of
 * created rooms are claimed on the backplane, held through the match and released when the last
 * member leaves or Finished runs.
 */
#include "server/lobby/RoomHost.h"

#include <boost/asio/post.hpp>
#include <random>

#include "game/versus/RoomCode.h"

namespace server {
namespace {

constexpr int kCodeAttempts = 8;

uint64_t FreshSeed() {
  std::random_device device;
  return (static_cast<uint64_t>(device()) << 32) ^ device();
}

}  // namespace

RoomHost::RoomHost(boost::asio::io_context& io, Backplane& backplane, Outbox& outbox, Metrics& metrics, RacePace pace,
                   std::ostream& matchLog)
    : io_(io),
      backplane_(backplane),
      outbox_(outbox),
      metrics_(metrics),
      pace_(pace),
      matchLog_(matchLog),
      random_(FreshSeed()) {}

void RoomHost::Handle(const PeerRef& from, const PlayerCard& card, const ClientMessage& message) {
  const auto at = where_.find(from);
  const std::string* code = at == where_.end() ? nullptr : &at->second;
  const auto match = code ? matches_.find(*code) : matches_.end();
  const bool inMatch = match != matches_.end();
  const bool inRoom = code && rooms_.contains(*code);
  const std::string_view of = TypeName(message);

  // A player with a seat or a claim still pending falls through to the refusal at the end, so it
  // cannot come to hold two codes.
  if (const auto* create = std::get_if<msg::CreateRoom>(&message); create && !code && !creating_.contains(from)) {
    creating_.insert(from);
    if (create->code) return CreateRoomNamed(from, card, *create->code);
    return CreateRoom(from, card, kCodeAttempts);
  }
  if (const auto* join = std::get_if<msg::JoinRoom>(&message); join && !code) return JoinRoom(from, card, join->code);
  if (std::holds_alternative<msg::Leave>(message) && (inRoom || inMatch)) {
    if (inRoom) return LeaveRoom(from, *code);
    // The seat goes before the match is told, so nothing the match does on leaving finds this
    // player still seated. The iterator into matches_ stays good, unlike code, which pointed into
    // the erased entry.
    where_.erase(at);
    return match->second->Leave(from);
  }
  if (std::holds_alternative<msg::Start>(message) && inRoom) {
    // Members stand in the order they joined, so the first is the host, and when it leaves the
    // next one takes over.
    if (rooms_[*code].members.front().peer != from) return outbox_.Refuse(from, Reason::NotHost, of);
    return StartRoom(*code);
  }
  if (const auto* place = std::get_if<msg::Place>(&message); place && inMatch)
    return match->second->Place(from, *place);
  if (const auto* undo = std::get_if<msg::Undo>(&message); undo && inMatch) return match->second->Undo(from, *undo);
  // A leave of a player whose seat is already gone needs no answer beyond this.
  if (std::holds_alternative<msg::Leave>(message)) {
    // Dropping the mark makes a claim that is still pending release its code in Claimed.
    creating_.erase(from);
    return outbox_.Send(from, out::Left());
  }
  outbox_.Refuse(from, Reason::OutOfOrder, of);
}

// Free in this process only; whether another process uses the code shows when it is claimed.
std::string RoomHost::FreeCode() {
  std::string code;
  do {
    code.clear();
    for (int i = 0; i < game::RoomCode::kLength; ++i)
      code += game::RoomCode::kLetters[static_cast<size_t>(
          random_.Range(0, static_cast<int>(game::RoomCode::kLetters.size())))];
  } while (rooms_.contains(code) || matches_.contains(code));
  return code;
}

void RoomHost::CreateRoom(const PeerRef& from, const PlayerCard& card, int attempts) {
  const std::string code = FreeCode();
  backplane_.ClaimRoom(code, [this, from, card, code, attempts](std::optional<bool> claimed) {
    // Only a definite false is tried again with a new code: an empty optional, meaning no answer,
    // does not equal false. The last of the 8 attempts passes false on, and the player is told
    // Full.
    if (claimed == false && attempts > 1 && creating_.contains(from)) return CreateRoom(from, card, attempts - 1);
    Claimed(from, card, code, claimed, Reason::Full);
  });
}

void RoomHost::CreateRoomNamed(const PeerRef& from, const PlayerCard& card, const std::string& code) {
  // A queue's match may run under any code here without being in the directory.
  if (rooms_.contains(code) || matches_.contains(code)) {
    creating_.erase(from);
    return outbox_.Refuse(from, Reason::RoomTaken, "create_room");
  }
  backplane_.ClaimRoom(code, [this, from, card, code](std::optional<bool> claimed) {
    Claimed(from, card, code, claimed, Reason::RoomTaken);
  });
}

void RoomHost::Claimed(const PeerRef& from, const PlayerCard& card, const std::string& code,
                       std::optional<bool> claimed, Reason taken) {
  if (!creating_.contains(from)) {  // left while the code was being claimed
    if (claimed == true) backplane_.ReleaseRoom(code);
    return;
  }
  creating_.erase(from);
  if (!claimed) return outbox_.Refuse(from, Reason::Unavailable, "create_room");
  if (!*claimed) return outbox_.Refuse(from, taken, "create_room");
  claimed_.insert(code);
  rooms_[code] = Room{{Member{from, card}}, std::chrono::steady_clock::now()};
  where_[from] = code;
  SendRoom(code);
}

void RoomHost::JoinRoom(const PeerRef& from, const PlayerCard& card, const std::string& code) {
  const auto room = rooms_.find(code);
  if (room == rooms_.end())
    return outbox_.Refuse(from, matches_.contains(code) ? Reason::RoomStarted : Reason::NoRoom, "join_room");
  if (room->second.members.size() >= kSeats) return outbox_.Refuse(from, Reason::RoomFull, "join_room");
  room->second.members.push_back({from, card});
  where_[from] = code;
  // Everyone is told of the new member before a full room starts, so each player hears of the room
  // before its match.
  SendRoom(code);
  if (room->second.members.size() == kSeats) StartRoom(code);
}

// The code is taken by value because the caller passes the string stored in where_, and that entry
// is erased here.
void RoomHost::LeaveRoom(const PeerRef& from, std::string code) {
  Room& room = rooms_[code];
  std::erase_if(room.members, [&](const Member& member) { return member.peer == from; });
  where_.erase(from);
  outbox_.Send(from, out::Left());
  if (!room.members.empty()) return SendRoom(code);
  rooms_.erase(code);
  claimed_.erase(code);
  backplane_.ReleaseRoom(code);
}

void RoomHost::SendRoom(const std::string& code) {
  const Room& room = rooms_[code];
  std::vector<PlayerCard> cards;
  for (const Member& member : room.members) cards.push_back(member.card);
  // A seat is the place in the list, so it shifts when someone leaves: of members 0, 1 and 2, the
  // departure of 0 makes the others 0 and 1.
  for (size_t i = 0; i < room.members.size(); ++i)
    outbox_.Send(room.members[i].peer, out::Room(code, static_cast<int>(i), 0, cards));
}

void RoomHost::StartRoom(const std::string& code) {
  // Copied because erasing the room destroys its members. The claim stays, so the code remains
  // taken until Finished releases it.
  const std::vector<Member> people = rooms_[code].members;
  rooms_.erase(code);
  Run(code, people);
}

void RoomHost::StartMatch(const Backplane::Group& group) {
  std::vector<Member> people;
  for (const QueueEntry& entry : group) people.push_back({entry.peer, entry.card});
  Run(FreeCode(), people);
}

void RoomHost::Run(const std::string& code, const std::vector<Member>& people) {
  for (const Member& member : people) where_[member.peer] = code;
  auto match = std::make_unique<Match>(io_, code, people, pace_, random_, outbox_,
                                       [this](const MatchSummary& summary) { Finished(summary); });
  Match& started = *match;
  matches_[code] = std::move(match);
  metrics_.MatchStarted();
  // Comes after the seats and the match are recorded, because a message sent while starting could
  // bring a leave straight back into Handle. The reference stays valid since only the pointer was
  // moved.
  started.Start();
}

void RoomHost::Finished(const MatchSummary& summary) {
  metrics_.MatchEnded(summary.winner.has_value());
  if (summary.winner) {
    // In this order, for whoever reads the log by eye.
    const nlohmann::ordered_json line = {{"room", summary.room},
                                         {"players", summary.players},
                                         {"winner", summary.players[static_cast<size_t>(*summary.winner)]},
                                         {"humans", summary.humans}};
    matchLog_ << line.dump() << std::endl;
  }
  // Those who left were forgotten then; the people still seated are forgotten now.
  if (const auto match = matches_.find(summary.room); match != matches_.end())
    for (const PeerRef& peer : match->second->People()) where_.erase(peer);
  // Matches from the queue have no claim, so the erase removes nothing and no release is sent.
  if (claimed_.erase(summary.room)) backplane_.ReleaseRoom(summary.room);
  // The match is still on the stack that told of its end.
  boost::asio::post(io_, [this, room = summary.room] { matches_.erase(room); });
}

void RoomHost::ForgetProcesses(const std::vector<std::string>& dead) {
  const std::set<std::string> gone(dead.begin(), dead.end());
  // Peers are gathered first because Handle erases from where_ while it works.
  std::vector<PeerRef> leaving;
  for (const auto& [peer, code] : where_)
    if (gone.contains(peer.proc)) leaving.push_back(peer);
  for (const PeerRef& peer : leaving) Handle(peer, {}, msg::Leave{});
  // Players still waiting for a code have no seat in where_, so they are dropped separately, and
  // Claimed then releases the code.
  std::erase_if(creating_, [&](const PeerRef& peer) { return gone.contains(peer.proc); });
}

void RoomHost::CloseStaleRooms() {
  // Age runs from the room's opening, and joining does not extend it. Every member is made to
  // leave, and the last one out removes the room and frees the code.
  const auto now = std::chrono::steady_clock::now();
  std::vector<PeerRef> leaving;
  for (const auto& [code, room] : rooms_)
    if (now - room.opened >= kRoomLife)
      for (const Member& member : room.members) leaving.push_back(member.peer);
  for (const PeerRef& peer : leaving) Handle(peer, {}, msg::Leave{});
}

std::vector<std::string> RoomHost::RemoteProcesses() const {
  // The set keeps a process with several players here to one entry.
  std::set<std::string> procs;
  for (const auto& [peer, code] : where_)
    if (peer.proc != backplane_.self()) procs.insert(peer.proc);
  return {procs.begin(), procs.end()};
}

std::vector<std::string> RoomHost::ClaimedCodes() const { return {claimed_.begin(), claimed_.end()}; }

}  // namespace server
