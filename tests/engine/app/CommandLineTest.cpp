/*
 * Feeds argument lists to ParseCommandLine and checks the outcome, the options read and the error
 * text. A list ends in Run, Help or Error, and the options are compared only where Run is
 * expected. Flags belonging to a game pass only if the caller registers them, and the usage text
 * has to mention those as well.
 */
#include <gtest/gtest.h>

#include "engine/app/CommandLine.h"

namespace engine {
namespace {

using Outcome = ParsedCommandLine::Outcome;

TEST(CommandLineTest, GoodOptionsAreRead) {
  const auto parsed = ParseCommandLine({"--data-dir", "/tmp/q", "--seed", "42", "--window", "600x900", "--fullscreen"});
  ASSERT_EQ(parsed.outcome, Outcome::Run) << parsed.error;
  EXPECT_EQ(parsed.options.dataDir, std::filesystem::path("/tmp/q"));
  EXPECT_EQ(parsed.options.seed, 42u);
  EXPECT_EQ(parsed.options.windowWidth, 600);
  EXPECT_EQ(parsed.options.windowHeight, 900);
  EXPECT_TRUE(parsed.options.windowGiven) << "so it wins over the window the last run left";
  EXPECT_TRUE(parsed.options.fullscreen);
  EXPECT_FALSE(parsed.options.headless);
  // The window size has a separate given mark, so a default size is not mistaken for one the user
  // asked for.
  EXPECT_FALSE(ParseCommandLine({"--fullscreen"}).options.windowGiven);

  const auto headless = ParseCommandLine({"--headless", "--run-for", "2.5", "--screenshot", "out.png"});
  ASSERT_EQ(headless.outcome, Outcome::Run) << headless.error;
  EXPECT_TRUE(headless.options.headless);
  EXPECT_EQ(headless.options.runFor, 2.5);
  EXPECT_EQ(headless.options.screenshot, std::filesystem::path("out.png"));

  EXPECT_EQ(ParseCommandLine({}).outcome, Outcome::Run);
  EXPECT_EQ(ParseCommandLine({}).options.renderer, RendererKind::Auto);
  const std::pair<const char*, RendererKind> renderers[] = {
      {"auto", RendererKind::Auto}, {"opengl", RendererKind::OpenGl}, {"software", RendererKind::Software}};
  for (const auto& [name, kind] : renderers) EXPECT_EQ(ParseCommandLine({"--renderer", name}).options.renderer, kind);
  // Help decides the outcome even when valid options come before it.
  EXPECT_EQ(ParseCommandLine({"--seed", "1", "--help"}).outcome, Outcome::Help);
}

TEST(CommandLineTest, GameFlagsAreAcceptedOnlyWhenRegistered) {
  // The same flag is an error or accepted depending only on the second argument, the list of
  // registered game flags.
  EXPECT_EQ(ParseCommandLine({"--autoplay"}).outcome, Outcome::Error);
  const auto parsed = ParseCommandLine({"--autoplay"}, {"--autoplay"});
  ASSERT_EQ(parsed.outcome, Outcome::Run);
  EXPECT_EQ(parsed.options.gameFlags, std::vector<std::string>{"--autoplay"});
}

TEST(CommandLineTest, BadOptionsAreErrors) {
  // Besides missing and malformed values, the list holds options that are valid only in company:
  // --headless needs --run-for, --run-for needs --headless, and --screenshot alone is refused.
  // Renderer names are case-sensitive, so OpenGL fails where opengl passes.
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},
      {"--seed"},
      {"--seed", "-3"},
      {"--seed", "12abc"},
      {"--window", "800"},
      {"--window", "0x0"},
      {"--window", "99999x800"},
      {"--window", "axb"},
      {"--data-dir"},
      {"--data-dir", ""},
      {"--headless"},
      {"--run-for", "3"},
      {"--headless", "--run-for", "-1"},
      {"--headless", "--run-for", "soon"},
      {"--headless", "--run-for", "nan"},
      {"--screenshot", "a.png"},
      {"--renderer"},
      {"--renderer", "OpenGL"},
      {"--renderer", "vulkan"},
  };
  for (const auto& args : bad) {
    const auto parsed = ParseCommandLine(args);
    EXPECT_EQ(parsed.outcome, Outcome::Error) << args.front();
    EXPECT_FALSE(parsed.error.empty());
  }
}

TEST(CommandLineTest, RunForTakesPlainDecimalSecondsUpToAWeek) {
  // 604800 is 7 x 24 x 3600, the longest run allowed and itself included. The fractions 2.5 and
  // 0.25 are exact in binary, so comparing with == is sound.
  const std::pair<const char*, double> good[] = {{"0", 0}, {"7", 7}, {"2.5", 2.5}, {"0.25", 0.25}, {"604800", 604800}};
  for (const auto& [text, seconds] : good) {
    const auto parsed = ParseCommandLine({"--headless", "--run-for", text});
    ASSERT_EQ(parsed.outcome, Outcome::Run) << text;
    EXPECT_EQ(parsed.options.runFor, seconds) << text;
  }
  // Number parsers commonly accept several of these: hexadecimal, exponents, a leading space or
  // plus sign, inf. Here a point needs digits on both sides, and 604800.5 is just over the limit.
  // The last entry is a digit outside ASCII.
  for (const char* text :
       {"0x10", " 5", "5 ", "+5", "1e3", "1e308", "inf", "604800.5", "99999999", ".5", "5.", "", "1,5", "٣"}) {
    const auto parsed = ParseCommandLine({"--headless", "--run-for", text});
    EXPECT_EQ(parsed.outcome, Outcome::Error) << '"' << text << '"';
  }
}

TEST(CommandLineTest, UsageNamesEveryOption) {
  const std::string usage = Usage("quilvane", {"--autoplay"});
  for (const char* option : {"--data-dir", "--seed", "--window", "--fullscreen", "--headless", "--run-for",
                             "--screenshot", "--renderer", "--help", "--autoplay"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace engine
