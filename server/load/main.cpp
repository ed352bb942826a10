// quilvane-load: many simulated players racing on running servers, on loopback only. Reports the
// time to find a match (p50, p99), the messages per second, and whether any match was lost (a
// player that was matched but never got its result). Exits 1 when one was, or a player failed.
#include <sys/resource.h>

#include <algorithm>
#include <boost/asio/io_context.hpp>
#include <iostream>
#include <map>
#include <set>
#include <vector>

#include "server/load/LoadPlayer.h"
#include "server/ops/Options.h"

namespace {

// The defaults bring in 2000 players over 10 seconds, one every 5 ms. The deadline counts from the
// start of the run, so the ramp is part of it.
struct Settings {
  std::vector<boost::asio::ip::tcp::endpoint> servers;
  int players = 2000;
  double rampSeconds = 10;
  int paceMs = 1000;
  double deadlineSeconds = 120;
};

// Picks the value at the nearest rank without interpolating. With 5 values and p 0.5 the index is
// 0.5 * 4 + 0.5 = 2.5, cut to 2, the middle one; p 1.0 gives 4.5, cut to 4, the largest. The
// vector is taken by value, so the sort leaves the caller's order alone. No values give 0.
double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto index = static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

bool Parse(int argc, char** argv, Settings& settings) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const std::string value = argv[i + 1];
    if (name == "--server") {
      std::string host;
      int port = 0;
      if (!server::ParseHostPort(value, host, port)) return false;
      const auto address = boost::asio::ip::make_address(host);
      if (!address.is_loopback()) return false;  // a load test talks to this machine only
      settings.servers.emplace_back(address, static_cast<unsigned short>(port));
    } else if (name == "--players") {
      settings.players = std::stoi(value);
    } else if (name == "--ramp") {
      settings.rampSeconds = std::stod(value);
    } else if (name == "--pace-ms") {
      settings.paceMs = std::stoi(value);
    } else if (name == "--deadline") {
      settings.deadlineSeconds = std::stod(value);
    } else {
      return false;
    }
  }
  // At least one player is needed because main divides the ramp by the player count, and at least
  // one server because arrivals are spread by the remainder over the server count.
  return !settings.servers.empty() && settings.players > 0 && settings.players <= 100000;
}

// Raises the soft limit on open files to the hard one, since every simulated player holds a
// socket. On failure the run goes on with the old limit.
void RaiseFileLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  if (!Parse(argc, argv, settings)) {
    std::cerr << "usage: quilvane-load --server 127.0.0.1:PORT [--server ...] [--players N] [--ramp SECONDS]\n"
                 "                     [--pace-ms MS] [--deadline SECONDS]\n";
    return 2;
  }
  RaiseFileLimit();
  boost::asio::io_context io(1);
  // Sized once before any player exists: each player keeps a reference to its own record, and a
  // later resize could move them.
  std::vector<load::PlayerRecord> records(static_cast<size_t>(settings.players));
  boost::asio::steady_timer arrivals(io);
  const auto start = load::Clock::now();
  const auto gap = std::chrono::duration<double>(settings.rampSeconds / settings.players);
  int arrived = 0;
  std::function<void()> arrive = [&] {
    // Starts everyone who is due by now, not one per timer tick. With a gap of 1 ms, a 5 ms tick
    // brings in about five players, so the ramp keeps its length.
    while (arrived < settings.players && load::Clock::now() - start >= gap * arrived) {
      const auto& server = settings.servers[static_cast<size_t>(arrived) % settings.servers.size()];
      // No pointer is kept here, so a player lives only as long as its own pending work holds on
      // to it.
      std::make_shared<load::LoadPlayer>(io, server, "P" + std::to_string(arrived),
                                         std::chrono::milliseconds(settings.paceMs),
                                         records[static_cast<size_t>(arrived)])
          ->Start();
      ++arrived;
    }
    if (arrived == settings.players) return;
    arrivals.expires_after(std::chrono::milliseconds(5));
    arrivals.async_wait([&](boost::system::error_code error) {
      if (!error) arrive();
    });
  };
  arrive();
  // Returns at the deadline, or sooner when no work is left. A player cut off with a room noted
  // but no result makes that room count as lost.
  io.run_for(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<double>(settings.deadlineSeconds)));
  const double seconds = std::chrono::duration<double>(load::Clock::now() - start).count();

  std::vector<double> waits;
  std::map<std::string, std::pair<int, int>> rooms;  // matched, with a result
  uint64_t messages = 0;
  int failed = 0, interrupted = 0;
  std::map<std::string, int> refusals;
  for (const load::PlayerRecord& r : records) {
    if (r.matchSeconds) waits.push_back(*r.matchSeconds);
    if (!r.room.empty()) {
      ++rooms[r.room].first;
      if (r.result) ++rooms[r.room].second;
    }
    messages += r.sent + r.received;
    failed += r.failed ? 1 : 0;
    interrupted += r.interrupted ? 1 : 0;
    for (const auto& [reason, count] : r.refusals) refusals[reason] += count;
  }
  int lost = 0;
  // Counts matches, not players: a room with 4 matched and 2 results adds one.
  for (const auto& [room, counts] : rooms) lost += counts.first != counts.second ? 1 : 0;
  std::cout << "players " << settings.players << ", matched " << waits.size() << ", matches " << rooms.size()
            << ", lost " << lost << ", failed " << failed << ", interrupted " << interrupted << "\n"
            << "time to match: p50 " << Percentile(waits, 0.5) * 1000 << " ms, p99 " << Percentile(waits, 0.99) * 1000
            << " ms, max " << Percentile(waits, 1.0) * 1000 << " ms\n"
            << "messages: " << messages << " in " << seconds << " s, " << static_cast<double>(messages) / seconds
            << " a second\n";
  for (const auto& [reason, count] : refusals) std::cout << "refused " << reason << ": " << count << "\n";
  // A player still unmatched at the deadline fails the run too, even with nothing lost.
  const bool ok = lost == 0 && failed == 0 && waits.size() == records.size();
  return ok ? 0 : 1;
}
