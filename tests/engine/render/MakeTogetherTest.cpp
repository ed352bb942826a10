// Pictures made together on several threads: each made once, with its own pixels, whatever
// the list holds besides (the same picture twice, nothing at all).
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

#include "engine/render/MakeTogether.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

TEST(MakeTogetherTest, EveryPictureIsMadeOnceWithItsOwnPixels) {
  constexpr int kCount = 9;
  std::atomic<int> makes{0};
  std::vector<std::shared_ptr<Texture>> pictures;
  for (int i = 0; i < kCount; ++i) {
    const auto shade = static_cast<uint8_t>(20 * i);
    pictures.push_back(Texture::Deferred(4 + i, 3, [&makes, i, shade] {
      ++makes;
      return Texture::Solid(4 + i, 3, {shade, 0, 0, 255});
    }));
  }
  std::vector<std::shared_ptr<Texture>> asked = pictures;
  asked.push_back(pictures[3]);  // one picture shown by two images
  asked.push_back(nullptr);      // an image with nothing to make
  MakePicturesTogether(asked);
  EXPECT_EQ(makes.load(), kCount);
  for (int i = 0; i < kCount; ++i) {
    ASSERT_TRUE(pictures[i]->made()) << i;
    EXPECT_EQ(pictures[i]->PixelAt(2, 1), (Pixel{static_cast<uint8_t>(20 * i), 0, 0, 255})) << i;
  }
  EXPECT_EQ(makes.load(), kCount);  // reading them made nothing again
}

}  // namespace
}  // namespace engine
