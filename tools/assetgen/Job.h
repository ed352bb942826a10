// One generated asset: where it goes (relative to the output folder) and the function that
// writes it. Each generator module contributes its list; main runs them all in parallel.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

struct Job {
  std::filesystem::path output;  // relative, e.g. "level/level7.jpg"
  // Writes the file at the given absolute path; false (after a message on stderr) on failure.
  std::function<bool(const std::filesystem::path& file)> write;
  // A source for a later build step (the music WAV the Ogg encoder reads), written to the work
  // folder instead of the asset folder, so that it does not ship.
  bool intermediate = false;
};

std::vector<Job> PictureJobs();  // pictures/: level, pack and head pictures, pack covers
std::vector<Job> SoundJobs();    // sounds/: effects; the music loop as an intermediate WAV

}  // namespace assetgen
