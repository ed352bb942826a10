// The switches and queries over stored settings, read with the game's defaults.
#include <gtest/gtest.h>

#include <climits>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/Prefs.h"
#include "engine/core/WallClock.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/ScopedEnv.h"
#include "game/app/AppUtil.h"
#include "game/app/RemoteSwitch.h"

namespace game {
namespace {

class AppUtilTest : public engine::testing::EngineFixture {};

// Says yes to the key "willRemove" alone, so a test that sees the switch take effect also proves
// which key was asked for.
class FixedSwitch final : public RemoteSwitch {
 public:
  explicit FixedSwitch(bool on) : on_(on) {}
  bool GetBoolConfig(std::string_view key) override { return on_ && key == "willRemove"; }

 private:
  bool on_;
};

// Nothing is stored beforehand, so each answer comes from the default the query itself supplies.
TEST_F(AppUtilTest, AFreshInstallHasMusicSoundTutorialAndRatePromptOn) {
  EXPECT_TRUE(AppUtil::OpenAudio());
  EXPECT_TRUE(AppUtil::OpenSource());
  EXPECT_TRUE(AppUtil::ShowGuide());
  EXPECT_TRUE(AppUtil::ShowRate());
  EXPECT_EQ(AppUtil::GetSaveGold(), 0);
}

// Only the default value counts as the default state: Audio at 2 is off, just like 0, and GUIDE at
// 7 hides the tutorial, just like 1. A plain test for non-zero would get the Audio row with 2
// wrong.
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
  // Installing the second switch replaces the first without an Uninstall in between.
  FixedSwitch off(false);
  RemoteSwitch::Install(&off);
  EXPECT_TRUE(AppUtil::ShowRate());
  engine::Prefs::SetInt(AppUtil::Rate, 1);
  EXPECT_FALSE(AppUtil::ShowRate());
  RemoteSwitch::Uninstall(&on);  // not the installed one: stays
  EXPECT_EQ(RemoteSwitch::Installed(), &off);
  // Installed() hands back the address of a local object, so it has to be taken out before the
  // test returns, or a later query would reach a destroyed switch.
  RemoteSwitch::Uninstall(&off);
  EXPECT_EQ(RemoteSwitch::Installed(), nullptr);
}

// Adding 10 to INT_MAX - 1 would pass the top by 9, and signed overflow is undefined in C++, so
// the sum has to stop at the limit. The same holds at INT_MIN.
TEST_F(AppUtilTest, GoldAddsUpDownAndSaturatesInsteadOfWrapping) {
  AppUtil::SaveAddGold(30);
  AppUtil::SaveAddGold(-25);
  EXPECT_EQ(AppUtil::GetSaveGold(), 5);
  // Spells the key out, since a changed key would lose the gold already stored under the old one.
  EXPECT_EQ(engine::Prefs::GetInt("Gold"), 5);
  AppUtil::SaveGold(INT_MAX - 1);
  AppUtil::SaveAddGold(10);
  EXPECT_EQ(AppUtil::GetSaveGold(), INT_MAX);
  AppUtil::SaveGold(INT_MIN + 1);
  AppUtil::SaveAddGold(-10);
  EXPECT_EQ(AppUtil::GetSaveGold(), INT_MIN);
}

// Local calendar days, in a zone with a clock change, so that a 23- or 25-hour day still counts once.
class CalendarTest : public AppUtilTest {
 protected:
  // env_ is a member and so already set when this body runs; tzset then makes the C library take
  // up the new TZ.
  CalendarTest() { tzset(); }
  ~CalendarTest() override {
    // Ended by hand because members are destroyed only after this body, and tzset would otherwise
    // still read the Berlin zone.
    env_.reset();
    tzset();
  }
  // A moment of the local clock.
  static std::time_t Local(int year, int month, int day, int hour, int minute) {
    // std::tm counts years from 1900 and months from 0, so December 2026 becomes 126 and 11.
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    // Lets mktime work out whether summer time applies, as the cases fall on both sides of the
    // clock changes.
    t.tm_isdst = -1;
    return std::mktime(&t);
  }
  std::optional<engine::testing::ScopedEnv> env_{std::in_place, "TZ", "Europe/Berlin"};
};

TEST_F(CalendarTest, TodayAndYesterdayFollowTheLocalCalendar) {
  struct Case {
    std::time_t now;
    const char* today;
    const char* yesterday;
  };
  // Built inside the test because Local needs the zone that the fixture has set. In the 30 March
  // case, taking 24 hours from 00:30 would land at 23:30 on the 28th and skip the 29th, so
  // yesterday has to be found by calendar day.
  for (const Case& c : {
           Case{Local(2026, 12, 23, 23, 59), "2026:12:23", "2026:12:22"},
           Case{Local(2026, 12, 24, 0, 1), "2026:12:24", "2026:12:23"},
           Case{Local(2027, 1, 1, 0, 0), "2027:01:01", "2026:12:31"},
           Case{Local(2028, 3, 1, 8, 0), "2028:03:01", "2028:02:29"},
           Case{Local(2026, 3, 30, 0, 30), "2026:03:30", "2026:03:29"},    // the day after a 23-hour day
           Case{Local(2026, 10, 26, 23, 30), "2026:10:26", "2026:10:25"},  // the day after a 25-hour day
       }) {
    engine::WallClock::Get().Set(c.now);
    EXPECT_EQ(AppUtil::Today(), c.today);
    EXPECT_EQ(AppUtil::Yesterday(), c.yesterday) << c.today;
  }
}

}  // namespace
}  // namespace game
