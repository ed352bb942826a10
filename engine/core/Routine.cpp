/*
 * Ends a routine whose body threw, logging the reason.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrows the current exception to learn its type; returning normally then leaves the
    // coroutine at its final suspend, Done.
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("a timed routine failed and was ended: ") + e.what());
  } catch (...) {
    Log::Error("a timed routine failed and was ended");
  }
}

}  // namespace engine
