// The engine's log: plain text lines on stderr, with a sink that tests can swap to read them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);
inline void Info(std::string_view message) { Write(Level::Info, message); }
inline void Warning(std::string_view message) { Write(Level::Warning, message); }
inline void Error(std::string_view message) { Write(Level::Error, message); }

using Sink = std::function<void(Level, std::string_view)>;
// Replaces the sink (nullptr restores stderr); returns the previous one.
Sink SetSink(Sink sink);

// Collects every line written while it lives; for tests.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  const std::vector<std::string>& lines() const { return lines_; }
  bool Contains(std::string_view text) const;

 private:
  std::vector<std::string> lines_;
  Sink previous_;
};

}  // namespace engine::Log
