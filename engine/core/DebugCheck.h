// Rules that hold by design, checked in debug and sanitizer builds (NDEBUG unset) and compiled
// out of release builds: a broken one logs what broke, and where, and aborts, so a test fails.
#pragma once

namespace engine {

[[noreturn]] void FailDebugCheck(const char* rule, const char* file, int line);

}  // namespace engine

#if defined(NDEBUG)
#define QUILVANE_DEBUG_CHECK(condition, rule) static_cast<void>(0)
#else
#define QUILVANE_DEBUG_CHECK(condition, rule) \
  ((condition) ? static_cast<void>(0) : ::engine::FailDebugCheck(rule, __FILE__, __LINE__))
#endif
