#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/RasterCache.h"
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
  RasterCache cache(dir.path(), "cache");
  auto first = cache.LoadSvg(svg, 64, 32);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->PixelAt(32, 16), (Pixel{0, 255, 0, 255}));
  // Marked so that only a read from the cache can give these pixels back.
  OverwritePixels(OnlyEntry(), 64 * 32 * 4, '\x10');
  auto second = RasterCache(dir.path(), "cache").LoadSvg(svg, 64, 32);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->width(), 64);
  EXPECT_EQ(second->PixelAt(32, 16), (Pixel{16, 16, 16, 16}));
  // The pixels read stay whole when the entry is cut short in place (a copy over it, a backup
  // restored), replaced or removed under them.
  std::filesystem::resize_file(OnlyEntry(), 10);
  EXPECT_EQ(second->PixelAt(63, 31), (Pixel{16, 16, 16, 16}));
  std::filesystem::remove(OnlyEntry());
  EXPECT_EQ(second->PixelAt(0, 0), (Pixel{16, 16, 16, 16}));
}

TEST_F(RasterCacheTest, EachSizeHasItsOwnEntryAndTheNaturalSizeToo) {
  WriteSvg("#00ff00");
  RasterCache cache(dir.path(), "cache");
  EXPECT_EQ(cache.LoadSvg(svg, 64, 32)->width(), 64);
  EXPECT_EQ(cache.LoadSvg(svg, 16, 16)->height(), 8);
  EXPECT_EQ(cache.LoadSvg(svg, 0, 0)->width(), 20);
  EXPECT_EQ(cache.LoadSvg(svg, 64, 32)->width(), 64);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cacheDir), std::filesystem::directory_iterator()), 3);
}

TEST_F(RasterCacheTest, AnEditedFileIsRasterisedAgain) {
  WriteSvg("#00ff00");
  RasterCache cache(dir.path(), "cache");
  ASSERT_TRUE(cache.LoadSvg(svg, 64, 32));
  WriteSvg("#0000ffff");  // another length, so the key differs even within the clock's resolution
  auto edited = cache.LoadSvg(svg, 64, 32);
  ASSERT_TRUE(edited);
  EXPECT_EQ(edited->PixelAt(32, 16), (Pixel{0, 0, 255, 255}));
}

TEST_F(RasterCacheTest, DamagedEntriesAndMissingFilesFallBackSafely) {
  WriteSvg("#00ff00");
  RasterCache cache(dir.path(), "cache");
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
  RasterCache blocked(dir.path(), std::filesystem::path("blocked") / "cache");
  EXPECT_TRUE(blocked.LoadSvg(svg, 64, 32));
  EXPECT_TRUE(blocked.LoadSvg(svg, 32, 16));
  EXPECT_EQ(log.lines().size(), 1u);
}

std::string Contents(const std::filesystem::path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

std::set<std::string> Listing(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

// What someone else may have put in the cache's way; the cache works without writing through any
// of it, and what the links point to is left as it was.
struct Planted {
  const char* name;
  const char* link;    // the link's path below the data folder; ENTRY stands for the entry's name
  bool toFolder;       // the link points to a folder (else to a file)
  bool entryReplaced;  // the cache's own entry ends up where the link was
};

void PrintTo(const Planted& planted, std::ostream* out) { *out << planted.name; }

class RasterCachePlantedLinkTest : public RasterCacheTest, public ::testing::WithParamInterface<Planted> {};

TEST_P(RasterCachePlantedLinkTest, IsNeverFollowed) {
  const Planted planted = GetParam();
  WriteSvg("#00ff00");
  // A valid entry for this art, made by a cache elsewhere (its name depends on the art only),
  // marked so that a read through a link would show.
  const std::filesystem::path outside = dir.path() / "outside";
  ASSERT_TRUE(RasterCache(dir.path(), "outside").LoadSvg(svg, 64, 32));
  const std::string entryName = *Listing(outside).begin();
  OverwritePixels(outside / entryName, 64 * 32 * 4, '\x10');
  const std::string precious = Contents(outside / entryName);
  std::string link = planted.link;
  if (const size_t at = link.find("ENTRY"); at != std::string::npos) link.replace(at, 5, entryName);
  const std::filesystem::path linkPath = dir.path() / link;
  std::filesystem::create_directories(linkPath.parent_path());
  if (planted.toFolder)
    std::filesystem::create_directory_symlink(outside, linkPath);
  else
    std::filesystem::create_symlink(outside / entryName, linkPath);

  Log::Capture log;
  RasterCache cache(dir.path(), std::filesystem::path("cache") / "art");
  for (int load = 0; load < 2; ++load) {  // the second reads what the first stored, if anything
    auto texture = cache.LoadSvg(svg, 64, 32);
    ASSERT_TRUE(texture) << planted.name;
    EXPECT_EQ(texture->PixelAt(32, 16), (Pixel{0, 255, 0, 255})) << planted.name;
  }
  EXPECT_EQ(Listing(outside), std::set<std::string>{entryName}) << planted.name;
  EXPECT_EQ(Contents(outside / entryName), precious) << planted.name;
  if (planted.entryReplaced) {
    const std::filesystem::path entry = dir.path() / "cache" / "art" / entryName;
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(entry))) << planted.name;
  } else {
    EXPECT_EQ(log.lines().size(), 1u) << planted.name;  // the cache is off, said once
  }
}

INSTANTIATE_TEST_SUITE_P(RasterCache, RasterCachePlantedLinkTest,
                         ::testing::Values(Planted{"cache_folder", "cache/art", true, false},
                                           Planted{"folder_above", "cache", true, false},
                                           Planted{"entry", "cache/art/ENTRY", false, true},
                                           Planted{"fixed_temporary", "cache/art/ENTRY.tmp", false, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(RasterCacheTest, OnlyTheTemporariesOfAKilledRunAreCleanedUp) {
  WriteSvg("#00ff00");
  const std::filesystem::path folder = cacheDir;
  std::filesystem::create_directories(folder / "0123456789abcdef.rgba.tmp-00000000000f");  // a folder
  std::ofstream(folder / "0123456789abcdef.rgba.tmp-0123456789ab") << "half an entry";
  std::ofstream(folder / "notes.tmp-0123456789abc") << "not a temporary's name";
  std::ofstream(dir.path() / "target") << "keep me";
  std::filesystem::create_symlink(dir.path() / "target", folder / "link.rgba.tmp-ba9876543210");
  RasterCache cache(dir.path(), "cache");
  ASSERT_TRUE(cache.LoadSvg(svg, 64, 32));
  std::set<std::string> left = Listing(folder);
  std::erase_if(left, [](const std::string& name) { return name.ends_with(".rgba"); });  // the new entry
  EXPECT_EQ(left, (std::set<std::string>{"0123456789abcdef.rgba.tmp-00000000000f", "notes.tmp-0123456789abc",
                                         "link.rgba.tmp-ba9876543210"}));
  EXPECT_EQ(Contents(dir.path() / "target"), "keep me");
}

}  // namespace
}  // namespace engine
