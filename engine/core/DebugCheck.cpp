/*
 * Logs the broken rule with its source position as an error, then aborts the process.
 */
#include "engine/core/DebugCheck.h"

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void FailDebugCheck(const char* rule, const char* file, int line) {
  Log::Error(std::string("broken rule: ") + rule + " (" + file + ":" + std::to_string(line) + ")");
  std::abort();
}

}  // namespace engine
