// oggencode: encodes a 16-bit PCM WAV file (the generated music loop) as Ogg Vorbis, sample for
// sample: the stream's last granule position is the WAV's frame count, so a decoder's loop is
// exactly as long as the WAV's. Output is deterministic (a fixed stream serial number).
//   oggencode IN.wav OUT.ogg [QUALITY]     QUALITY from -0.1 to 1.0, default 0.4
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tools/oggencode/VorbisWriter.h"
#include "tools/oggencode/WavReader.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: oggencode IN.wav OUT.ogg [QUALITY]\n");
    return 2;
  }
  const float quality = argc == 4 ? std::strtof(argv[3], nullptr) : 0.4f;
  if (!(quality >= -0.1f && quality <= 1.0f)) {
    std::fprintf(stderr, "oggencode: the quality must lie between -0.1 and 1.0\n");
    return 2;
  }
  std::string error;
  const auto pcm = oggencode::ReadWav(argv[1], error);
  if (!pcm) {
    std::fprintf(stderr, "oggencode: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  // Written beside the target and renamed when complete, so a failed run leaves no half file.
  const std::filesystem::path target = argv[2];
  const std::filesystem::path temporary = target.parent_path() / (".tmp-" + target.filename().string());
  if (!oggencode::WriteVorbis(temporary, *pcm, quality, error)) {
    std::fprintf(stderr, "oggencode: %s: %s\n", argv[2], error.c_str());
    std::error_code ec;
    std::filesystem::remove(temporary, ec);
    return 1;
  }
  std::error_code ec;
  std::filesystem::rename(temporary, target, ec);
  if (ec) {
    std::fprintf(stderr, "oggencode: cannot move %s into place: %s\n", argv[2], ec.message().c_str());
    return 1;
  }
  return 0;
}
