/*
 * Runs the install check against headless engines built over chosen asset folders and reads the
 * text it returns, where an empty string means nothing is missing. One test takes the engine's
 * default folders; the others build up a temporary directory step by step, from no asset folder,
 * to an empty ui folder, to a full one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/testing/TempDir.h"
#include "game/app/InstallCheck.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class InstallCheckTest : public ::testing::Test {
 protected:
  std::string MissingWith(std::vector<fs::path> assetDirs) {
    engine::EngineConfig config;
    config.headless = true;
    config.assetDirs = std::move(assetDirs);
    // Lives only for this call, so each check sees just the folders it was given; the fixture's
    // clock outlives it.
    engine::Engine engine(config, clock);
    return InstallCheck::FindMissing(engine);
  }
  engine::testing::TempDir dir;
  engine::VirtualClock clock;
};

TEST_F(InstallCheckTest, TheBuiltInstallIsWhole) { EXPECT_EQ(MissingWith(engine::DefaultAssetFolders()), ""); }

TEST_F(InstallCheckTest, AMissingAssetFolderIsNamed) {
  const std::string missing = MissingWith({dir.path() / "assets"});
  EXPECT_NE(missing.find("asset folder"), std::string::npos) << missing;
  EXPECT_NE(missing.find((dir.path() / "assets").string()), std::string::npos) << missing;
}

TEST_F(InstallCheckTest, MissingUiArtIsNamedWithWhereItWasLookedFor) {
  // The asset folder now exists, so the complaint has to be about the art inside it.
  fs::create_directories(dir.path() / "assets" / "ui");
  const std::string missing = MissingWith({dir.path() / "assets"});
  EXPECT_NE(missing.find("ui/"), std::string::npos) << missing;
  EXPECT_NE(missing.find((dir.path() / "assets").string()), std::string::npos) << missing;
}

TEST_F(InstallCheckTest, ALevelPictureOrSoundIsNotPartOfTheCheck) {
  fs::create_directories(dir.path() / "assets" / "ui");
  // Copies one level deep, so the source ui folder must hold plain files: copy_file fails on a
  // subdirectory.
  for (const auto& entry : fs::directory_iterator(QUILVANE_ASSET_SOURCE_DIR "/ui"))
    fs::copy_file(entry.path(), dir.path() / "assets" / "ui" / entry.path().filename());
  EXPECT_EQ(MissingWith({dir.path() / "assets"}), "") << "no level pictures nor sounds in this folder";
}

}  // namespace
}  // namespace game
