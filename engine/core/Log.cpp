/*
 * Sends each line to the current sink, or to stderr when none is set, with one mutex held for both
 * writing and swapping.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine::Log {
namespace {
std::mutex& SinkMutex() {
  static std::mutex m;
  return m;
}
Sink& CurrentSink() {
  static Sink sink;
  return sink;
}
const char* Prefix(Level level) {
  switch (level) {
    case Level::Info:
      return "info";
    case Level::Warning:
      return "warning";
    case Level::Error:
      return "error";
  }
  return "log";
}
}  // namespace

void Write(Level level, std::string_view message) {
  // Held while the sink runs, so a sink must not log or call SetSink itself: the mutex is not
  // recursive.
  std::lock_guard lock(SinkMutex());
  if (CurrentSink()) {
    CurrentSink()(level, message);
    return;
  }
  std::fprintf(stderr, "quilvane %s: %.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
}

Sink SetSink(Sink sink) {
  std::lock_guard lock(SinkMutex());
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

Capture::Capture() {
  previous_ = SetSink([this](Level, std::string_view line) { lines_.emplace_back(line); });
}
// Overlapping captures must end in reverse order, or a sink pointing at a dead one is put back.
Capture::~Capture() { SetSink(std::move(previous_)); }

bool Capture::Contains(std::string_view text) const {
  for (const auto& line : lines_)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace engine::Log
