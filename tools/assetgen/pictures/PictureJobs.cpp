/*
 * Builds the list of picture jobs, each an output path paired with a callback that paints one
 * picture and writes it to the file it is given. Nothing is painted while the list is built; the
 * work happens when a callback runs.
 */
#include <string>

#include "game/scenes/PackCatalog.h"
#include "tools/assetgen/Job.h"
#include "tools/assetgen/pictures/HeadPicture.h"
#include "tools/assetgen/pictures/ImageWriter.h"
#include "tools/assetgen/pictures/LevelPicture.h"
#include "tools/assetgen/pictures/PackPicture.h"

namespace assetgen {

std::vector<Job> PictureJobs() {
  using namespace pictures;
  std::vector<Job> jobs;
  for (int n = 1; n <= kLevelPictureCount; ++n)
    jobs.push_back({"level/level" + std::to_string(n) + ".jpg",
                    [n](const std::filesystem::path& file) { return WriteJpg(PaintLevelPicture(n), file, 90); }});
  // The pack pictures are photos like the level pictures, so JPEG like them; the covers are small
  // and sharp-edged, so PNG.
  for (const game::PackInfo& pack : game::kPacks) {
    // Picture numbers start at 1, as PaintPackPicture subtracts 1 to find the painter. The
    // callback copies k, which changes with the loop, but refers to the pack, which is an element
    // of the namespace-level kPacks and so outlives the jobs.
    for (int k = 1; k <= pack.pictures; ++k)
      jobs.push_back({game::PackPicturePath(pack, k) + ".jpg", [&pack, k](const std::filesystem::path& file) {
                        return WriteJpg(PaintPackPicture(pack, k), file, 90);
                      }});
    jobs.push_back({game::PackCoverPath(pack) + ".png",
                    [&pack](const std::filesystem::path& file) { return WritePng(PaintPackCover(pack), file); }});
  }
  for (int n = 1; n <= kHeadPictureCount; ++n)
    jobs.push_back({"heads/head" + std::to_string(n) + ".png",
                    [n](const std::filesystem::path& file) { return WritePng(PaintHeadPicture(n), file); }});
  return jobs;
}

}  // namespace assetgen
