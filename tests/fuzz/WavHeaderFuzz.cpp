// Any file named .wav: its length is a finite number of seconds, 0 or more, or a reason.
#include <cmath>
#include <cstdlib>

#include "engine/audio/WavHeader.h"
#include "tests/fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto file = fuzz::Folder() / "input.wav";
  fuzz::WriteInput(file, data, size);
  std::string error;
  const auto seconds = engine::WavHeader::ReadLength(file, error);
  if (seconds ? !(std::isfinite(*seconds) && *seconds >= 0) : error.empty()) std::abort();
  return 0;
}
