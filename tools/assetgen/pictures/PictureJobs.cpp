#include <string>

#include "tools/assetgen/Job.h"
#include "tools/assetgen/pictures/HeadPicture.h"
#include "tools/assetgen/pictures/ImageWriter.h"
#include "tools/assetgen/pictures/LevelPicture.h"

namespace assetgen {

std::vector<Job> PictureJobs() {
  using namespace pictures;
  std::vector<Job> jobs;
  for (int n = 1; n <= kLevelPictureCount; ++n)
    jobs.push_back({"level/level" + std::to_string(n) + ".jpg",
                    [n](const std::filesystem::path& file) { return WriteJpg(PaintLevelPicture(n), file, 90); }});
  for (int n = 1; n <= kHeadPictureCount; ++n)
    jobs.push_back({"heads/head" + std::to_string(n) + ".png",
                    [n](const std::filesystem::path& file) { return WritePng(PaintHeadPicture(n), file); }});
  return jobs;
}

}  // namespace assetgen
