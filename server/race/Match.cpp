/*
 * Runs one race from the deal to the result. Start sends the seats and the first round and sets
 * the robots' timers. From then on people advance through Place and Undo, checked against their
 * own board, while robots advance through RobotWait and RobotStep, which only count steps and
 * place no pieces. Changes in step go out through BroadcastProgress. The race ends in Finish, or
 * in Leave when the last person goes; both set over_, drop the timers and call finished_ once
 * their other work is done.
 */
#include "server/race/Match.h"

#include "game/versus/ProfileRules.h"
#include "game/versus/RobotName.h"

namespace server {
namespace {

constexpr int kRobotMinWins = 1;
constexpr int kRobotMaxWins = 49;

PlayerCard RobotCard(game::RandomSource& random, std::string_view otherRobot) {
  PlayerCard card;
  card.name = game::RobotName::GetRadomName(otherRobot, random);
  card.head = game::ProfileRules::HeadName(random.Range(1, game::ProfileRules::kHeadCount + 1));
  card.wins = random.Range(kRobotMinWins, kRobotMaxWins + 1);
  return card;
}

}  // namespace

Match::Match(boost::asio::io_context& io, std::string room, const std::vector<Member>& people, RacePace pace,
             game::RandomSource& random, Outbox& outbox, Finished finished)
    : io_(io), room_(std::move(room)), pace_(pace), random_(random), outbox_(outbox), finished_(std::move(finished)) {
  // One cut per round, shared by all seats, so everyone plays the same pieces.
  for (int round = 1; round <= kRounds; ++round) cuts_.push_back(RoundCut::Make(random_));
  std::string robotName;
  for (int i = 0; i < kSeats; ++i) {
    Seat& seat = seats_.emplace_back();
    if (static_cast<size_t>(i) < people.size()) {
      seat.peer = people[static_cast<size_t>(i)].peer;
      seat.card = people[static_cast<size_t>(i)].card;
      ++humans_;
    } else {
      seat.card = RobotCard(random_, robotName);
      // Kept so that the next robot's name is drawn with this one known.
      robotName = seat.card.name;
    }
  }
}

Match::~Match() = default;

std::vector<PeerRef> Match::People() const {
  std::vector<PeerRef> people;
  for (const Seat& seat : seats_)
    if (seat.peer) people.push_back(*seat.peer);
  return people;
}

std::vector<SeatCard> Match::Cards() const {
  std::vector<SeatCard> cards;
  for (size_t i = 0; i < seats_.size(); ++i)
    cards.push_back({static_cast<int>(i), seats_[i].card, !seats_[i].peer.has_value()});
  return cards;
}

void Match::Start() {
  const std::vector<SeatCard> cards = Cards();
  for (size_t i = 0; i < seats_.size(); ++i) {
    if (seats_[i].peer) {
      // The seats go out before EnterRound sends the board, so the client knows its seat when the
      // round starts.
      outbox_.Send(*seats_[i].peer, out::Match(room_, static_cast<int>(i), cards));
      EnterRound(static_cast<int>(i), 1);
    } else {
      RobotWait(static_cast<int>(i));
    }
  }
}

void Match::EnterRound(int seat, int round) {
  Seat& s = seats_[static_cast<size_t>(seat)];
  s.round = round;
  s.step = 0;
  // Rounds count from 1 and cuts_ from 0: round 2 uses cuts_[1].
  const RoundCut& cut = cuts_[static_cast<size_t>(round - 1)];
  s.board = game::BoardModel(cut.board, cut.masks);
  if (s.peer) outbox_.Send(*s.peer, out::RoundStart(cut.Layout(round)));
}

// A robot's seat has no peer and so matches nobody. On nullptr the refusal has already been sent,
// and the caller only has to return.
Match::Seat* Match::SeatOf(const PeerRef& from, const char* of) {
  for (Seat& seat : seats_)
    if (seat.peer == from) return &seat;
  outbox_.Refuse(from, Reason::OutOfOrder, of);
  return nullptr;
}

void Match::Place(const PeerRef& from, const msg::Place& place) {
  Seat* seat = SeatOf(from, "place");
  if (!seat) return;
  const int index = static_cast<int>(seat - seats_.data());
  // Count stands for no refusal. The order of the tests matters: seat and round settle which board
  // is meant, the piece number is checked before IsPlaced uses it, and board.Place comes last
  // because it changes the board.
  Reason refusal = Reason::Count;
  if (place.seat != index) {
    refusal = Reason::NotYourSeat;
  } else if (place.round != seat->round) {
    refusal = Reason::WrongRound;
  } else if (place.piece >= seat->board.PieceCount()) {
    refusal = Reason::BadPiece;
  } else if (seat->board.IsPlaced(place.piece)) {
    refusal = Reason::AlreadyPlaced;
  } else if (!seat->board.Place(place.piece, game::CellXY{place.row, place.col})) {
    refusal = Reason::DoesNotFit;
  }
  if (refusal != Reason::Count) {
    outbox_.Refuse(from, refusal, "place");
    return;
  }
  const int step = seat->board.InOwnPlaceCount();
  outbox_.Send(from,
               out::Placed(place.round, place.piece, place.row, place.col, seat->board.InOwnPlace(place.piece), step));
  // A piece that fits but is not in its own place leaves the count as it was: the sender gets its
  // placed message, and the others hear nothing.
  if (step == seat->step) return;
  seat->step = step;
  if (!seat->board.IsSolved()) {
    BroadcastProgress(true);
  } else if (seat->round < kRounds) {
    Broadcast(out::RoundEnd(index, seat->round));
    // Resets step to 0 on a fresh board, so the progress sent next shows the new round and not the
    // finished one.
    EnterRound(index, seat->round + 1);
    BroadcastProgress(true);
  } else {
    Finish(index);
  }
}

void Match::Undo(const PeerRef& from, const msg::Undo& undo) {
  Seat* seat = SeatOf(from, "undo");
  if (!seat) return;
  const int index = static_cast<int>(seat - seats_.data());
  if (undo.seat != index) return outbox_.Refuse(from, Reason::NotYourSeat, "undo");
  if (undo.round != seat->round) return outbox_.Refuse(from, Reason::WrongRound, "undo");
  const auto taken = seat->board.Undo();
  if (!taken) return outbox_.Refuse(from, Reason::NothingToUndo, "undo");
  const int step = seat->board.InOwnPlaceCount();
  outbox_.Send(from, out::Undone(undo.round, taken->piece, step));
  // Taking back a misplaced piece changes no standing. Taking back a correct one, say from 5 to 4,
  // is told to all.
  if (step == seat->step) return;
  seat->step = step;
  BroadcastProgress(true);
}

void Match::Leave(const PeerRef& from) {
  for (size_t i = 0; i < seats_.size(); ++i) {
    Seat& seat = seats_[i];
    if (seat.peer != from) continue;
    // Cleared first, so that People and Broadcast below no longer count the one who left. Round,
    // step and card stay, and the robot goes on from there under the same name.
    seat.peer.reset();
    outbox_.Send(from, out::Left());
    if (People().empty()) {
      over_ = true;
      for (Seat& s : seats_) s.timer.reset();
      // No winner and no names are reported, but humans_ is still the number of people at the
      // start.
      finished_({room_, {}, std::nullopt, humans_});
      return;
    }
    Broadcast(out::SeatTaken(static_cast<int>(i), seat.card.name));
    BroadcastProgress(false);
    RobotWait(static_cast<int>(i));
    return;
  }
}

void Match::RobotWait(int seat) {
  Seat& s = seats_[static_cast<size_t>(seat)];
  // A person's seat has no timer until a robot takes it over; a robot's seat reuses its own.
  if (!s.timer) s.timer = std::make_unique<boost::asio::steady_timer>(io_);
  s.timer->expires_after(pace_.Scaled(random_.Range(RacePace::kRobotMinWait, RacePace::kRobotMaxWait + 1)));
  s.timer->async_wait([this, seat](const boost::system::error_code& error) {
    // The error is tested first: a wait cancelled by the match's destruction still runs its
    // handler, which must not touch this. over_ stops a handler that was already queued without an
    // error when Finish dropped the timer.
    if (!error && !over_) RobotStep(seat);
  });
}

void Match::RobotStep(int seat) {
  Seat& s = seats_[static_cast<size_t>(seat)];
  s.step = std::min(s.step + 1, kRoundPieces);
  // The last piece of the last round wins at once, without the pause that follows an earlier
  // round.
  if (s.round == kRounds && s.step == kRoundPieces) return Finish(seat);
  BroadcastProgress(true);
  if (s.step < kRoundPieces) return RobotWait(seat);
  // The round's last piece shows for a moment; then round two, without a re-sort, as in the game.
  Broadcast(out::RoundEnd(seat, s.round));
  s.timer->expires_after(pace_.Scaled(RacePace::kRobotRoundPause));
  s.timer->async_wait([this, seat](const boost::system::error_code& error) {
    if (error || over_) return;
    Seat& robot = seats_[static_cast<size_t>(seat)];
    robot.round += 1;
    robot.step = 0;
    BroadcastProgress(false);
    RobotWait(seat);
  });
}

void Match::Finish(int winner) {
  // Set before anything is sent, so that no robot can take another step once there is a winner.
  over_ = true;
  for (Seat& s : seats_) s.timer.reset();
  standings_.Sort(Progress());
  Broadcast(out::Result(winner, standings_.Ranked(Progress())));
  MatchSummary summary{room_, {}, winner, humans_};
  for (const Seat& seat : seats_) summary.players.push_back(seat.card.name);
  // Comes last: no member is used after the callback returns.
  finished_(summary);
}

// Built anew from the seats on each call, so a seat a robot has just taken over already shows as
// one.
std::vector<Standing> Match::Progress() const {
  std::vector<Standing> progress;
  for (size_t i = 0; i < seats_.size(); ++i)
    progress.push_back({static_cast<int>(i), seats_[i].round, seats_[i].step, !seats_[i].peer.has_value()});
  return progress;
}

void Match::BroadcastProgress(bool sort) {
  // With false no new sort is made, as when a robot takes a seat or enters its next round.
  if (sort) standings_.Sort(Progress());
  Broadcast(out::Progress(standings_.Ranked(Progress())));
}

void Match::Broadcast(const nlohmann::json& message) {
  for (const Seat& seat : seats_)
    if (seat.peer) outbox_.Send(*seat.peer, message);
}

}  // namespace server
