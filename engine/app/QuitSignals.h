// SIGINT and SIGTERM as a request to quit, in a window or headless: the main loop sees it between
// frames, so the settings are flushed and the program ends normally. A second signal ends it at once.
#pragma once

#include <csignal>

namespace engine {

class QuitSignals {
 public:
  QuitSignals();   // installs the handlers
  ~QuitSignals();  // puts the previous handlers back
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // The signal received since the handlers were installed, 0 while none.
  int received() const;

 private:
  struct sigaction previousInterrupt_ {};
  struct sigaction previousTerminate_ {};
};

}  // namespace engine
