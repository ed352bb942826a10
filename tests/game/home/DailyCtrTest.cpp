// The daily reward's calendar: what each claim pays over a streak, when the streak breaks, and how
// dates are compared, driven through the panel's controller on a wall clock set by the test.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "game/app/AppUtil.h"
#include "game/home/DailyCtr.h"
#include "tests/game/play/RewardPanelsScene.h"

namespace game {
namespace {

using Outcome = testing::FakeRewardedVideoService::Outcome;

constexpr double kAdDelay = 0.35;  // a little over the ad manager's wait before each callback

class DailyCtrTest : public ::testing::Test, protected testing::RewardPanelsFixture {
 protected:
  // The player opens the game at `moment` and the panel shows (its set-up runs).
  void OpenOn(std::time_t moment) {
    SetNow(moment);
    Reload();
    harness.Find(testing::kDailyPath)->SetActive(true);
    harness.Frame();
  }
  void OpenOnDay(int dayOfDecember, int hour = 12) { OpenOn(Local(2026, 12, dayOfDecember, hour, 0)); }
  DailyCtr& daily() { return *harness.Find(testing::kDailyPath)->GetComponent<DailyCtr>(); }
  static int Days() { return engine::Prefs::GetInt(AppUtil::DailyDays, 0); }
  static std::string Date() { return engine::Prefs::GetString(AppUtil::DailyDate); }
  // A claim, or a doubled one through a watched video; returns the gold it paid.
  int Claim(bool doubled = false) {
    const int before = Gold();
    if (doubled) {
      daily().OnClickDoubleClaim();
      harness.Step(kAdDelay);
    } else {
      daily().OnClickClaim();
    }
    return Gold() - before;
  }
};

TEST_F(DailyCtrTest, ConsecutiveDaysPayMoreUpToTheSixthAndTheSameFromThen) {
  struct Case {
    bool doubled;
    int pays[9];
  };
  for (const Case& c : {Case{false, {20, 30, 40, 50, 60, 70, 70, 70, 70}},
                        Case{true, {40, 60, 80, 100, 120, 140, 140, 140, 140}}}) {
    SCOPED_TRACE(c.doubled ? "doubled" : "plain");
    engine::Prefs::DeleteKey(AppUtil::DailyDays);
    engine::Prefs::DeleteKey(AppUtil::DailyDate);
    for (int day = 0; day < 9; ++day) {
      OpenOnDay(1 + day);
      EXPECT_EQ(Claim(c.doubled), c.pays[day]) << "day " << day + 1;
      EXPECT_EQ(Days(), std::min(day + 1, 6));
      EXPECT_EQ(Date(), AppUtil::Today());
    }
  }
}

TEST_F(DailyCtrTest, ASkippedDayStartsTheStreakAgainAtTheNextSetUp) {
  for (int day : {10, 11, 12}) {
    OpenOnDay(day);
    Claim();
  }
  ASSERT_EQ(Days(), 3);
  OpenOnDay(14);
  EXPECT_EQ(Days(), 0) << "reset when the panel is set up, before any claim";
  EXPECT_EQ(Claim(), 20);
  EXPECT_EQ(Days(), 1);
}

TEST_F(DailyCtrTest, ReopenedOnTheDayOfAClaimTheStreakGoesOnTheNextDay) {
  OpenOnDay(10, 9);
  ASSERT_EQ(Claim(), 20);
  OpenOnDay(10, 21);  // the home screen opened again later that day
  EXPECT_EQ(Days(), 1) << "claimed today: the set-up keeps the streak";
  EXPECT_EQ(Claim(), 0);
  OpenOnDay(11);
  EXPECT_EQ(Claim(), 30);
}

TEST_F(DailyCtrTest, AClaimJustBeforeMidnightAndOneJustAfterItContinueTheStreak) {
  OpenOn(Local(2026, 12, 23, 23, 59));
  EXPECT_EQ(Claim(), 20);
  EXPECT_EQ(Claim(), 0) << "the same day";
  SetNow(Local(2026, 12, 24, 0, 1));  // the panel stays up across midnight
  EXPECT_EQ(Claim(), 30);
  EXPECT_EQ(Date(), "2026:12:24");

  OpenOn(Local(2026, 12, 25, 0, 0));  // and the next day with a fresh set-up
  EXPECT_EQ(Days(), 2) << "claimed yesterday: the streak survives the set-up";
  EXPECT_EQ(Claim(), 40);
}

TEST_F(DailyCtrTest, AStoredDateInAnyOtherFormatIsAnOldClaim) {
  // 23 December in other spellings, and the 22nd likewise: none is today or yesterday.
  for (const char* stored : {"2026-12-23", "2026/12/23", "23:12:2026", "2026:12:23 ", "26:12:23", "2026-12-22",
                             "2026:12:2", ""}) {
    SCOPED_TRACE(stored);
    engine::Prefs::SetString(AppUtil::DailyDate, stored);
    engine::Prefs::SetInt(AppUtil::DailyDays, 4);
    OpenOnDay(23);
    EXPECT_EQ(Days(), 0);
    EXPECT_EQ(Claim(), 20);
    EXPECT_EQ(Date(), "2026:12:23");
  }
}

TEST_F(DailyCtrTest, AStreakCounterOutOfRangeClaimsTheNearestRealDay) {
  struct Case {
    int stored, pays, after;
  };
  for (const Case& c : {Case{-3, 20, 1}, Case{9, 70, 6}, Case{6, 70, 6}}) {
    SCOPED_TRACE(c.stored);
    engine::Prefs::SetString(AppUtil::DailyDate, "2026:12:22");
    engine::Prefs::SetInt(AppUtil::DailyDays, c.stored);
    OpenOnDay(23);
    EXPECT_EQ(Claim(), c.pays);
    EXPECT_EQ(Days(), c.after);
  }
}

TEST_F(DailyCtrTest, TheDoubledClaimPaysTheDayOfThePressEvenWhenTheVideoEndsAfterMidnight) {
  OpenOn(Local(2026, 12, 23, 23, 59, 50));
  ads->onShow = Outcome::Held;
  daily().OnClickDoubleClaim();
  SetNow(Local(2026, 12, 24, 0, 0, 20));
  ads->Finish(Outcome::Watched);
  harness.Step(kAdDelay);
  EXPECT_EQ(Gold(), 40);
  EXPECT_EQ(Date(), "2026:12:23");
  EXPECT_EQ(Claim(), 30) << "the new day is still open, and continues the streak";
}

TEST_F(DailyCtrTest, ADoubledRewardArrivingAfterThePlainClaimOfTheSameDayPaysNothingMore) {
  OpenOnDay(23);
  ads->onShow = Outcome::Held;
  daily().OnClickDoubleClaim();
  ads->Finish(Outcome::Watched);  // the reward waits its short delay...
  EXPECT_EQ(Claim(), 20);         // ...in which the player presses the plain claim
  harness.Step(kAdDelay);
  EXPECT_EQ(Gold(), 20);
  EXPECT_EQ(Days(), 1);
}

TEST_F(DailyCtrTest, ADoubleClaimOnAClaimedDayAsksForNoVideo) {
  OpenOnDay(23);
  Claim();
  daily().OnClickDoubleClaim();
  harness.Step(kAdDelay);
  EXPECT_TRUE(ads->shown.empty());
  EXPECT_EQ(Gold(), 20);
}

}  // namespace
}  // namespace game
