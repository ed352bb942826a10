// The hand-drawn UI art: every picture the layouts name loads through the engine at the size they
// place it at, draws something, and keeps the shape its users rely on (hexagon cells, round buttons).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Resources.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"

namespace game {
namespace {

using engine::Pixel;
using engine::Texture;
using engine::testing::Harness;

// One expected picture: its name under ui/ without the extension, and the width and height in
// pixels that it must both load at and declare. The table a row sits in decides its checks: every
// row gets the size and coverage tests, while rows of kCells and kRoundButtons also get a shape
// test.
struct UiArt {
  const char* name;
  int width;
  int height;
};

void PrintTo(const UiArt& art, std::ostream* os) { *os << art.name; }
// gtest builds the test's name from this, so a picture's name may hold only letters, digits and
// underscores.
std::string ArtName(const ::testing::TestParamInfo<UiArt>& test) { return test.param.name; }

// Each is 88 x 76, four times the 22 x 19 cell view in both directions.
constexpr UiArt kCells[] = {
    {"cell", 88, 76},         {"notChooiced", 88, 76}, {"chooiced", 88, 76}, {"borderSpriteBlack", 88, 76},
    {"borderSprite", 88, 76}, {"Sprite2", 88, 76},     {"Sprite3", 88, 76},
};

constexpr UiArt kRoundButtons[] = {
    {"btn_back", 110, 110},      {"btn_undo", 110, 110},      {"btn_hint", 110, 110},       {"btn_setting", 110, 110},
    {"btn_share", 110, 110},     {"btn_add", 110, 110},       {"btn_close", 110, 110},      {"btn_play", 110, 110},
    {"btn_video", 110, 110},     {"btn_music_on", 110, 110},  {"btn_music_off", 110, 110},  {"btn_sound_on", 110, 110},
    {"btn_sound_off", 110, 110}, {"btn_motion_on", 110, 110}, {"btn_motion_off", 110, 110},
};

constexpr UiArt kOtherArt[] = {
    {"background_game", 750, 1334},
    {"background_home", 750, 1334},
    {"board_frame", 600, 480},
    {"tray", 750, 400},
    {"top_bar", 750, 130},
    {"bottom_bar", 750, 170},
    {"light", 640, 520},
    {"hand", 130, 150},
    {"coin", 64, 64},
    {"gold_pill", 220, 70},
    {"level_badge", 240, 70},
    {"button_green", 300, 100},
    {"button_orange", 300, 100},
    {"button_blue", 300, 100},
    {"panel", 640, 820},
    {"panel_small", 560, 420},
    {"dim", 16, 16},
    {"ribbon", 560, 130},
    {"star_on", 128, 128},
    {"star_off", 128, 128},
    {"lock", 64, 64},
    {"check", 64, 64},
    {"trophy", 128, 128},
    {"crown", 96, 72},
    {"vs", 160, 120},
    {"calendar_tile", 150, 180},
    {"pack_tile", 320, 240},
    {"toast", 480, 90},
    {"status_row", 236, 128},
    {"status_row_me", 236, 128},
    {"head_frame", 80, 80},
    {"round_mark_on", 36, 36},
    {"round_mark_off", 36, 36},
    {"piece_mark_off", 26, 23},
    {"piece_mark_green", 26, 23},
    {"piece_mark_yellow", 26, 23},
    {"warning_flash", 750, 1334},
    {"banner_round1", 520, 160},
    {"banner_round2", 520, 160},
    {"go_left", 150, 150},
    {"go_right", 150, 150},
    {"result_victory", 560, 340},
    {"result_defeat", 560, 340},
    {"result_row", 560, 104},
    {"result_row_me", 560, 104},
    {"medal", 72, 72},
    {"input_box", 440, 88},
    {"head_mark", 124, 108},
    {"robot_mark", 44, 44},
    {"magnifier", 128, 128},
    {"spinner", 96, 96},
};

// The one list behind both the EveryArt suite and the folder check. A name may appear in only one
// table, because gtest rejects two parameters of a suite with the same name.
std::vector<UiArt> AllArt() {
  std::vector<UiArt> all(std::begin(kCells), std::end(kCells));
  all.insert(all.end(), std::begin(kRoundButtons), std::end(kRoundButtons));
  all.insert(all.end(), std::begin(kOtherArt), std::end(kOtherArt));
  return all;
}

// Goes through the engine's sprite loading, so each test that calls it keeps a Harness alive
// meanwhile. The result can be null, and callers assert on it before touching pixels.
std::shared_ptr<Texture> Load(const UiArt& art) {
  return engine::Resources::LoadSprite(std::string("ui/") + art.name).texture();
}

// Pixel centres inside the flat-topped hexagon that a cell view clips out of its rectangle.
bool InsideHexagon(int x, int y, int width, int height) {
  // Distances from the picture's centre. The half pixel keeps both sides equal: at width 88,
  // columns 0 and 87 both lie 43.5 away.
  const float dx = std::fabs(static_cast<float>(x) + 0.5f - static_cast<float>(width) / 2);
  const float dy = std::fabs(static_cast<float>(y) + 0.5f - static_cast<float>(height) / 2);
  const float halfHeight = static_cast<float>(height) / 2;
  // The allowed half width shrinks evenly from width / 2 at mid-height to width / 4 at the top and
  // bottom edges. At 88 x 76 that is 44 down to 22; in row 0, dy is 37.5 and the limit about 22.3,
  // so columns 22 to 65 are inside.
  return dy <= halfHeight && dx <= static_cast<float>(width) / 2 - dy / halfHeight * static_cast<float>(width) / 4;
}

class ArtTest : public ::testing::TestWithParam<UiArt> {
 protected:
  // A member rather than a local, so it is up before the test body runs and outlasts the textures
  // loaded there.
  Harness harness;
};

// Adds nothing to the fixture, but a separate class makes a separate suite, which can then be run
// over its own table.
class EveryArt : public ArtTest {};

TEST_P(EveryArt, LoadsAtItsOwnSizeAndCoversAFairShareOfIt) {
  const UiArt art = GetParam();
  const auto texture = Load(art);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), art.width);
  EXPECT_EQ(texture->height(), art.height);
  // Pixels fainter than alpha 16 do not count as drawn. An 88 x 76 cell has 6688 pixels, so it
  // needs at least 668 visible ones.
  int visible = 0;
  for (int y = 0; y < texture->height(); ++y)
    for (int x = 0; x < texture->width(); ++x) visible += texture->PixelAt(x, y).a >= 16;
  // Something that nanosvg cannot draw (text, filters, <use>) silently leaves the picture empty.
  EXPECT_GE(visible, texture->width() * texture->height() / 10) << visible << " visible pixels";
}

TEST_P(EveryArt, DeclaresItsSizeWithAMatchingViewBox) {
  // A viewBox other than the declared size silently scales or crops the drawing.
  const UiArt art = GetParam();
  // Reads the SVG source itself, since the loaded texture no longer shows what the file declared.
  // A file that cannot be opened gives empty text, and the three searches below then fail.
  std::ifstream file(std::filesystem::path(QUILVANE_ASSET_SOURCE_DIR) / "ui" / (std::string(art.name) + ".svg"));
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // Everything up to the first closing bracket, so the svg element has to come first in the file:
  // an XML declaration or a comment ahead of it would be taken instead.
  const std::string root = text.substr(0, text.find('>'));
  const std::string w = std::to_string(art.width), h = std::to_string(art.height);
  EXPECT_NE(root.find("width=\"" + w + "\""), std::string::npos) << root;
  EXPECT_NE(root.find("height=\"" + h + "\""), std::string::npos) << root;
  EXPECT_NE(root.find("viewBox=\"0 0 " + w + " " + h + "\""), std::string::npos) << root;
}

INSTANTIATE_TEST_SUITE_P(UiArt, EveryArt, ::testing::ValuesIn(AllArt()), ArtName);

class CellArt : public ArtTest {};

TEST_P(CellArt, FillsTheWholeHexagonSoNeighbouringCellsLeaveNoGaps) {
  const auto texture = Load(GetParam());
  ASSERT_TRUE(texture);
  // Alpha below 160 counts as a hole, so a slightly translucent cell passes, but a single thin
  // pixel inside the hexagon fails.
  int holes = 0;
  for (int y = 0; y < texture->height(); ++y)
    for (int x = 0; x < texture->width(); ++x)
      if (InsideHexagon(x, y, texture->width(), texture->height())) holes += texture->PixelAt(x, y).a < 160;
  EXPECT_EQ(holes, 0);
}

INSTANTIATE_TEST_SUITE_P(UiArt, CellArt, ::testing::ValuesIn(kCells), ArtName);

class RoundButtonArt : public ArtTest {};

TEST_P(RoundButtonArt, IsRoundWithTransparentCornersAndAnOpaqueFace) {
  const auto texture = Load(GetParam());
  ASSERT_TRUE(texture);
  const int w = texture->width(), h = texture->height();
  for (auto [x, y] : {std::pair{1, 1}, {w - 2, 1}, {1, h - 2}, {w - 2, h - 2}})
    EXPECT_EQ(texture->PixelAt(x, y).a, 0) << "corner " << x << "," << y;
  // The rim just inside the top of the circle: the face reaches the edge of the button.
  EXPECT_EQ(texture->PixelAt(w / 2, 6).a, 255);
  // The centre must be opaque too, so a symbol may not be cut through the face there.
  EXPECT_EQ(texture->PixelAt(w / 2, h / 2).a, 255);
}

INSTANTIATE_TEST_SUITE_P(UiArt, RoundButtonArt, ::testing::ValuesIn(kRoundButtons), ArtName);

TEST(UiArtTest, TheArtFolderHoldsOnlyListedPictures) {
  std::set<std::string> listed;
  for (const UiArt& art : AllArt()) listed.insert(std::string(art.name) + ".svg");
  std::set<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(QUILVANE_ASSET_SOURCE_DIR) / "ui"))
    found.insert(entry.path().filename().string());
  // Comparing whole sets catches both directions: a file nobody listed and a listed picture with
  // no file.
  EXPECT_EQ(found, listed);
}

TEST(UiArtTest, AHighlightedCellStandsOutFromAFreeCell) {
  Harness harness;
  const auto free = Load({"notChooiced", 88, 76});
  const auto lit = Load({"chooiced", 88, 76});
  ASSERT_TRUE(free && lit);
  double distance = 0;
  int count = 0;
  for (int y = 0; y < 76; ++y)
    for (int x = 0; x < 88; ++x) {
      // Corners outside the hexagon are not part of the cell and would distort the average.
      if (!InsideHexagon(x, y, 88, 76)) continue;
      const Pixel a = free->PixelAt(x, y), b = lit->PixelAt(x, y);
      // Straight-line distance in RGB, ignoring alpha. A difference of 35 in all three channels
      // gives about 60.6, just over the limit below.
      distance += std::hypot(a.r - b.r, a.g - b.g, a.b - b.b);
      ++count;
    }
  EXPECT_GT(distance / count, 60.0);
}

TEST(UiArtTest, TheDimmingSquareIsOneFlatTranslucentBlack) {
  Harness harness;
  const auto dim = Load({"dim", 16, 16});
  ASSERT_TRUE(dim);
  // The first pixel only supplies the alpha to compare with; its colour is checked in the loop
  // like the others.
  const Pixel first = dim->PixelAt(0, 0);
  EXPECT_GE(first.a, 96);
  EXPECT_LE(first.a, 224);
  int others = 0;
  for (int y = 0; y < dim->height(); ++y)
    for (int x = 0; x < dim->width(); ++x) others += dim->PixelAt(x, y) != Pixel{0, 0, 0, first.a};
  EXPECT_EQ(others, 0) << "it is stretched over the whole screen, so any shading or edge would show";
}

TEST(UiArtTest, TheHandPointsWithItsTopLeftCorner) {
  Harness harness;
  const auto hand = Load({"hand", 130, 150});
  ASSERT_TRUE(hand);
  // The tutorial draws the hand offset so that its top-left corner is the point it marks.
  float nearest = 1e9f;
  // Finds the solid pixel closest to the corner (0, 0). One at (11, 11) is about 15.6 away and
  // passes; one at (12, 11) is about 16.3 away and does not. With no solid pixel, nearest keeps
  // its huge start value and the check fails.
  for (int y = 0; y < hand->height(); ++y)
    for (int x = 0; x < hand->width(); ++x)
      if (hand->PixelAt(x, y).a >= 128)
        nearest = std::min(nearest, std::hypot(static_cast<float>(x), static_cast<float>(y)));
  EXPECT_LT(nearest, 16.f);
  EXPECT_EQ(hand->PixelAt(hand->width() - 2, 1).a, 0) << "nothing at the top-right: the hand extends down and right";
  EXPECT_EQ(hand->PixelAt(1, hand->height() - 2).a, 0) << "nothing at the bottom-left";
}

}  // namespace
}  // namespace game
