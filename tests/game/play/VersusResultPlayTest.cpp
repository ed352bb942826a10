// The versus result panel played as the HUD ends a match: on a victory "VICTORY", its picture,
// the final rows, the coin's flight and +5 gold exactly once; on a defeat "DEFEAT" and nothing
// paid; a seat a robot took over wearing the robot badge; the buttons waking only as they show,
// next match and home both clearing the standings.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PolygonImage.h"
#include "engine/ui/Text.h"
#include "game/app/AppUtil.h"
#include "game/app/SceneNames.h"
#include "game/versus/GameCountCtr.h"
#include "game/versus/ItemCtr.h"
#include "game/versus/ResultCtr.h"
#include "game/versus/VersusResultHooks.h"
#include "tests/game/play/VersusPanelsScene.h"

namespace game {
namespace {

using engine::GameObject;

// Each test writes a finished match straight into the shared standings, ends it through EndMatch
// and follows the panel over time, with no race being played. The constructor fixes the starting
// gold at 10 and opens a scene that holds the panel, so a payment shows as 15. Standings has to
// come before EndMatch, since the panel builds its rows from that list, and its order is the rank
// order. Times count from the EndMatch call, and the waits in a test add up. The last two tests
// leave through the buttons and check that the standings and the robots' routines are cleared.
const std::string kResult(testing::kResultPath);

// One participant's final record in a compact form. The field order differs from PlayerData's,
// where the type comes after the step, so Standings maps the fields one by one instead of copying
// them across.
struct Entry {
  int type;
  const char* name;
  const char* icon;
  int level;
  int step;
  int first;
};

class VersusResultPlayTest : public ::testing::Test, protected testing::VersusPanelsFixture {
 protected:
  VersusResultPlayTest() {
    // Stored before the scene loads, so whatever reads the gold at start already sees 10.
    engine::Prefs::SetInt(AppUtil::GOLD, 10);
    harness.LoadScene(testing::kVersusResultScene);
    harness.Frame();
  }
  // The final standings, in rank order, as the HUD leaves them.
  static void Standings(const std::vector<Entry>& entries) {
    auto& players = GameCountCtr::Instance().players;
    // The standings are one shared instance, so records from before have to go first; otherwise
    // the new ones would take lower ranks.
    players.clear();
    for (const Entry& e : entries) {
      // The seat's takenOver flag is not part of Entry and keeps its default; a test that needs it
      // sets it on the record afterwards.
      auto record = std::make_shared<PlayerData>();
      *record = PlayerData{e.name, e.icon, e.level, e.step, e.type, e.first};
      players.push_back(record);
    }
  }
  // What the HUD does when a match ends.
  void EndMatch(bool won) {
    GameObject* panel = harness.Find(kResult);
    // The order matters: the panel is made active first, then told the outcome, then asked to
    // animate. The controller is reached through the hooks interface, as the match reaches it.
    panel->SetActive(true);
    VersusResultHooks* hooks = panel->GetComponent<VersusResultHooks>();
    hooks->ConfigStatus(won);
    hooks->ShowAnim(won);
  }
  const ResultCtr& result() const { return *harness.Find(kResult)->GetComponent<ResultCtr>(); }
  std::string TextOf(const std::string& path) const {
    return harness.Find(kResult + "/" + path)->GetComponent<engine::Text>()->text();
  }
  // The columns are name, pieces placed over both rounds, matches won and gold bonus. Ranks count
  // from 1, as in the names of the row objects.
  std::vector<std::string> Row(int rank) const {
    const std::string row = "item" + std::to_string(rank) + "/";
    return {TextOf(row + "tvName"), TextOf(row + "tvFragment"), TextOf(row + "tvFirst"), TextOf(row + "tvBonus")};
  }
  // Reads the object's own group, so a fade applied to a parent would not show in this number.
  float Alpha(const std::string& path) const {
    return harness.Find(kResult + "/" + path)->GetComponent<engine::CanvasGroup>()->alpha();
  }
  bool Usable(const std::string& button) const {
    return harness.Find(kResult + "/" + button)->GetComponent<engine::Button>()->interactable();
  }
  static int Gold() { return AppUtil::GetSaveGold(); }
};

TEST_F(VersusResultPlayTest, AVictoryShowsItselfFliesTheCoinAndPaysFiveGoldOnce) {
  Standings({{AppUtil::PLAYER, "Ada", "head3", 2, 8, 1},
             {AppUtil::ROBOT1, "Kookaburra", "head5", 2, 3, 17},
             {AppUtil::ROBOT2, "Genteel", "head9", 1, 6, 42}});
  EndMatch(true);
  harness.Frame();
  EXPECT_EQ(TextOf("ivStatus/tvResult"), "VICTORY");
  EXPECT_EQ(harness.Find(kResult + "/ivStatus")->GetComponent<engine::Image>()->sprite().texture(),
            result().sSuccess.texture());
  EXPECT_EQ(harness.audio().Count("win"), 1);
  // The second column joins both rounds, with 8 pieces for a finished one: round two with 8 gives
  // 8 + 8 = 16, round two with 3 gives 11, and round one with 6 stays 6. The bonus of 5 stands in
  // the first row.
  EXPECT_EQ(Row(1), (std::vector<std::string>{"Ada", "16", "1", "5"}));
  EXPECT_EQ(Row(2), (std::vector<std::string>{"Kookaburra", "11", "17", "0"}));
  EXPECT_EQ(Row(3), (std::vector<std::string>{"Genteel", "6", "42", "0"}));
  // The player's own row stands out; the robots' keep the layout's.
  const auto background = [&](int rank) {
    return harness.Find(kResult + "/item" + std::to_string(rank))->GetComponent<engine::Image>()->sprite().texture();
  };
  EXPECT_EQ(background(1), result().itemFirst->p_chooiced.texture());
  EXPECT_NE(background(2), background(1));
  EXPECT_EQ(background(2), background(3));

  // The coin's place is noted before the flight starts, because the test later expects it back at
  // exactly this point.
  const engine::Vec3 coinStart = harness.Find(kResult + "/gold")->position();
  const engine::Vec3 counter = harness.Find(testing::kResultGoldCounter)->position();
  harness.Step(2.45);  // mid-flight, 2.5 s after the call
  EXPECT_EQ(Gold(), 10) << "paid as the coin lands";
  EXPECT_FALSE(Usable("btnNext"));
  const engine::Vec3 flying = harness.Find(kResult + "/gold")->position();
  EXPECT_GT(flying.y, coinStart.y + 100) << "on its way up to the counter";
  // Being left of the halfway point between start and counter, together with the climb checked
  // above, shows that the path is a curve to the left.
  EXPECT_LT(flying.x, (coinStart.x + counter.x) / 2) << "swinging out to the left";
  EXPECT_EQ(Alpha("gold"), 1);
  // Brackets the landing: nothing is paid at about 2.45 s, and the 5 gold and their sound are
  // there by about 2.85 s.
  harness.Step(0.4);
  EXPECT_EQ(Gold(), 15);
  EXPECT_EQ(harness.audio().Count("gold"), 1);
  // At about 3.55 s the coin has been put back and the buttons respond, though they may still be
  // fading in; the next wait lets them and the rows settle.
  harness.Step(0.7);
  EXPECT_EQ(harness.Find(kResult + "/gold")->position(), coinStart) << "back in its place";
  EXPECT_TRUE(Usable("btnNext"));
  EXPECT_TRUE(Usable("btnBack"));
  harness.Step(1.2);
  for (int rank = 1; rank <= 3; ++rank)
    EXPECT_NEAR(harness.Find(kResult + "/item" + std::to_string(rank))->localPosition().x, 0, 0.01f);
  EXPECT_EQ(Alpha("btnNext"), 1);
  EXPECT_EQ(Alpha("gold"), 0);
  ASSERT_TRUE(Shot("versus-victory.png"));

  // Asked again, it still pays only once.
  harness.Find(kResult)->GetComponent<VersusResultHooks>()->ShowAnim(true);
  // Four seconds is longer than the 2.85 s within which the first payment arrived, so a second one
  // would have shown by now.
  harness.Step(4);
  EXPECT_EQ(Gold(), 15);
}

TEST_F(VersusResultPlayTest, WithReducedMotionTheCoinFadesInPlaceAndTheSameFiveArePaidOnTime) {
  // Set before EndMatch so that the animation starts with the setting already in force.
  engine::Prefs::SetInt(AppUtil::ReducedMotion, 1);
  Standings({{AppUtil::PLAYER, "Ada", "head3", 2, 8, 1},
             {AppUtil::ROBOT1, "Kookaburra", "head5", 2, 3, 17},
             {AppUtil::ROBOT2, "Genteel", "head9", 1, 6, 42}});
  EndMatch(true);
  harness.Frame();
  const engine::Vec3 coinStart = harness.Find(kResult + "/gold")->position();
  // The same waits as in the victory with the flight, so a change in timing between the two ways
  // of showing the coin would fail one of these tests.
  harness.Step(2.45);
  EXPECT_EQ(Gold(), 10);
  EXPECT_EQ(Alpha("gold"), 1) << "shown";
  EXPECT_EQ(harness.Find(kResult + "/gold")->position(), coinStart) << "where it stands";
  harness.Step(0.4);
  EXPECT_EQ(Gold(), 15);
  harness.Step(0.7);
  EXPECT_TRUE(Usable("btnNext"));
}

TEST_F(VersusResultPlayTest, ADefeatShowsItselfAndPaysNothing) {
  Standings({{AppUtil::ROBOT2, "Genteel", "head9", 2, 8, 42},
             {AppUtil::PLAYER, "Ada", "head3", 2, 5, 1},
             {AppUtil::ROBOT1, "Kookaburra", "head5", 1, 7, 17}});
  EndMatch(false);
  harness.Frame();
  EXPECT_EQ(TextOf("ivStatus/tvResult"), "DEFEAT");
  EXPECT_EQ(harness.Find(kResult + "/ivStatus")->GetComponent<engine::Image>()->sprite().texture(),
            result().sFail.texture());
  // Guards the check above: if both outcomes shared one texture, matching the defeat picture would
  // prove nothing.
  EXPECT_NE(result().sFail.texture(), result().sSuccess.texture());
  EXPECT_EQ(harness.audio().Count("fail"), 1);
  EXPECT_EQ(harness.audio().Count("win"), 0);
  // The bonus column follows the rank and not the player: the winning robot's row shows 5 although
  // the stored gold stays at 10. The player's 13 is 8 from round one plus 5.
  EXPECT_EQ(Row(1), (std::vector<std::string>{"Genteel", "16", "42", "5"}));
  EXPECT_EQ(Row(2), (std::vector<std::string>{"Ada", "13", "1", "0"}));
  // The waits of 2.0 s and then 0.15 s bracket the moment at 2.1 s when the buttons wake.
  harness.Step(2.0);
  EXPECT_FALSE(Usable("btnBack"));
  harness.Step(0.15);
  EXPECT_TRUE(Usable("btnBack")) << "the buttons come at 2.1 s on a defeat";
  // This reaches past 5 s, well beyond the time at which a victory would have paid.
  harness.Step(3);
  EXPECT_EQ(Gold(), 10);
  EXPECT_EQ(harness.audio().Count("gold"), 0);
  EXPECT_EQ(Alpha("gold"), 0) << "the coin never shows";
  ASSERT_TRUE(Shot("versus-defeat.png"));
}

TEST_F(VersusResultPlayTest, ASeatARobotTookOverWearsTheRobotBadgeInItsRowAlone) {
  Standings({{AppUtil::ROBOT2, "Genteel", "head9", 2, 8, 42},
             {AppUtil::ROBOT1, "Bob", "head5", 2, 5, 3},
             {AppUtil::PLAYER, "Ada", "head3", 1, 7, 1}});
  // Index 1 is rank 2. The flag is set before EndMatch so that the rows are filled with it in
  // place, and the record's type stays ROBOT1.
  GameCountCtr::Instance().players[1]->takenOver = true;
  EndMatch(false);
  harness.Step(3);
  for (int rank = 1; rank <= 3; ++rank) {
    const std::string row = kResult + "/item" + std::to_string(rank);
    // Rank 1 is a robot as well but goes without the badge, so the badge depends on the flag and
    // not on the type. Asking for activity in the hierarchy also requires the row itself to be
    // showing.
    EXPECT_EQ(harness.Find(row + "/ivRobot")->activeInHierarchy(), rank == 2) << rank;
    // Two comparisons set against each other: the portrait is plain white in the ordinary rows and
    // has some other colour in the taken-over one.
    EXPECT_EQ(harness.Find(row + "/ivHeader")->GetComponent<engine::PolygonImage>()->color() == engine::Color::White(),
              rank != 2)
        << rank;
  }
  EXPECT_EQ(Row(2)[0], "Bob") << "the seat keeps the person's name";
  ASSERT_TRUE(Shot("versus-taken-over.png"));
}

TEST_F(VersusResultPlayTest, NextMatchClearsTheStandingsAndSearchesAgain) {
  // The new search makes the player's record from the stored name and head, so both have to be
  // there before the button is tapped.
  engine::Prefs::SetString(AppUtil::UserName, "Ada");
  engine::Prefs::SetString(AppUtil::UserHead, "head3");
  Standings({{AppUtil::PLAYER, "Ada", "head3", 2, 8, 1},
             {AppUtil::ROBOT1, "Kookaburra", "head5", 2, 3, 17},
             {AppUtil::ROBOT2, "Genteel", "head9", 1, 6, 42}});
  // Sets the robots going, so that the later checks for stopped routines have something to prove.
  GameCountCtr::Instance().RobotStart();
  EndMatch(true);
  harness.Step(0.5);
  harness.Tap(kResult + "/btnNext");  // not yet shown: nothing happens
  EXPECT_TRUE(Shown(kResult));
  // Together with the first half second this is 4.5 s, past the 3.55 s by which a victory's
  // buttons respond.
  harness.Step(4);
  EXPECT_EQ(Gold(), 15);
  harness.Tap(kResult + "/btnNext");
  EXPECT_FALSE(Shown(kResult));
  ASSERT_TRUE(Shown(testing::kResultMatchPath));
  const GameCountCtr& standings = GameCountCtr::Instance();
  EXPECT_FALSE(standings.IsRoutineRunning(GameCountCtr::kRobot1Routine));
  EXPECT_FALSE(standings.IsRoutineRunning(GameCountCtr::kRobot2Routine));
  ASSERT_EQ(standings.players.size(), 1u) << "the old match is gone; the player waits for new robots";
  // The old record stood at round two with 8 pieces, so these values show a fresh one and not the
  // old one kept.
  EXPECT_EQ(standings.players[0]->step, 0);
  EXPECT_EQ(standings.players[0]->level, 1);
  ASSERT_TRUE(harness.StepUntil([] { return engine::Scenes::Active() == kRobotScene; }, 9));
  EXPECT_EQ(GameCountCtr::Instance().players.size(), 3u);
  // Leaving the panel and finding a new match neither pays again nor costs anything.
  EXPECT_EQ(Gold(), 15);
}

TEST_F(VersusResultPlayTest, HomeClearsTheStandingsAndGoesHome) {
  Standings({{AppUtil::ROBOT1, "Kookaburra", "head5", 2, 8, 17},
             {AppUtil::PLAYER, "Ada", "head3", 1, 4, 1},
             {AppUtil::ROBOT2, "Genteel", "head9", 1, 6, 42}});
  GameCountCtr::Instance().RobotStart();
  EndMatch(false);
  // Enough for a defeat, whose buttons wake at 2.1 s.
  harness.Step(2.5);
  // Counted just before the tap, so that earlier clicks do not matter and exactly one more is
  // expected.
  const int clicks = harness.audio().Count("click");
  harness.Tap(kResult + "/btnBack");
  harness.Frame();
  EXPECT_EQ(engine::Scenes::Active(), kHomeScene);
  EXPECT_EQ(harness.audio().Count("click"), clicks + 1);
  const GameCountCtr& standings = GameCountCtr::Instance();
  // Read after the home scene has become active: the standings outlive the scene, so the button
  // has to empty them and end both routines itself.
  EXPECT_TRUE(standings.players.empty());
  EXPECT_FALSE(standings.IsRoutineRunning(GameCountCtr::kRobot1Routine));
  EXPECT_FALSE(standings.IsRoutineRunning(GameCountCtr::kRobot2Routine));
  EXPECT_EQ(Gold(), 10);
}

}  // namespace
}  // namespace game
