/*
 * Plays one simulated player over a WebSocket and notes in its PlayerRecord what happened. Start
 * connects, shakes hands and says hello; then Read keeps one read going and OnMessage reacts,
 * answering a welcome with a find and a round_start by placing pieces at the given pace. The
 * handlers hold a shared pointer to the player, so it lives until the last of them has run. Finish
 * ends the reads, writes and timers through done_.
 */
#include "server/load/LoadPlayer.h"

namespace load {

namespace beast = boost::beast;
using nlohmann::json;

LoadPlayer::LoadPlayer(boost::asio::io_context& io, boost::asio::ip::tcp::endpoint server, std::string name,
                       std::chrono::milliseconds pace, PlayerRecord& record)
    : ws_(io), server_(server), name_(std::move(name)), pace_(pace), record_(record), placeTimer_(io), pingTimer_(io) {}

void LoadPlayer::Start() {
  beast::get_lowest_layer(ws_).expires_after(std::chrono::seconds(30));
  beast::get_lowest_layer(ws_).async_connect(server_, [self = shared_from_this()](beast::error_code error) {
    if (error) return self->Finish(true);
    // The 30 seconds cover the connect alone; left in force, the limit would cut off a longer
    // race.
    beast::get_lowest_layer(self->ws_).expires_never();
    self->ws_.async_handshake("127.0.0.1", "/", [self](beast::error_code e) {
      if (e) return self->Finish(true);
      self->Send({{"type", "hello"}, {"version", 1}, {"name", self->name_}, {"head", "head2"}, {"wins", 0}});
      self->Read();
      self->Ping();
    });
  });
}

void LoadPlayer::Read() {
  ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code error, size_t) {
    // A connection that ends after the result is no failure.
    if (error) return self->Finish(!self->record_.result);
    const json message = json::parse(beast::buffers_to_string(self->buffer_.data()), nullptr, false);
    self->buffer_.consume(self->buffer_.size());
    ++self->record_.received;
    self->OnMessage(message);
    if (!self->done_) self->Read();
  });
}

void LoadPlayer::OnMessage(const json& message) {
  const std::string type = message.value("type", "");
  if (type == "welcome") {
    searching_ = Clock::now();
    Send({{"type", "find"}});
  } else if (type == "match") {
    record_.matchSeconds = std::chrono::duration<double>(Clock::now() - searching_).count();
    record_.room = message.value("room", "");
    seat_ = message.value("you", 0);
  } else if (type == "round_start") {
    round_ = message;
    nextPiece_ = 0;
    PlaceNext();
  } else if (type == "result") {
    record_.result = true;
    Finish(false);
  } else if (type == "interrupted") {
    record_.interrupted = true;
    Finish(true);
  } else if (type == "error" || type == "refused" || type == "bye") {
    // Only counted, by type and reason; the player goes on reading and placing.
    ++record_.refusals[type + ":" + message.value("reason", "")];
  }
}

void LoadPlayer::PlaceNext() {
  // Setting a new expiry cancels a wait still pending, whose handler then returns on the error, so
  // a new round takes over the timer from the last one.
  placeTimer_.expires_after(pace_);
  placeTimer_.async_wait([self = shared_from_this()](beast::error_code error) {
    if (error || self->done_) return;
    const auto& pieces = self->round_["pieces"];
    if (self->nextPiece_ >= static_cast<int>(pieces.size())) return;
    // The first listed cell serves as the anchor: a piece given as [[2,3],[2,4]] is sent with row
    // 2 and col 3.
    const json& first = pieces[static_cast<size_t>(self->nextPiece_)][0];
    self->Send({{"type", "place"},
                {"round", self->round_["round"]},
                {"seat", self->seat_},
                {"piece", self->nextPiece_},
                {"row", first[0]},
                {"col", first[1]}});
    ++self->nextPiece_;
    self->PlaceNext();
  });
}

void LoadPlayer::Ping() {
  pingTimer_.expires_after(std::chrono::seconds(1));
  pingTimer_.async_wait([self = shared_from_this()](beast::error_code error) {
    if (error || self->done_) return;
    self->Send({{"type", "ping"}});
    self->Ping();
  });
}

void LoadPlayer::Send(const json& message) {
  if (done_) return;
  ++record_.sent;
  outgoing_.push_back(message.dump());
  // A WebSocket stream allows one write at a time. Only a message that finds the queue empty
  // starts Write; later ones are picked up by its handler.
  if (outgoing_.size() == 1) Write();
}

void LoadPlayer::Write() {
  ws_.async_write(boost::asio::buffer(outgoing_.front()), [self = shared_from_this()](beast::error_code error, size_t) {
    if (error) return self->Finish(!self->record_.result);
    // Removed only now, since the write was reading straight from this string.
    self->outgoing_.pop_front();
    if (!self->outgoing_.empty()) self->Write();
  });
}

void LoadPlayer::Finish(bool failed) {
  // The first call decides the outcome. Closing the socket makes pending reads and writes call in
  // again with errors, and those must not overwrite it.
  if (done_) return;
  done_ = true;
  record_.failed = failed;
  placeTimer_.cancel();
  pingTimer_.cancel();
  beast::get_lowest_layer(ws_).close();
}

}  // namespace load
