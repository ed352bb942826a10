// The picture packs' art: every picture the pack table names loads at the level pictures' size
// and cuts into cells that can be told apart, none looks like another pack picture or a level
// picture, and every pack has an opaque cover at the size of its tile.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/ResourceCache.h"
#include "engine/render/Resources.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "game/scenes/PackCatalog.h"
#include "tests/game/art/PictureLegibility.h"

namespace game {
namespace {

using engine::testing::Harness;

constexpr int kLevelPictures = 100;
constexpr int kCoverWidth = 240, kCoverHeight = 180;
// Mean absolute difference per channel (0 to 255) of two pictures, pixel for pixel, below which
// they would pass for the same picture.
constexpr double kSameBelow = 20;

struct PackPicture {
  const PackInfo* pack;
  int k;
};

void PrintTo(const PackPicture& picture, std::ostream* out) { *out << PackPicturePath(*picture.pack, picture.k); }

std::vector<PackPicture> AllPackPictures() {
  std::vector<PackPicture> all;
  for (const PackInfo& pack : kPacks)
    for (int k = 1; k <= pack.pictures; ++k) all.push_back({&pack, k});
  return all;
}

class PackPictures : public ::testing::TestWithParam<PackPicture> {
 protected:
  Harness harness;
};

TEST_P(PackPictures, LoadsAtTheLevelPictureSizeAndCutsIntoCellsThatCanBeToldApart) {
  const std::string path = PackPicturePath(*GetParam().pack, GetParam().k);
  art::ExpectLegible(engine::Resources::LoadPicture(path), path);
}

INSTANTIATE_TEST_SUITE_P(Generated, PackPictures, ::testing::ValuesIn(AllPackPictures()),
                         [](const ::testing::TestParamInfo<PackPicture>& param) {
                           return std::string(param.param.pack->id) + std::to_string(param.param.k);
                         });

// Every eighth pixel of every eighth row: plenty to tell two pictures apart.
std::vector<float> Thumbnail(const engine::Texture& picture) {
  std::vector<float> rgb;
  for (int y = 0; y < picture.height(); y += 8)
    for (int x = 0; x < picture.width(); x += 8) {
      const engine::Pixel p = picture.PixelAt(x, y);
      rgb.insert(rgb.end(), {static_cast<float>(p.r), static_cast<float>(p.g), static_cast<float>(p.b)});
    }
  return rgb;
}

// Mean absolute difference per channel (0 to 255) of two thumbnails of the same size.
double Difference(const std::vector<float>& a, const std::vector<float>& b) {
  double sum = 0;
  for (size_t k = 0; k < a.size(); ++k) sum += std::abs(a[k] - b[k]);
  return sum / static_cast<double>(a.size());
}

struct Named {
  std::string path;
  std::vector<float> thumbnail;
};

// Loaded past the resource cache, which would keep all two hundred pictures in memory at once.
Named Load(const std::string& path) {
  const auto file = engine::Engine::Get().Service<engine::ResourceCache>().Locate(path);
  if (!file) return {path, {}};
  const std::shared_ptr<engine::Texture> picture = engine::Texture::FromFile(*file);
  return {path, picture ? Thumbnail(*picture) : std::vector<float>{}};
}

TEST(PackPictureDifferences, EveryPackPictureLooksUnlikeEveryOtherPackPictureAndEveryLevelPicture) {
  Harness harness;
  std::vector<Named> packs, levels;
  for (const PackPicture& picture : AllPackPictures()) packs.push_back(Load(PackPicturePath(*picture.pack, picture.k)));
  for (int n = 1; n <= kLevelPictures; ++n) levels.push_back(Load("level/level" + std::to_string(n)));
  // Every picture at the level pictures' 1120 x 880, so that the thumbnails line up pixel for pixel.
  constexpr size_t kThumbnailValues = (1120 / 8) * (880 / 8) * 3;
  for (const std::vector<Named>* pictures : {&packs, &levels})
    for (const Named& picture : *pictures) ASSERT_EQ(picture.thumbnail.size(), kThumbnailValues) << picture.path;
  for (size_t a = 0; a < packs.size(); ++a) {
    for (size_t b = a + 1; b < packs.size(); ++b)
      EXPECT_GE(Difference(packs[a].thumbnail, packs[b].thumbnail), kSameBelow)
          << packs[a].path << " and " << packs[b].path;
    for (const Named& level : levels)
      EXPECT_GE(Difference(packs[a].thumbnail, level.thumbnail), kSameBelow) << packs[a].path << " and " << level.path;
  }
}

TEST(PackCovers, EveryPackHasAnOpaqueCoverAtTheTileSizeAndNoTwoCoversLookAlike) {
  Harness harness;
  std::vector<Named> covers;
  for (const PackInfo& pack : kPacks) {
    const std::string path = PackCoverPath(pack);
    const std::shared_ptr<engine::Texture> cover = engine::Resources::LoadPicture(path);
    ASSERT_NE(cover, nullptr) << path;
    ASSERT_EQ(cover->width(), kCoverWidth) << path;
    ASSERT_EQ(cover->height(), kCoverHeight) << path;
    for (const auto& [x, y] :
         {std::pair{0, 0}, {kCoverWidth - 1, 0}, {0, kCoverHeight - 1}, {kCoverWidth / 2, kCoverHeight / 2}})
      EXPECT_EQ(cover->PixelAt(x, y).a, 255) << path << " at " << x << "," << y;
    covers.push_back({path, Thumbnail(*cover)});
  }
  for (size_t a = 0; a < covers.size(); ++a)
    for (size_t b = a + 1; b < covers.size(); ++b)
      EXPECT_GE(Difference(covers[a].thumbnail, covers[b].thumbnail), kSameBelow)
          << covers[a].path << " and " << covers[b].path;
}

}  // namespace
}  // namespace game
