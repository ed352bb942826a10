#include "engine/render/RasterCache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

class RasterCacheTest : public testing::RenderFixture {
 protected:
  std::filesystem::path svg = dir.path() / "art" / "dot.svg";
  std::filesystem::path cacheDir = dir.path() / "cache";

  void WriteSvg(const std::string& colour) {
    std::filesystem::create_directories(svg.parent_path());
    std::ofstream(svg) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">)"
                       << R"(<rect width="20" height="10" fill=")" << colour << R"("/></svg>)";
  }
  std::filesystem::path OnlyEntry() const {
    std::vector<std::filesystem::path> entries;
    for (const auto& e : std::filesystem::directory_iterator(cacheDir)) entries.push_back(e.path());
    EXPECT_EQ(entries.size(), 1u);
    return entries.empty() ? std::filesystem::path() : entries[0];
  }
  // Rewrites every pixel byte of the stored entry (the pixels are its last bytes).
  static void OverwritePixels(const std::filesystem::path& entry, size_t pixelBytes, char value) {
    std::fstream f(entry, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(-static_cast<std::streamoff>(pixelBytes), std::ios::end);
    const std::string bytes(pixelBytes, value);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
};

TEST_F(RasterCacheTest, SecondLoadReadsTheStoredPixels) {
  WriteSvg("#00ff00");
  RasterCache cache(cacheDir);
  auto first = cache.LoadSvg(svg, 64, 32);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->PixelAt(32, 16), (Pixel{0, 255, 0, 255}));
  // Marked so that only a read from the cache can give these pixels back.
  OverwritePixels(OnlyEntry(), 64 * 32 * 4, '\x10');
  auto second = RasterCache(cacheDir).LoadSvg(svg, 64, 32);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->width(), 64);
  EXPECT_EQ(second->PixelAt(32, 16), (Pixel{16, 16, 16, 16}));
  // The pixels read stay whole when the entry is replaced or removed under them.
  std::filesystem::remove(OnlyEntry());
  EXPECT_EQ(second->PixelAt(63, 31), (Pixel{16, 16, 16, 16}));
}

TEST_F(RasterCacheTest, EachSizeHasItsOwnEntryAndTheNaturalSizeToo) {
  WriteSvg("#00ff00");
  RasterCache cache(cacheDir);
  EXPECT_EQ(cache.LoadSvg(svg, 64, 32)->width(), 64);
  EXPECT_EQ(cache.LoadSvg(svg, 16, 16)->height(), 8);
  EXPECT_EQ(cache.LoadSvg(svg, 0, 0)->width(), 20);
  EXPECT_EQ(cache.LoadSvg(svg, 64, 32)->width(), 64);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cacheDir), std::filesystem::directory_iterator()), 3);
}

TEST_F(RasterCacheTest, AnEditedFileIsRasterisedAgain) {
  WriteSvg("#00ff00");
  RasterCache cache(cacheDir);
  ASSERT_TRUE(cache.LoadSvg(svg, 64, 32));
  WriteSvg("#0000ffff");  // another length, so the key differs even within the clock's resolution
  auto edited = cache.LoadSvg(svg, 64, 32);
  ASSERT_TRUE(edited);
  EXPECT_EQ(edited->PixelAt(32, 16), (Pixel{0, 0, 255, 255}));
}

TEST_F(RasterCacheTest, DamagedEntriesAndMissingFilesFallBackSafely) {
  WriteSvg("#00ff00");
  RasterCache cache(cacheDir);
  ASSERT_TRUE(cache.LoadSvg(svg, 64, 32));
  const auto entry = OnlyEntry();
  const size_t whole = std::filesystem::file_size(entry);
  for (const size_t keep : {size_t{0}, size_t{10}, whole - 1, whole + 1}) {
    std::filesystem::resize_file(entry, keep);
    auto again = cache.LoadSvg(svg, 64, 32);
    ASSERT_TRUE(again) << keep;
    EXPECT_EQ(again->PixelAt(32, 16), (Pixel{0, 255, 0, 255})) << keep;
  }
  EXPECT_FALSE(cache.LoadSvg(dir.path() / "art" / "missing.svg", 64, 32));
  // A cache folder that cannot be made (a file in its way) only costs the rasterising.
  std::ofstream(dir.path() / "blocked") << "x";
  Log::Capture log;
  RasterCache blocked(dir.path() / "blocked" / "cache");
  EXPECT_TRUE(blocked.LoadSvg(svg, 64, 32));
  EXPECT_TRUE(blocked.LoadSvg(svg, 32, 16));
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace engine
