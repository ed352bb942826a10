/*
 * Translates between the race server's JSON messages and the game's own types. The writers build
 * an object and let Message add its type. On the way in, Read checks that a text is an object with
 * a type, and the caller passes the body to the reader for that type. Readers return nothing as
 * soon as a required field is missing, of the wrong kind or out of range, so a caller gets a
 * complete value or none. Int does the range checks for them all, apart from the cells of a cut,
 * which are compared with the board directly.
 */
#include "game/versus/VersusMessages.h"

namespace game::online {
namespace {

using nlohmann::json;

// The largest board the game lays out; a cut beyond it is no race of ours.
constexpr int kMaxSide = 16;
constexpr int kPieces = 8;
constexpr int kHighestWins = 1000000;

// A brace list of name and value pairs becomes a JSON object, and the default gives a message with
// only its type. dump throws on text that is not valid UTF-8, so names and codes must be UTF-8.
std::string Message(std::string_view type, json fields = json::object()) {
  fields["type"] = type;
  return fields.dump();
}

std::optional<Person> ReadPerson(const json& item, bool withRobot) {
  if (!item.is_object()) return std::nullopt;
  Person person;
  const auto name = item.find("name");
  const auto head = item.find("head");
  const auto wins = Int(item, "wins", 0, kHighestWins);
  if (name == item.end() || !name->is_string() || head == item.end() || !head->is_string() || !wins)
    return std::nullopt;
  person.name = name->get<std::string>();
  person.head = head->get<std::string>();
  person.wins = *wins;
  // The robot flag is required in a match's seats; for room members it is not read and keeps its
  // default.
  if (withRobot) {
    const auto robot = item.find("robot");
    if (robot == item.end() || !robot->is_boolean()) return std::nullopt;
    person.robot = robot->get<bool>();
  }
  return person;
}

}  // namespace

std::string Hello(int version, std::string_view name, std::string_view head, int wins) {
  return Message("hello", {{"version", version}, {"name", name}, {"head", head}, {"wins", wins}});
}
std::string Find() { return Message("find"); }
std::string CreateRoom(std::string_view code) {
  // Leaving the field out, instead of sending an empty code, leaves the choice of code to the
  // server.
  return code.empty() ? Message("create_room") : Message("create_room", {{"code", code}});
}
std::string JoinRoom(std::string_view code) { return Message("join_room", {{"code", code}}); }
std::string StartRoom() { return Message("start"); }
std::string Place(int round, int seat, int piece, CellXY anchor) {
  // The anchor's x is the row and its y the column.
  return Message("place", {{"round", round}, {"seat", seat}, {"piece", piece}, {"row", anchor.x}, {"col", anchor.y}});
}
std::string Undo(int round, int seat) { return Message("undo", {{"round", round}, {"seat", seat}}); }
std::string Leave() { return Message("leave"); }
std::string Ping() { return Message("ping"); }

std::optional<Incoming> Read(std::string_view text) {
  // The last argument turns exceptions off: malformed text gives a discarded value, tested next.
  json body = json::parse(text, nullptr, false);
  if (body.is_discarded() || !body.is_object()) return std::nullopt;
  const auto type = body.find("type");
  if (type == body.end() || !type->is_string()) return std::nullopt;
  // The iterator points into body, so the type must be copied before body is moved. Braces
  // guarantee this left to right order.
  return Incoming{type->get<std::string>(), std::move(body)};
}

std::string Text(const json& body, std::string_view field, std::string fallback) {
  const auto found = body.find(field);
  // A field of another kind, such as a number or null, counts as missing.
  return found != body.end() && found->is_string() ? found->get<std::string>() : fallback;
}

std::optional<int> Int(const json& body, std::string_view field, int low, int high) {
  const auto found = body.find(field);
  // A number written as 1.0 is a float in JSON and is turned down as well.
  if (found == body.end() || !found->is_number_integer()) return std::nullopt;
  // Read wide and narrowed only after the range check: 4294967297 cast straight to int would
  // typically become 1 and pass.
  const auto value = found->get<long long>();
  if (value < low || value > high) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<std::vector<Person>> MatchSeats(const json& body, int* you) {
  const auto seat = Int(body, "you", 0, kSeats - 1);
  const auto seats = body.find("seats");
  if (!seat || seats == body.end() || !seats->is_array() || seats->size() != kSeats) return std::nullopt;
  std::vector<Person> people(kSeats);
  std::vector<bool> seen(kSeats, false);
  for (const json& item : *seats) {
    if (!item.is_object()) return std::nullopt;
    std::optional<Person> person = ReadPerson(item, true);
    const int at = Int(item, "seat", 0, kSeats - 1).value_or(-1);
    // With exactly kSeats entries and no seat twice, every seat is filled once the loop ends.
    // People are stored by seat number, whatever order the server lists them in.
    if (at < 0 || !person || seen[static_cast<size_t>(at)]) return std::nullopt;
    seen[static_cast<size_t>(at)] = true;
    people[static_cast<size_t>(at)] = std::move(*person);
  }
  *you = *seat;
  return people;
}

std::optional<RoundCut> ReadRoundCut(const json& body) {
  RoundCut cut;
  const auto round = Int(body, "round", 1, 2);
  const auto picture = Int(body, "picture", 1, 100);
  const auto rows = Int(body, "rows", 1, kMaxSide);
  const auto cols = Int(body, "cols", 1, kMaxSide);
  const auto cells = body.find("cells");
  const auto pieces = body.find("pieces");
  if (!round || !picture || !rows || !cols || cells == body.end() || !cells->is_array() ||
      cells->size() != static_cast<size_t>(*rows) || pieces == body.end() || !pieces->is_array() ||
      pieces->size() != kPieces)
    return std::nullopt;
  // The dimensions are known to be within 1 and kMaxSide from here on, so the grid's size is
  // bounded before it is made.
  cut.round = *round;
  cut.picture = *picture;
  cut.cells = Grid(*rows, *cols);
  for (int r = 0; r < *rows; ++r) {
    const json& row = (*cells)[static_cast<size_t>(r)];
    // Each row must have the full width; a short one would otherwise be read past its end.
    if (!row.is_array() || row.size() != static_cast<size_t>(*cols)) return std::nullopt;
    for (int c = 0; c < *cols; ++c) {
      const json& cell = row[static_cast<size_t>(c)];
      if (!cell.is_number_integer() || (cell != 0 && cell != 1)) return std::nullopt;
      cut.cells(r, c) = cell.get<int>();
    }
  }
  // Every piece a run of distinct cells in play, none shared, as a cut of the board is.
  Grid taken(*rows, *cols);
  for (const json& piece : *pieces) {
    if (!piece.is_array() || piece.empty()) return std::nullopt;
    // The reference holds only until the next emplace_back, which may move the masks; it is used
    // for this piece alone.
    Grid& mask = cut.masks.emplace_back(*rows, *cols);
    for (const json& cell : piece) {
      if (!cell.is_array() || cell.size() != 2 || !cell[0].is_number_integer() || !cell[1].is_number_integer())
        return std::nullopt;
      const auto r = cell[0].get<long long>();
      const auto c = cell[1].get<long long>();
      // Compared as long long, before the casts, so a huge number cannot wrap round to a cell on
      // the board.
      if (r < 0 || r >= *rows || c < 0 || c >= *cols) return std::nullopt;
      const int row = static_cast<int>(r);
      const int col = static_cast<int>(c);
      // Turns down a cell outside the cut, one used by an earlier piece and one repeated within
      // this piece, since taken is marked as the cells are read.
      if (cut.cells(row, col) != 1 || taken(row, col) != 0) return std::nullopt;
      taken(row, col) = 1;
      mask(row, col) = 1;
    }
  }
  return cut;
}

std::optional<std::vector<Standing>> ReadStandings(const json& body) {
  const auto list = body.find("standings");
  if (list == body.end() || !list->is_array() || list->size() != kSeats) return std::nullopt;
  std::vector<Standing> standings;
  std::vector<bool> seen(kSeats, false);
  for (const json& item : *list) {
    if (!item.is_object()) return std::nullopt;
    const auto seat = Int(item, "seat", 0, kSeats - 1);
    const auto round = Int(item, "round", 1, 2);
    const auto step = Int(item, "step", 0, kPieces);
    if (!seat || !round || !step || seen[static_cast<size_t>(*seat)]) return std::nullopt;
    seen[static_cast<size_t>(*seat)] = true;
    // Kept in the server's order, not sorted by seat, so readers must go by each entry's seat.
    standings.push_back({*seat, *round, *step});
  }
  return standings;
}

std::optional<RoomState> ReadRoom(const json& body) {
  RoomState room;
  room.code = Text(body, "code");
  const auto members = body.find("members");
  if (room.code.empty() || members == body.end() || !members->is_array() || members->empty() ||
      members->size() > kSeats)
    return std::nullopt;
  for (const json& item : *members) {
    std::optional<Person> person = ReadPerson(item, false);
    if (!person) return std::nullopt;
    room.members.push_back(std::move(*person));
  }
  // Both you and host are positions in the member list: with two members they may be 0 or 1. The
  // list is known not to be empty, so last is at least 0.
  const int last = static_cast<int>(room.members.size()) - 1;
  const auto you = Int(body, "you", 0, last);
  const auto host = Int(body, "host", 0, last);
  if (!you || !host) return std::nullopt;
  room.you = *you;
  room.host = *host;
  return room;
}

}  // namespace game::online
