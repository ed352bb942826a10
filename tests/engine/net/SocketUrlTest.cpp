// The server addresses the game accepts: ws:// and wss:// with a host, an optional port and path;
// everything else refused with a reason before anything is connected.
#include <gtest/gtest.h>

#include <string>

#include "engine/net/SocketUrl.h"

namespace engine::net {
namespace {

// The parts expected from one address. The port is compared as text, and a host in brackets is
// expected without them.
struct Accepted {
  const char* text;
  bool secure;
  const char* host;
  const char* port;
  const char* path;
};

TEST(SocketUrlTest, TakesApartTheAddressesItAccepts) {
  // Left-out parts get defaults: port 80 for ws, 443 for wss, and "/" for the path. A query stays
  // part of the path.
  const Accepted cases[] = {
      {"ws://127.0.0.1:7310", false, "127.0.0.1", "7310", "/"},
      {"ws://localhost", false, "localhost", "80", "/"},
      {"wss://play.example.org", true, "play.example.org", "443", "/"},
      {"wss://play.example.org:8443/race?x=1", true, "play.example.org", "8443", "/race?x=1"},
      {"ws://[::1]:7310/", false, "::1", "7310", "/"},
  };
  for (const Accepted& c : cases) {
    SCOPED_TRACE(c.text);
    const auto url = SocketUrl::Parse(c.text);
    ASSERT_TRUE(url);
    EXPECT_EQ(url->secure, c.secure);
    EXPECT_EQ(url->host, c.host);
    EXPECT_EQ(url->port, c.port);
    EXPECT_EQ(url->path, c.path);
    EXPECT_EQ(url->text, c.text);
  }
}

TEST(SocketUrlTest, RefusesWhatIsNoWebSocketAddressWithAReason) {
  // Ports 0 and 65536 lie just outside the range 1 to 65535, and 99999999999 would overflow a
  // 32-bit number. The scheme must be in lower case.
  for (const char* text : {"", "http://example.org", "127.0.0.1:7310", "ws://", "ws://:7310", "ws://host:0",
                           "ws://host:65536", "ws://host:12ab", "ws://user@host", "ws://ho st", "ws://host/a b",
                           "ws://[::1", "ws://[zz]:1", "WS://host", "ws://host:99999999999"}) {
    SCOPED_TRACE(text);
    std::string error;
    // The error argument is optional; the accepting test leaves it out.
    EXPECT_FALSE(SocketUrl::Parse(text, &error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace engine::net
