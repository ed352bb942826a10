// The game's own switches on the command line: accepted, listed in the usage, exclusive of each
// other, and each starting its own autoplayer that outlives scene loads.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/app/CommandLine.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "game/scenes/GameFlags.h"
#include "game/solo/AutoPlayer.h"
#include "game/versus/VersusAutoPlayer.h"

namespace game {
namespace {

using Outcome = engine::ParsedCommandLine::Outcome;

TEST(GameFlagsTest, EachAutoplaySwitchIsAcceptedAndListedInTheUsage) {
  for (const std::string_view flag : {kAutoplayFlag, kAutoplayVersusFlag}) {
    // "--run-for" takes a value and stands before the switch, so the game's own switch has to be
    // recognised after the engine's options and their values have been taken off.
    const auto parsed = engine::ParseCommandLine({"--headless", "--run-for", "5", std::string(flag)}, GameFlags());
    ASSERT_EQ(parsed.outcome, Outcome::Run) << flag << ": " << parsed.error;
    // Comparing the whole vector also shows that neither "--headless" nor the "5" ends up among
    // the game's flags.
    EXPECT_EQ(parsed.options.gameFlags, std::vector<std::string>{std::string(flag)});
    // The brackets are part of the searched text, so a longer switch that merely begins with the
    // same letters cannot satisfy the search.
    EXPECT_NE(engine::Usage("quilvane", GameFlags()).find("[" + std::string(flag) + "]"), std::string::npos) << flag;
  }
  // One letter short of a real switch is an error: beginnings are not completed.
  EXPECT_EQ(engine::ParseCommandLine({"--autoplay-versu"}, GameFlags()).outcome, Outcome::Error);
}

TEST(GameFlagsTest, TheServerAndRoomOptionsAreCheckedWithAClearMessage) {
  const struct {
    std::vector<std::string> args;
    const char* error;  // empty: accepted
  } cases[] = {
      {{"--versus-server", "ws://127.0.0.1:7310"}, ""},
      {{"--versus-server", "wss://play.example.org/race"}, ""},
      {{"--versus-server", "http://127.0.0.1:7310"}, "--versus-server needs a ws:// or wss:// address"},
      {{"--versus-server", "ws://"}, "--versus-server needs a ws:// or wss:// address"},
      {{"--autoplay-versus", "--room", "abcde"}, ""},
      {{"--room", "ABCDE"}, "--room goes with --autoplay-versus"},
      {{"--autoplay-versus", "--room", "ABCDI"}, "--room needs a room code of 5 letters"},
      {{"--autoplay-versus", "--room", "ABCD"}, "--room needs a room code of 5 letters"},
  };
  for (const auto& c : cases) {
    const auto parsed = engine::ParseCommandLine(c.args, GameFlags(), GameValueOptions());
    ASSERT_EQ(parsed.outcome, Outcome::Run) << c.args.back() << ": " << parsed.error;
    const std::string error = CheckGameValues(parsed.options.gameFlags, parsed.options.gameValues);
    // Every string starts with the empty string, so starts_with alone would pass an accepted case
    // that did report an error. The second half demands an empty message exactly where the table
    // has one.
    EXPECT_TRUE(error.starts_with(c.error) && (error.empty() == (*c.error == 0))) << c.args.back() << ": " << error;
  }
  // A missing value is found by the parser itself, so the message is in its own error field and
  // CheckGameValues is not needed.
  EXPECT_EQ(engine::ParseCommandLine({"--versus-server"}, GameFlags(), GameValueOptions()).error,
            "--versus-server needs a value");
}

// The man page is made from this text: an option of the synopsis without a line of its own
// would be missing from the man page's list of options.
TEST(GameFlagsTest, EveryOptionOfTheSynopsisHasALineOfItsOwnInTheUsageText) {
  const std::string usage = UsageText();
  // The position is that of the line break, not of the dash, so the search below, which begins
  // with a line break too, can still find the first option's line.
  const size_t firstOptionLine = usage.find("\n  -");
  ASSERT_NE(firstOptionLine, std::string::npos) << usage;
  const std::string synopsis = usage.substr(0, firstOptionLine);
  const std::regex option("--[a-z-]+");
  int options = 0;
  for (auto it = std::sregex_iterator(synopsis.begin(), synopsis.end(), option); it != std::sregex_iterator(); ++it) {
    ++options;
    // The trailing space ends the name: a line for a longer option with the same beginning does
    // not count.
    EXPECT_NE(usage.find("\n  " + it->str() + " ", firstOptionLine), std::string::npos)
        << it->str() << " has no line in\n"
        << usage;
  }
  // Without a lower bound, a pattern or a split that matched nothing would leave the loop empty
  // and the test green.
  EXPECT_GE(options, 10) << synopsis;
}

TEST(GameFlagsTest, OnlyBothAutoplaySwitchesTogetherConflict) {
  EXPECT_FALSE(FlagsConflict({}));
  EXPECT_FALSE(FlagsConflict({std::string(kAutoplayFlag)}));
  EXPECT_FALSE(FlagsConflict({std::string(kAutoplayVersusFlag)}));
  EXPECT_TRUE(FlagsConflict({std::string(kAutoplayVersusFlag), std::string(kAutoplayFlag)}));
}

class StartAutoPlayerTest : public engine::testing::EngineFixture {};

TEST_F(StartAutoPlayerTest, EachSwitchStartsItsOwnAutoplayerAndNoneStartsNothing) {
  // The empty list has to come first, while no autoplayer has been started that Find could return.
  StartAutoPlayer({});
  EXPECT_EQ(engine::GameObject::Find("AutoPlayer"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("VersusAutoPlayer"), nullptr);
  StartAutoPlayer({std::string(kAutoplayFlag)});
  const engine::GameObject* solo = engine::GameObject::Find("AutoPlayer");
  ASSERT_NE(solo, nullptr);
  EXPECT_NE(solo->GetComponent<AutoPlayer>(), nullptr);
  EXPECT_EQ(solo->GetComponent<VersusAutoPlayer>(), nullptr);
  // The solo autoplayer is not removed before this call, so the two are told apart by object name
  // and by component.
  StartAutoPlayer({std::string(kAutoplayVersusFlag)});
  const engine::GameObject* versus = engine::GameObject::Find("VersusAutoPlayer");
  ASSERT_NE(versus, nullptr);
  EXPECT_NE(versus->GetComponent<VersusAutoPlayer>(), nullptr);
  EXPECT_EQ(versus->GetComponent<AutoPlayer>(), nullptr);
}

}  // namespace
}  // namespace game
