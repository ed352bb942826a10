#include "engine/app/QuitSignals.h"

namespace engine {
namespace {

volatile std::sig_atomic_t g_received = 0;

void Remember(int signal) { g_received = signal; }

}  // namespace

QuitSignals::QuitSignals() {
  g_received = 0;
  struct sigaction action {};
  action.sa_handler = Remember;
  sigemptyset(&action.sa_mask);
  // Back to the default after the first: a second Ctrl-C stops a quit that hangs.
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  sigaction(SIGINT, &action, &previousInterrupt_);
  sigaction(SIGTERM, &action, &previousTerminate_);
}

QuitSignals::~QuitSignals() {
  sigaction(SIGINT, &previousInterrupt_, nullptr);
  sigaction(SIGTERM, &previousTerminate_, nullptr);
}

int QuitSignals::received() const { return g_received; }

}  // namespace engine
