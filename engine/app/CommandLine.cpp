/*
 * Turns the argument list into options, a request for help, or an error text for the first problem
 * met. ParseCommandLine walks the arguments once, left to right, hands values to the strict Parse
 * helpers and leaves through Fail as soon as one is refused. Rules that tie options together wait
 * until the walk is over, so the order of options does not matter to them. Usage writes the help
 * text on its own, so a new option has to be added in both places.
 */
#include "engine/app/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

namespace engine {
namespace {

// The whole text must be one number: "12" gives 12, while "12x", "+12", " 12" and a number too
// large for T fail. With an unsigned T, as for the seed, "-1" fails too.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Plain decimal only ("90", "2.5", "0.25"): no sign, blanks, exponent, hexadecimal or "inf",
// each of which strtod would take, and at most a week so that a run always ends.
bool ParseSeconds(const std::string& text, double& out) {
  size_t digitsBefore = 0;
  while (digitsBefore < text.size() && std::isdigit(static_cast<unsigned char>(text[digitsBefore]))) ++digitsBefore;
  // For "2.5", digitsBefore is 1 and end moves from 1 past the point to 3, the text's size, so it
  // passes.
  size_t end = digitsBefore;
  if (end < text.size() && text[end] == '.') {
    ++end;
    const size_t fractionStart = end;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    // Refuses "2."; ".5" is refused below, where digitsBefore is 0.
    if (end == fractionStart) return false;
  }
  if (digitsBefore == 0 || end != text.size()) return false;
  // strtod now reads exactly these digits (the program keeps the "C" locale's decimal point).
  out = std::strtod(text.c_str(), nullptr);
  // Digits beyond a double's range read as infinity and fail here too. out is already written by
  // then, so it counts only when this returns true.
  return out <= kMaxRunForSeconds;
}

// Splits at the first x: "800x600" gives 800 and 600, while "800x600x2" fails because "600x2" is
// not a whole number. w and h may be changed even on failure.
bool ParseWindow(std::string_view text, int& w, int& h) {
  const size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w >= 100 && h >= 100 &&
         w <= 16384 && h <= 16384;
}

bool ParseRenderer(std::string_view text, RendererKind& out) {
  if (text == "auto")
    out = RendererKind::Auto;
  else if (text == "opengl")
    out = RendererKind::OpenGl;
  else if (text == "software")
    out = RendererKind::Software;
  else
    return false;
  return true;
}

// Starts from a fresh result, so options read before the error are dropped.
ParsedCommandLine Fail(std::string message) {
  ParsedCommandLine result;
  result.outcome = ParsedCommandLine::Outcome::Error;
  result.error = std::move(message);
  return result;
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args, const std::vector<std::string>& gameFlags,
                                   const std::vector<std::string>& gameValueOptions) {
  ParsedCommandLine result;
  AppOptions& o = result.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i past the value, so the loop does not read it as an option. The next argument is
    // taken whatever it looks like, even with leading dashes.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    // Returns before later arguments and the combination checks below, but an earlier bad option
    // has already failed.
    if (a == "--help" || a == "-h") {
      result.outcome = ParsedCommandLine::Outcome::Help;
      return result;
    } else if (a == "--data-dir") {
      if (!value(v) || v.empty()) return Fail("--data-dir needs a folder");
      o.dataDir = v;
    } else if (a == "--seed") {
      uint64_t seed = 0;
      if (!value(v) || !ParseNumber(std::string_view(v), seed)) return Fail("--seed needs a whole number");
      o.seed = seed;
    } else if (a == "--window") {
      if (!value(v) || !ParseWindow(v, o.windowWidth, o.windowHeight))
        return Fail("--window needs WIDTHxHEIGHT, each from 100 to 16384 pixels");
      o.windowGiven = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--renderer") {
      if (!value(v) || !ParseRenderer(v, o.renderer)) return Fail("--renderer needs auto, opengl or software");
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--run-for") {
      double seconds = 0;
      if (!value(v) || !ParseSeconds(v, seconds))
        return Fail("--run-for needs a plain number of seconds from 0 to 604800 (a week)");
      o.runFor = seconds;
    } else if (a == "--screenshot") {
      if (!value(v) || v.empty()) return Fail("--screenshot needs a file name");
      o.screenshot = v;
    } else if (std::find(gameFlags.begin(), gameFlags.end(), a) != gameFlags.end()) {
      // Reached only when no built-in name matched, so a built-in option wins over a game's of the
      // same name.
      o.gameFlags.push_back(a);
    } else if (std::find(gameValueOptions.begin(), gameValueOptions.end(), a) != gameValueOptions.end()) {
      // An empty value passes here, unlike for --data-dir, and repeats are all kept.
      if (!value(v)) return Fail(a + " needs a value");
      o.gameValues.emplace_back(a, v);
    } else {
      return Fail("unknown option '" + a + "'");
    }
  }
  // runFor is an optional, so this tests whether it was given: "--run-for 0" counts.
  if (o.headless && !o.runFor) return Fail("--headless needs --run-for SECONDS");
  if (o.runFor && !o.headless) return Fail("--run-for goes with --headless");
  if (o.screenshot && !o.headless) return Fail("--screenshot goes with --headless");
  return result;
}

std::string Usage(std::string_view program, const std::vector<std::string>& gameFlags, std::string_view gameFlagLines) {
  std::string usage = "usage: " + std::string(program) +
                      " [--data-dir DIR] [--seed N] [--window WxH] [--fullscreen]\n"
                      "       [--renderer KIND] [--headless --run-for SECONDS [--screenshot FILE.png]]";
  for (const auto& f : gameFlags) usage += " [" + f + "]";
  usage +=
      " [--help]\n"
      "  --data-dir DIR     keep settings and other files in DIR instead of the per-user folder\n"
      "  --seed N           make the random draws of this run reproducible\n"
      "  --window WxH       window size in pixels (default: as the last run left it, else 450x800)\n"
      "  --fullscreen       start in full screen (default: as the last run left it)\n"
      "  --renderer KIND    auto, opengl or software (default auto: software where OpenGL\n"
      "                     would run on the processor, as under Xvfb)\n"
      "  --headless         run without display or sound, as fast as possible\n"
      "  --run-for SECONDS  with --headless: how much game time to run\n"
      "  --screenshot FILE  with --headless: write the last frame to FILE as PNG\n";
  // Added as it stands, so its last line must end in a newline or the --help line would join it.
  usage += gameFlagLines;
  usage += "  --help             print this text and exit\n";
  return usage;
}

}  // namespace engine
