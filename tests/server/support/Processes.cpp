/*
 * Runs Redis and the game server as child processes of a test and reads back what they print and
 * serve. The constructors of RedisProcess and ServerProcess pick a port, start the program on it
 * and block until it is ready, failing the test after ten seconds. ChildProcess sends the output
 * to files in a temporary folder, from which the readiness check and MatchLines read, while Metric
 * asks the running server over HTTP. Whatever a test has not ended itself is killed and reaped by
 * the ChildProcess destructor.
 */
#include "tests/server/support/Processes.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <fstream>
#include <sstream>
#include <thread>

namespace server::testing {
namespace {

// Opens the file anew on each call, so a polling caller sees what has been written since. A file
// that does not exist yet gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Uses a new socket for each try, as one whose connect has failed cannot be relied on for another.
bool CanConnect(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return connected;
}

constexpr auto kStartWait = std::chrono::seconds(10);

}  // namespace

// The address leaves the port at 0, so bind lets the kernel choose and getsockname tells which it
// was. The socket is closed before returning so that the program started next can bind the port
// itself.
int FreePort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  close(fd);
  return ntohs(address.sin_port);
}

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args) {
  char pattern[] = "/tmp/quilvane-server-test-XXXXXX";
  folder_ = mkdtemp(pattern);
  const std::string out = (folder_ / "stdout").string();
  const std::string err = (folder_ / "stderr").string();
  std::vector<std::string> all{program};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers lead into the strings of all, which must not change or go away before execv has
  // used them. The list starts with the program as argv[0] and ends with a null pointer, as execv
  // requires.
  for (std::string& arg : all) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_ = fork();
  if (pid_ == 0) {
    // Runs in the child. _exit skips the exit handlers and buffered output copied from the test
    // process, which exit would run and write a second time. Status 126 means that the output
    // files could not be opened, 127 that the program could not be run.
    if (!freopen(out.c_str(), "w", stdout) || !freopen(err.c_str(), "w", stderr)) _exit(126);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
}

ChildProcess::~ChildProcess() {
  if (!ended_ && pid_ > 0) {
    kill(pid_, SIGKILL);
    // Without this the killed child would stay behind as a zombie until the test program ends.
    waitpid(pid_, nullptr, 0);
  }
  // The overload with an error code does not throw for a failed removal, which in a destructor
  // would end the test program.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void ChildProcess::Signal(int signal) const {
  // Once Wait has reaped the child its pid may belong to another process, so nothing is sent any
  // more.
  if (!ended_) kill(pid_, signal);
}

// Polls every 10 ms without blocking, and checks at least once even for a wait of zero. An exit
// gives its own status, a death by signal 128 plus its number, so SIGKILL gives 137. The status is
// handed out once; after that a call returns nothing straight away.
std::optional<int> ChildProcess::Wait(std::chrono::milliseconds wait) {
  const auto until = std::chrono::steady_clock::now() + wait;
  while (!ended_) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      ended_ = true;
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    if (std::chrono::steady_clock::now() >= until) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return std::nullopt;
}

std::string ChildProcess::Output() const { return ReadFile(folder_ / "stdout"); }
std::string ChildProcess::Errors() const { return ReadFile(folder_ / "stderr"); }

RedisProcess::RedisProcess()
    : port_(FreePort()),
      process_(QUILVANE_REDIS_SERVER,
               {"--port", std::to_string(port_), "--bind", "127.0.0.1", "--save", "", "--appendonly", "no"}) {
  const auto until = std::chrono::steady_clock::now() + kStartWait;
  while (!CanConnect(port_) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // Checked once more because the loop also ends when the time is up.
  if (!CanConnect(port_)) ADD_FAILURE() << "redis-server did not start: " << process_.Errors() << process_.Output();
}

ServerProcess::ServerProcess(std::vector<std::string> args)
    : port_(FreePort()), process_(QUILVANE_SERVER_BINARY, [&] {
        // port_ is declared before process_, so it is already set when this builds the arguments.
        args.insert(args.begin(), {"--listen", "127.0.0.1:" + std::to_string(port_)});
        return args;
      }()) {
  const auto until = std::chrono::steady_clock::now() + kStartWait;
  // Readiness is read from the server's standard error, so this text has to match what the server
  // logs; otherwise each start waits the full ten seconds and fails.
  while (process_.Errors().find("listening on") == std::string::npos && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  if (process_.Errors().find("listening on") == std::string::npos)
    ADD_FAILURE() << "quilvane-server did not start: " << process_.Errors();
}

std::vector<std::string> ServerProcess::MatchLines() const {
  std::vector<std::string> lines;
  std::istringstream out(process_.Output());
  for (std::string line; std::getline(out, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// Makes one blocking request over a connection of its own, in HTTP/1.1 (the 11). The body is
// returned whatever the status code is.
std::string ServerProcess::Http(const std::string& path) const {
  namespace http = boost::beast::http;
  boost::asio::io_context io;
  boost::beast::tcp_stream stream(io);
  stream.connect(
      boost::asio::ip::tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port_)));
  http::request<http::empty_body> request{http::verb::get, path, 11};
  request.set(http::field::host, "127.0.0.1");
  http::write(stream, request);
  boost::beast::flat_buffer buffer;
  http::response<http::string_body> response;
  http::read(stream, buffer, response);
  return response.body();
}

double ServerProcess::Metric(const std::string& name) const {
  std::istringstream text(Http("/metrics"));
  // The space after the name makes the whole name match, labels included, so a name does not pick
  // up a longer one that starts alike. A line ending in {reason="idle"} 1 gives 1.0.
  for (std::string line; std::getline(text, line);)
    if (line.starts_with(name + " ")) return std::stod(line.substr(name.size() + 1));
  ADD_FAILURE() << "no metric " << name;
  return -1;
}

}  // namespace server::testing
