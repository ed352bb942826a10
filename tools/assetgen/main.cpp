// assetgen: writes every generated picture and sound of the game into the asset folder, in parallel,
// and the sources of later build steps (the music WAV) into a work folder. Output is deterministic;
// each file is written to a temporary name and renamed when complete.
#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "tools/assetgen/Job.h"

namespace fs = std::filesystem;

namespace {

bool RunJob(const assetgen::Job& job, const fs::path& outDir) {
  const fs::path target = outDir / job.output;
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);
  // Keep the extension last: the writers pick the file format from it.
  const fs::path temporary = target.parent_path() / (".tmp-" + target.filename().string());
  if (!job.write(temporary)) {
    fs::remove(temporary, ec);
    return false;
  }
  fs::rename(temporary, target, ec);
  if (ec) {
    std::fprintf(stderr, "assetgen: cannot move %s into place: %s\n", target.c_str(), ec.message().c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path outDir, workDir;
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      outDir = argv[++i];
    } else if (arg == "--work" && i + 1 < argc) {
      workDir = argv[++i];
    } else if (arg == "--jobs" && i + 1 < argc) {
      const std::string_view value = argv[++i];
      if (std::from_chars(value.data(), value.data() + value.size(), threads).ec != std::errc{} || threads == 0) {
        std::fprintf(stderr, "assetgen: --jobs needs a positive number\n");
        return 2;
      }
    } else {
      std::fprintf(stderr, "usage: assetgen --out DIR [--work DIR] [--jobs N]\n");
      return 2;
    }
  }
  if (outDir.empty()) {
    std::fprintf(stderr, "usage: assetgen --out DIR [--work DIR] [--jobs N]\n");
    return 2;
  }
  if (workDir.empty()) workDir = outDir;

  // The sounds first: the music is the longest single job, so it should not start last.
  std::vector<assetgen::Job> jobs = assetgen::SoundJobs();
  for (auto& job : assetgen::PictureJobs()) jobs.push_back(std::move(job));

  std::atomic<size_t> next{0};
  std::atomic<int> failures{0};
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t)
    workers.emplace_back([&] {
      for (size_t k = next++; k < jobs.size(); k = next++)
        if (!RunJob(jobs[k], jobs[k].intermediate ? workDir : outDir)) ++failures;
    });
  for (auto& worker : workers) worker.join();
  if (failures > 0) {
    std::fprintf(stderr, "assetgen: %d of %zu assets failed\n", failures.load(), jobs.size());
    return 1;
  }
  return 0;
}
