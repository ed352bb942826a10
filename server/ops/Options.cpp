/*
 * Turns the command line into an Options value, or into an error text that main prints with the
 * usage. ParseOptions walks the arguments once, taking an option together with its value and
 * leaving numbers and addresses to the small parsers before it. The first bad argument ends the
 * walk. The rule that ties two options together is checked after it, so their order does not
 * matter.
 */
#include "server/ops/Options.h"

#include <charconv>
#include <cmath>

namespace server {
namespace {

// from_chars stops at the first character it cannot use, so the end test turns down "5s". It also
// reads "inf" and "nan" as numbers, which isfinite turns down.
bool ParseNumber(const std::string& text, double& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

// Takes 0 up to the largest int: "-1" fails the sign test, and a number too big for int comes back
// as an error.
bool ParseCount(const std::string& text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

}  // namespace

// host may already be changed when this returns false.
bool ParseHostPort(const std::string& text, std::string& host, int& port) {
  // Splits at the last colon because an IPv6 host has colons of its own: "[::1]:7310" gives host
  // "::1" and port 7310.
  const size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  host = text.substr(0, colon);
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  return ParseCount(text.substr(colon + 1), port) && port <= 65535;
}

// The defaults named here are plain text, so a change to one in NetSettings, such as 16 or 10000,
// has to be repeated here.
std::string UsageText() {
  return "Usage: quilvane-server [OPTION]...\n"
         "Runs the online race of Quilvane: matchmaking, rooms for friends and the matches, over WebSockets.\n"
         "\n"
         "  --listen HOST:PORT       address to listen on (default 127.0.0.1:7310; port 0 picks a free one)\n"
         "  --redis HOST:PORT        share one player base with other processes through this Redis\n"
         "  --tls-cert FILE          certificate chain (PEM) for wss:// connections\n"
         "  --tls-key FILE           its private key (PEM)\n"
         "  --allow-origin ORIGIN    a web page origin allowed to connect (repeatable; '*' allows all)\n"
         "  --max-per-address N      connections from one address (default 16; 0 for no limit)\n"
         "  --max-players N          connections in all (default 10000)\n"
         "  --fill-after SECONDS     robots fill a search's empty seats after this long (default 5)\n"
         "  --race-time-scale F      runs the robots' clock F times as long (default 1; for tests)\n"
         "  --help                   show this text\n"
         "  --version                show the version\n"
         "\n"
         "Plain HTTP on the same port: GET /metrics (Prometheus) and GET /healthz.\n"
         "Every finished match is one JSON line on standard output.\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (name == "--help") {
      options.help = true;
      continue;
    }
    if (name == "--version") {
      options.version = true;
      continue;
    }
    // Options that stand alone were dealt with above, so whatever gets here needs an argument
    // after it.
    if (i + 1 >= args.size()) {
      error = name.starts_with("--") ? name + " needs a value" : "unknown argument " + name;
      return std::nullopt;
    }
    const std::string& value = args[++i];
    bool ok = true;
    double number = 0;
    if (name == "--listen") {
      ok = ParseHostPort(value, options.listenHost, options.listenPort);
    } else if (name == "--redis") {
      RedisAddress redis;
      // Port 0 lets the system pick a port to listen on, but it is no port to connect to, so it is
      // refused here.
      ok = ParseHostPort(value, redis.host, redis.port) && redis.port > 0;
      options.redis = redis;
    } else if (name == "--tls-cert") {
      options.net.tlsCert = value;
    } else if (name == "--tls-key") {
      options.net.tlsKey = value;
    } else if (name == "--allow-origin") {
      options.net.allowOrigins.push_back(value);
    } else if (name == "--max-per-address") {
      ok = ParseCount(value, options.net.maxPerAddress);
    } else if (name == "--max-players") {
      ok = ParseCount(value, options.net.maxPlayers);
    } else if (name == "--fill-after") {
      ok = ParseNumber(value, number) && number >= 0 && number <= 600;
      // Held in whole milliseconds: 2.5 becomes 2500, and anything finer is cut off.
      options.lobby.fillAfter = std::chrono::milliseconds(static_cast<long long>(number * 1000));
    } else if (name == "--race-time-scale") {
      ok = ParseNumber(value, number) && number > 0 && number <= 100;
      options.pace.scale = number;
    } else {
      error = "unknown option " + name;
      return std::nullopt;
    }
    // A value may be stored before this test, but a bad one does not reach the caller, who gets
    // nullopt in place of the options.
    if (!ok) {
      error = "bad value for " + name + ": " + value;
      return std::nullopt;
    }
  }
  // True when exactly one of the two is set; both or neither pass.
  if (options.net.tlsCert.empty() != options.net.tlsKey.empty()) {
    error = "--tls-cert and --tls-key go together";
    return std::nullopt;
  }
  return options;
}

}  // namespace server
