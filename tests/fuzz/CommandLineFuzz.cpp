// Any command line (arguments separated by NUL bytes): parsed into options within their bounds,
// or refused with a message.
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Starts with one empty argument so that back() is valid from the first byte; an empty input
  // gives one empty argument, and a NUL at the end adds another.
  std::vector<std::string> args(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0)
      args.emplace_back();
    else
      args.back() += static_cast<char>(data[i]);
  }
  const engine::ParsedCommandLine parsed = engine::ParseCommandLine(args, {"--autoplay"});
  engine::Usage("quilvane", {"--autoplay"});
  using Outcome = engine::ParsedCommandLine::Outcome;
  if (parsed.outcome == Outcome::Error && parsed.error.empty()) std::abort();
  if (parsed.outcome != Outcome::Run) return 0;
  const engine::AppOptions& o = parsed.options;
  // Written as a negated range so that NaN, which fails both comparisons, aborts too.
  if (o.runFor && !(*o.runFor >= 0 && *o.runFor <= engine::kMaxRunForSeconds)) std::abort();
  if (o.windowWidth < 100 || o.windowHeight < 100 || o.windowWidth > 16384 || o.windowHeight > 16384) std::abort();
  // A time limit and headless running must come together or not at all.
  if (o.headless != o.runFor.has_value()) std::abort();
  return 0;
}
