// The services a server test starts on loopback and stops again: a Redis of its own (no
// persistence) and quilvane-server processes, each on a port picked for it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace server::testing {

// A free loopback port, found by binding port 0.
int FreePort();

class ChildProcess {
 public:
  // Starts program with args, its standard output and error in files of a fresh folder.
  ChildProcess(const std::string& program, const std::vector<std::string>& args);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void Signal(int signal) const;
  // The exit status, or nothing when it did not end within wait.
  std::optional<int> Wait(std::chrono::milliseconds wait);
  std::string Output() const;
  std::string Errors() const;

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
  std::filesystem::path folder_;
};

class RedisProcess {
 public:
  RedisProcess();
  int port() const { return port_; }
  std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
  ChildProcess& process() { return process_; }

 private:
  int port_;
  ChildProcess process_;
};

class ServerProcess {
 public:
  // Waits until it listens; fails the test when it does not.
  explicit ServerProcess(std::vector<std::string> args = {});
  int port() const { return port_; }
  ChildProcess& process() { return process_; }
  // One line per finished match, parsed.
  std::vector<std::string> MatchLines() const;
  // The value of a metric line such as quilvane_refused_total{reason="malformed"}.
  double Metric(const std::string& name) const;
  std::string Http(const std::string& path) const;

 private:
  int port_;
  ChildProcess process_;
};

}  // namespace server::testing
