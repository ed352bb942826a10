// The switches and queries over stored settings, read with the game's defaults.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/core/Prefs.h"
#include "engine/testing/EngineFixture.h"
#include "game/app/AppUtil.h"
#include "game/app/RemoteSwitch.h"

namespace game {
namespace {

class AppUtilTest : public engine::testing::EngineFixture {};

class FixedSwitch final : public RemoteSwitch {
 public:
  explicit FixedSwitch(bool on) : on_(on) {}
  bool GetBoolConfig(std::string_view key) override { return on_ && key == "willRemove"; }

 private:
  bool on_;
};

TEST_F(AppUtilTest, AFreshInstallHasMusicSoundTutorialAndRatePromptOn) {
  EXPECT_TRUE(AppUtil::OpenAudio());
  EXPECT_TRUE(AppUtil::OpenSource());
  EXPECT_TRUE(AppUtil::ShowGuide());
  EXPECT_TRUE(AppUtil::ShowRate());
  EXPECT_EQ(AppUtil::GetSaveGold(), 0);
}

TEST_F(AppUtilTest, StoredValuesOtherThanTheDefaultsReadAsTheirOppositeState) {
  struct Case {
    std::string_view key;
    int value;
    bool (*query)();
    bool expected;
  };
  const Case cases[] = {
      {AppUtil::Audio, 0, AppUtil::OpenAudio, false},   {AppUtil::Audio, 2, AppUtil::OpenAudio, false},
      {AppUtil::Source, 0, AppUtil::OpenSource, false}, {AppUtil::Source, -1, AppUtil::OpenSource, false},
      {AppUtil::GUIDE, 1, AppUtil::ShowGuide, false},   {AppUtil::GUIDE, 7, AppUtil::ShowGuide, false},
      {AppUtil::Rate, 1, AppUtil::ShowRate, false},     {AppUtil::Rate, -3, AppUtil::ShowRate, false},
  };
  for (const Case& c : cases) {
    engine::Prefs::SetInt(c.key, c.value);
    EXPECT_EQ(c.query(), c.expected) << c.key << " = " << c.value;
    engine::Prefs::DeleteKey(c.key);
  }
}

TEST_F(AppUtilTest, TheRemoteSwitchHidesTheRatePromptOnlyWhileRateIsUnset) {
  FixedSwitch on(true);
  RemoteSwitch::Install(&on);
  EXPECT_FALSE(AppUtil::ShowRate());
  FixedSwitch off(false);
  RemoteSwitch::Install(&off);
  EXPECT_TRUE(AppUtil::ShowRate());
  engine::Prefs::SetInt(AppUtil::Rate, 1);
  EXPECT_FALSE(AppUtil::ShowRate());
  RemoteSwitch::Uninstall(&on);  // not the installed one: stays
  EXPECT_EQ(RemoteSwitch::Installed(), &off);
  RemoteSwitch::Uninstall(&off);
  EXPECT_EQ(RemoteSwitch::Installed(), nullptr);
}

TEST_F(AppUtilTest, GoldAddsUpDownAndSaturatesInsteadOfWrapping) {
  AppUtil::SaveAddGold(30);
  AppUtil::SaveAddGold(-25);
  EXPECT_EQ(AppUtil::GetSaveGold(), 5);
  EXPECT_EQ(engine::Prefs::GetInt("Gold"), 5);
  AppUtil::SaveGold(INT_MAX - 1);
  AppUtil::SaveAddGold(10);
  EXPECT_EQ(AppUtil::GetSaveGold(), INT_MAX);
  AppUtil::SaveGold(INT_MIN + 1);
  AppUtil::SaveAddGold(-10);
  EXPECT_EQ(AppUtil::GetSaveGold(), INT_MIN);
}

}  // namespace
}  // namespace game
