/*
 * Builds the server's messages as JSON objects, each begun by Typed with its "type" and then
 * filled from the arguments. Card and StandingsJson are shared, so a player or a standing has the
 * same fields wherever it appears. The functions keep no state, send nothing and do not check
 * their values; that is up to the caller.
 */
#include "server/protocol/ServerMessage.h"

namespace server::out {
namespace {

json Typed(std::string_view type) { return json{{"type", type}}; }

json Card(const PlayerCard& player) { return {{"name", player.name}, {"head", player.head}, {"wins", player.wins}}; }

json StandingsJson(const std::vector<Standing>& standings) {
  // Starts as an array so that an empty list is sent as [] and not as null.
  json list = json::array();
  for (const Standing& s : standings)
    list.push_back({{"seat", s.seat}, {"round", s.round}, {"step", s.step}, {"robot", s.robot}});
  return list;
}

}  // namespace

json Welcome(double fillAfterSeconds) {
  json m = Typed("welcome");
  m["version"] = kProtocolVersion;
  m["fill_after"] = fillAfterSeconds;
  return m;
}

json Refused(Reason reason) {
  json m = Typed("refused");
  m["reason"] = ReasonName(reason);
  m["text"] = ReasonText(reason);
  // The server's version goes along so that a client refused for its own version can tell which
  // one is spoken here.
  m["version"] = kProtocolVersion;
  return m;
}

json Error(Reason reason, std::string_view of) {
  json m = Typed("error");
  m["reason"] = ReasonName(reason);
  m["text"] = ReasonText(reason);
  // Left out when the type could not be read or was unknown, as ParseClientMessage leaves it empty
  // then.
  if (!of.empty()) m["of"] = of;
  return m;
}

json Bye(Reason reason) {
  json m = Typed("bye");
  // Stopping has its own name and sentence here: a bye says "shutdown", while refused and error
  // say "stopping".
  m["reason"] = reason == Reason::Stopping ? "shutdown" : ReasonName(reason);
  m["text"] = reason == Reason::Stopping ? "The server is shutting down." : ReasonText(reason);
  return m;
}

json Searching() { return Typed("searching"); }
json Left() { return Typed("left"); }

json Pong(std::optional<double> t) {
  json m = Typed("pong");
  // The client's own number goes back unchanged; a ping without one gets a pong without one.
  if (t) m["t"] = *t;
  return m;
}

json Room(std::string_view code, int you, int host, const std::vector<PlayerCard>& members) {
  json m = Typed("room");
  m["code"] = code;
  m["you"] = you;
  m["host"] = host;
  m["members"] = json::array();
  for (const PlayerCard& member : members) m["members"].push_back(Card(member));
  return m;
}

json Match(std::string_view room, int you, const std::vector<SeatCard>& seats) {
  json m = Typed("match");
  m["room"] = room;
  m["you"] = you;
  m["seats"] = json::array();
  for (const SeatCard& seat : seats) {
    json card = Card(seat.player);
    // Adds to the shared card the seat number and whether a robot sits there, which a room's
    // members do not have.
    card["seat"] = seat.seat;
    card["robot"] = seat.robot;
    m["seats"].push_back(std::move(card));
  }
  return m;
}

json RoundStart(const RoundLayout& layout) {
  json m = Typed("round_start");
  m["round"] = layout.round;
  m["picture"] = layout.picture;
  m["rows"] = layout.cells.size();
  // The width is that of the first row, so the rows are expected to be equally long. An empty
  // layout gives 0, as front() must not be called on it.
  m["cols"] = layout.cells.empty() ? 0 : layout.cells.front().size();
  m["cells"] = layout.cells;
  json pieces = json::array();
  for (const auto& piece : layout.pieces) {
    json cells = json::array();
    // Each cell becomes a two-number array, so a piece on (0,0) and (0,1) is sent as
    // [[0,0],[0,1]].
    for (const auto& [row, col] : piece) cells.push_back({row, col});
    pieces.push_back(std::move(cells));
  }
  m["pieces"] = std::move(pieces);
  return m;
}

json Placed(int round, int piece, int row, int col, bool correct, int step) {
  json m = Typed("placed");
  m["round"] = round;
  m["piece"] = piece;
  m["row"] = row;
  m["col"] = col;
  m["correct"] = correct;
  m["step"] = step;
  return m;
}

json Undone(int round, int piece, int step) {
  json m = Typed("undone");
  m["round"] = round;
  m["piece"] = piece;
  m["step"] = step;
  return m;
}

json Progress(const std::vector<Standing>& standings) {
  json m = Typed("progress");
  m["standings"] = StandingsJson(standings);
  return m;
}

// Match::Leave sends this when a robot takes over a seat, hence the fixed robot flag. The type on
// the wire is "seat".
json SeatTaken(int seat, std::string_view name) {
  json m = Typed("seat");
  m["seat"] = seat;
  m["robot"] = true;
  m["name"] = name;
  return m;
}

json RoundEnd(int seat, int round) {
  json m = Typed("round_end");
  m["seat"] = seat;
  m["round"] = round;
  return m;
}

json Result(int winner, const std::vector<Standing>& standings) {
  json m = Typed("result");
  m["winner"] = winner;
  m["standings"] = StandingsJson(standings);
  return m;
}

json Interrupted() {
  json m = Typed("interrupted");
  m["text"] = "The server running this race stopped. You can finish the race against robots.";
  return m;
}

}  // namespace server::out
