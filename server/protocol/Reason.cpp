/*
 * Holds the wire name and the player's sentence for each Reason in one constant table, and looks
 * both up by the enum's numeric value. Nothing is built at run time, and the views returned point
 * at string literals, so they stay valid for the whole run.
 */
#include "server/protocol/Reason.h"

namespace server {
namespace {

struct ReasonWords {
  std::string_view name;
  std::string_view text;
};

// Rows stand in the order of the enum: Reason::BadField is 2 and finds the third row, "bad_field".
// A new reason needs its row at the same position. A surplus row does not compile, but a missing
// one does and leaves the last entry with empty views.
constexpr std::array<ReasonWords, static_cast<size_t>(Reason::Count)> kWords = {{
    {"malformed", "The server could not read a message from the game."},
    {"unknown_type", "The server does not know a message the game sent."},
    {"bad_field", "A message from the game had a value the server does not accept."},
    {"bad_name", "That name cannot be used online. Choose another name in your profile."},
    {"bad_head", "That picture cannot be used online. Choose another picture in your profile."},
    {"out_of_order", "The game sent a message at the wrong moment."},
    {"rate", "The game sent too many messages; slow down."},
    {"no_room", "There is no room with that code."},
    {"room_full", "That room is full."},
    {"room_started", "The race in that room has already begun."},
    {"room_taken", "There is already a room with that code."},
    {"not_host", "Only the player who made the room can start it."},
    {"not_your_seat", "You can only move your own pieces."},
    {"wrong_round", "That move belongs to another round."},
    {"bad_piece", "There is no such piece in this round."},
    {"already_placed", "That piece is already on the board."},
    {"does_not_fit", "That piece does not fit there."},
    {"nothing_to_undo", "There is no placement to take back."},
    {"stopping", "The server is shutting down. Try again in a moment."},
    {"too_large", "A message from the game was too large."},
    {"version", "This server speaks another version of the online race. Update the game to play online."},
    {"too_many_errors", "The connection was closed after too many refused messages."},
    {"origin", "This page may not connect to the server."},
    {"address_limit", "Too many connections from your address."},
    {"full", "The server is full. Try again later."},
    {"idle", "The connection was quiet for too long."},
    {"tls_required", "This server takes secure connections only (wss://)."},
    {"unavailable", "The server cannot reach the other servers just now. Try again in a moment."},
}};

}  // namespace

// Reason::Count is not a reason: at() throws std::out_of_range for it. Match::Place uses it to
// mean no refusal and so tests for it before refusing.
std::string_view ReasonName(Reason reason) { return kWords.at(static_cast<size_t>(reason)).name; }
std::string_view ReasonText(Reason reason) { return kWords.at(static_cast<size_t>(reason)).text; }

}  // namespace server
