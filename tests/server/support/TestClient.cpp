/*
 * Plays the part of a game client over a WebSocket, plain or TLS, with blocking calls on the
 * thread of the test. Writes go out at once, while reading happens in Next, which runs the event
 * loop until one message is in or the wait is over. Expect and Closed are loops around Next, and
 * Hello and SolveRound pair a Send with an Expect. The server's pings are answered only while Next
 * is reading, so a client that is not waiting for anything is silent. A wait that runs out closes
 * the connection, so the client is finished after a failed Expect.
 */
#include "tests/server/support/TestClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <thread>

namespace server::testing {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = boost::asio::ssl;
using tcp = boost::asio::ip::tcp;

struct TestClient::Impl {
  // Declared before the streams so that it is destroyed after them, since they use it to the end.
  boost::asio::io_context io;
  ssl::context tlsContext{ssl::context::tls_client};
  // The constructor fills exactly one of plain and secure, and WithStream chooses by whether
  // secure is set.
  std::optional<websocket::stream<beast::tcp_stream>> plain;
  std::optional<websocket::stream<beast::ssl_stream<beast::tcp_stream>>> secure;
  beast::flat_buffer buffer;
  bool closed = false;
  bool closedByServer = false;  // not by this side when a wait ran out
  bool heartbeat = true;
  std::chrono::steady_clock::time_point lastSent = std::chrono::steady_clock::now();

  // The two streams have different types, so op has to be a generic lambda that compiles for
  // either.
  template <typename Op>
  void WithStream(Op&& op) {
    if (secure) {
      op(*secure);
    } else {
      op(*plain);
    }
  }

  // Runs the event loop until done or the wait is over; false when it timed out.
  bool RunUntil(const bool& done, std::chrono::milliseconds wait) {
    // An event loop that has run out of work stays stopped, and without the restart later runs
    // would return at once without handling anything. done is a reference because a handler sets
    // it while the loop runs.
    io.restart();
    const auto until = std::chrono::steady_clock::now() + wait;
    while (!done && std::chrono::steady_clock::now() < until) io.run_one_for(until - std::chrono::steady_clock::now());
    return done;
  }
};

// Returns with the WebSocket open. The connect and handshake calls used here throw on failure,
// which is how a test sees that the server turned a connection away.
TestClient::TestClient(const Connect& connect) : impl_(std::make_unique<Impl>()) {
  impl_->heartbeat = connect.heartbeat;
  tcp::socket socket(impl_->io);
  socket.connect(tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(connect.port)));
  const auto decorate = [origin = connect.origin] {
    return websocket::stream_base::decorator([origin](websocket::request_type& request) {
      // An empty origin sends no header at all, as a client that is not a browser page does.
      if (!origin.empty()) request.set(beast::http::field::origin, origin);
    });
  };
  const std::string host = "127.0.0.1:" + std::to_string(connect.port);
  if (connect.tls) {
    // The tests use a self-signed certificate, which verification would reject.
    impl_->tlsContext.set_verify_mode(ssl::verify_none);
    impl_->secure.emplace(beast::tcp_stream(std::move(socket)), impl_->tlsContext);
    beast::get_lowest_layer(*impl_->secure).expires_after(kWait);
    // The TLS handshake has to be complete before the WebSocket handshake, which already travels
    // inside it.
    impl_->secure->next_layer().handshake(ssl::stream_base::client);
    impl_->secure->set_option(decorate());
    impl_->secure->handshake(host, "/");
  } else {
    impl_->plain.emplace(beast::tcp_stream(std::move(socket)));
    impl_->plain->set_option(decorate());
    impl_->plain->handshake(host, "/");
  }
}

TestClient::~TestClient() = default;

void TestClient::Send(const json& message) { SendText(message.dump()); }

void TestClient::SendText(const std::string& text) {
  // Any text message puts off the next ping, so pings fill only the silence between them.
  impl_->lastSent = std::chrono::steady_clock::now();
  beast::error_code error;
  impl_->WithStream([&](auto& ws) {
    ws.text(true);
    // A write error is dropped here; a connection that is gone shows up as an error of the next
    // read.
    ws.write(boost::asio::buffer(text), error);
  });
}

void TestClient::SendBinary(const std::string& bytes) {
  beast::error_code error;
  impl_->WithStream([&](auto& ws) {
    ws.binary(true);
    ws.write(boost::asio::buffer(bytes), error);
  });
}

std::optional<json> TestClient::Next(std::chrono::milliseconds wait) {
  if (impl_->closed) return std::nullopt;
  const auto until = std::chrono::steady_clock::now() + wait;
  for (;;) {
    bool done = false;
    beast::error_code result;
    impl_->WithStream([&](auto& ws) {
      ws.async_read(impl_->buffer, [&](beast::error_code error, size_t) {
        result = error;
        done = true;
      });
    });
    // A player that has sent nothing for a second pings, as the game does, so the server keeps it.
    // Until the next ping is due or the wait is over.
    const auto slice = [&] {
      const auto now = std::chrono::steady_clock::now();
      // Ends at whichever comes first. With 3 s of the wait left and the next ping due in 400 ms
      // the slice is 400 ms; for a ping that is overdue it is 0, and the ping goes out at once.
      const auto end = impl_->heartbeat ? std::min(until, impl_->lastSent + kPingEvery) : until;
      return std::max(std::chrono::milliseconds(0), std::chrono::duration_cast<std::chrono::milliseconds>(end - now));
    };
    while (!impl_->RunUntil(done, slice())) {
      if (std::chrono::steady_clock::now() >= until) {
        // The pending read still refers to done and result, which live in this call. Closing the
        // socket makes the read finish with an error, and the loop is run once more so that its
        // handler is done with them before they go away.
        impl_->WithStream([](auto& ws) { beast::get_lowest_layer(ws).close(); });
        impl_->RunUntil(done, std::chrono::seconds(1));
        impl_->closed = true;
        return std::nullopt;
      }
      SendText(R"({"type":"ping"})");
    }
    if (result) {
      impl_->closed = true;
      impl_->closedByServer = true;
      return std::nullopt;
    }
    json message = json::parse(beast::buffers_to_string(impl_->buffer.data()), nullptr, false);
    // The next read appends to this buffer, so it has to be emptied or two messages would be
    // parsed as one.
    impl_->buffer.consume(impl_->buffer.size());
    // Answers to the client's own pings are not recorded either, so they do not disturb tests that
    // compare or count what was received.
    if (message.value("type", "") == "pong") continue;
    received_.push_back(message);
    return message;
  }
}

// One wait covers all messages read on the way. Those of other types are gone for later calls but
// stay in received_. On failure the test goes on with an empty object, which a caller can check
// for.
json TestClient::Expect(const std::string& type, std::chrono::milliseconds wait) {
  const auto until = std::chrono::steady_clock::now() + wait;
  while (std::chrono::steady_clock::now() < until) {
    const auto message =
        Next(std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()));
    if (!message) break;
    if (message->value("type", "") == type) return *message;
  }
  ADD_FAILURE() << "no " << type << " message; last: " << (received_.empty() ? "none" : received_.back().dump());
  return json::object();
}

bool TestClient::Closed(std::chrono::milliseconds wait) {
  const auto until = std::chrono::steady_clock::now() + wait;
  while (!impl_->closed && std::chrono::steady_clock::now() < until)
    Next(std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()));
  // True only if a read failed before the wait was over. If the wait ran out instead, Next has
  // closed the connection from this side and the answer is false.
  return impl_->closedByServer;
}

bool TestClient::ClosedWhileDeaf(std::chrono::milliseconds deaf) {
  // Nothing runs the event loop during the sleep, so the server's pings go unanswered. The second
  // after it is for reading what has piled up and reaching the close.
  std::this_thread::sleep_for(deaf);
  return Closed(std::chrono::seconds(1));
}

json TestClient::Hello(const std::string& name, int version) {
  Send({{"type", "hello"}, {"version", version}, {"name", name}, {"head", "head3"}, {"wins", 4}});
  return Expect("welcome");
}

// Places the first pieces of the round, each at the first cell listed for it: piece 2 goes to the
// row and column in pieces[2][0]. Each placement is confirmed before the next is sent, so the
// answers are in the order of the pieces. With fewer pieces than the round has, the player is left
// partway through it.
std::vector<json> SolveRound(TestClient& client, const json& roundStart, int seat, int pieces) {
  std::vector<json> answers;
  const int round = roundStart.at("round").get<int>();
  for (int piece = 0; piece < pieces; ++piece) {
    const json& first = roundStart.at("pieces").at(static_cast<size_t>(piece)).at(0);
    client.Send({{"type", "place"},
                 {"round", round},
                 {"seat", seat},
                 {"piece", piece},
                 {"row", first.at(0)},
                 {"col", first.at(1)}});
    answers.push_back(client.Expect("placed"));
  }
  return answers;
}

}  // namespace server::testing
