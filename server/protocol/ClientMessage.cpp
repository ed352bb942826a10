/*
 * Turns the text of one client message into a typed ClientMessage, or into a Reason for refusing
 * it. The text passes a size check, a parse with a depth limit and a look at its "type"; Read then
 * picks the reader for that type. The readers take their fields through IntField, StringField and
 * CodeField, which throw Refused at the first bad value, and ParseClientMessage catches it, so the
 * exception stays inside. No state is kept between messages.
 */
#include "server/protocol/ClientMessage.h"

#include <nlohmann/json.hpp>

#include "game/versus/RoomCode.h"
#include "server/protocol/PlayerCheck.h"

namespace server {
namespace {

using nlohmann::json;

struct Refused {
  Reason reason;
};

// A missing field throws, so optional fields ("wins", "code" in create_room, "t") are looked up by
// their readers before or instead of this.
const json& Field(const json& object, const char* name) {
  const auto found = object.find(name);
  if (found == object.end()) throw Refused{Reason::BadField};
  return *found;
}

int IntField(const json& object, const char* name, int min, int max) {
  const json& value = Field(object, name);
  // A number written as 3.0 is a float to the parser and is refused, even where 3 would pass.
  if (!value.is_number_integer()) throw Refused{Reason::BadField};
  // Read as 64 bits so that a value such as 3000000000 meets the range check before it is narrowed
  // to int.
  const auto number = value.get<int64_t>();
  if (number < min || number > max) throw Refused{Reason::BadField};
  return static_cast<int>(number);
}

std::string StringField(const json& object, const char* name) {
  const json& value = Field(object, name);
  if (!value.is_string()) throw Refused{Reason::BadField};
  return value.get<std::string>();
}

msg::Hello ReadHello(const json& object) {
  msg::Hello hello;
  // The version is read first: a client of another version may send fields this one refuses.
  hello.version = IntField(object, "version", 0, 1 << 30);
  // The message still counts as read, but its player is left empty; the caller has to compare the
  // version before using the card.
  if (hello.version != kProtocolVersion) return hello;
  hello.player.name = StringField(object, "name");
  hello.player.head = StringField(object, "head");
  if (object.contains("wins")) hello.player.wins = IntField(object, "wins", 0, kMaxWins);
  if (!IsAcceptableName(hello.player.name)) throw Refused{Reason::BadName};
  if (!IsAcceptableHead(hello.player.head)) throw Refused{Reason::BadHead};
  return hello;
}

std::string CodeField(const json& object) {
  const std::string code = StringField(object, "code");
  if (!game::RoomCode::Valid(code)) throw Refused{Reason::BadField};
  return game::RoomCode::Normal(code);
}

msg::CreateRoom ReadCreateRoom(const json& object) {
  // Only an absent code asks for a fresh one. A code that is present but null or invalid is
  // refused with BadField.
  if (!object.contains("code")) return {};
  return {CodeField(object)};
}

// Rows and columns are checked against the board by the match; here they only need to be small.
constexpr int kMaxCoordinate = 64;

msg::Place ReadPlace(const json& object) {
  // The values fill msg::Place by position and are all int, so a changed order here or in the
  // struct would still compile and mix them up.
  return {IntField(object, "round", 1, 2), IntField(object, "seat", 0, 2), IntField(object, "piece", 0, 1 << 20),
          IntField(object, "row", -kMaxCoordinate, kMaxCoordinate),
          IntField(object, "col", -kMaxCoordinate, kMaxCoordinate)};
}

msg::Ping ReadPing(const json& object) {
  msg::Ping ping;
  if (const auto t = object.find("t"); t != object.end()) {
    if (!t->is_number()) throw Refused{Reason::BadField};
    ping.t = t->get<double>();
  }
  return ping;
}

ClientMessage Read(std::string_view type, const json& object) {
  if (type == "hello") return ReadHello(object);
  if (type == "find") return msg::Find{};
  if (type == "create_room") return ReadCreateRoom(object);
  if (type == "join_room") return msg::JoinRoom{CodeField(object)};
  if (type == "start") return msg::Start{};
  if (type == "place") return ReadPlace(object);
  if (type == "undo") return msg::Undo{IntField(object, "round", 1, 2), IntField(object, "seat", 0, 2)};
  if (type == "leave") return msg::Leave{};
  if (type == "ping") return ReadPing(object);
  throw Refused{Reason::UnknownType};
}

// Parses with a nesting limit, so that a message of brackets cannot cost more than its size.
std::optional<json> ParseShallow(std::string_view text) {
  int depth = 0;
  bool tooDeep = false;
  json::parser_callback_t limit = [&](int level, json::parse_event_t event, json&) {
    if (event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) {
      // The parser gives the outermost object level 0, so it counts as depth 1: with kMaxDepth at
      // 8, eight nested levels pass and a ninth sets tooDeep.
      depth = level + 1;
      if (depth > kMaxDepth) tooDeep = true;
    }
    return !tooDeep;
  };
  // The last argument turns exceptions off; broken JSON comes back as a discarded value instead.
  json value = json::parse(text.begin(), text.end(), limit, false);
  if (tooDeep || value.is_discarded()) return std::nullopt;
  return value;
}

}  // namespace

ParsedMessage ParseClientMessage(std::string_view text) {
  ParsedMessage parsed;
  if (text.size() > kMaxMessageBytes) {
    parsed.reason = Reason::TooLarge;
    return parsed;
  }
  const std::optional<json> value = ParseShallow(text);
  // These early returns leave reason at its default, Malformed. A message that is read well keeps
  // that default too, so the caller must look at message before reason.
  if (!value || !value->is_object()) return parsed;
  const auto type = value->find("type");
  if (type == value->end() || !type->is_string()) return parsed;
  const std::string typeName = type->get<std::string>();
  try {
    parsed.message = Read(typeName, *value);
  } catch (const Refused& refused) {
    parsed.reason = refused.reason;
  }
  // An unknown type is not echoed: it is whatever the client chose to send.
  if (parsed.reason != Reason::UnknownType) parsed.of = typeName;
  return parsed;
}

std::string_view TypeName(const ClientMessage& message) {
  // Indexed by the variant's position, so the order must be that of ClientMessage's alternatives:
  // msg::Place is index 5 and gives "place". The names must also match those Read compares.
  static constexpr std::string_view kNames[] = {"hello", "find", "create_room", "join_room", "start",
                                                "place", "undo", "leave",       "ping"};
  return kNames[message.index()];
}

}  // namespace server
