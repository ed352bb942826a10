// The sound set: the one-shot effects as mono files and the music loop as a stereo file (which the
// build encodes as Ogg Vorbis), each its own job, so none of them holds up the others.
#include <functional>
#include <string>

#include "tools/assetgen/Job.h"
#include "tools/assetgen/sounds/Effects.h"
#include "tools/assetgen/sounds/MusicComposer.h"
#include "tools/assetgen/sounds/WavWriter.h"

namespace assetgen {

std::vector<Job> SoundJobs() {
  using namespace sound;
  struct Effect {
    const char* name;
    Samples (*make)();
  };
  static constexpr Effect kEffects[] = {
      {"piece_removed", PieceRemovedSound},
      {"piece_placed", PiecePlacedSound},
      {"piece_flying", PieceFlyingSound},
      {"click", ClickSound},
      {"gold", GoldSound},
      {"star", StarSound},
      {"win", WinSound},
      {"fail", FailSound},
  };
  std::vector<Job> jobs;
  // The music is by far the longest: first of the sounds, so it starts while the short ones run.
  jobs.push_back({"music.wav",
                  [](const std::filesystem::path& file) {
                    const StereoSamples music = PerformLoop(CalmLoopScore());
                    return WriteStereoWav(file, music.left, music.right);
                  },
                  true});
  for (const Effect& effect : kEffects)
    jobs.push_back({std::string("sounds/") + effect.name + ".wav",
                    [make = effect.make](const std::filesystem::path& file) { return WriteMonoWav(file, make()); }});
  return jobs;
}

}  // namespace assetgen
