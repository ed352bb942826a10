/*
 * Turns a window placement into one line of JSON and back, and decides whether a placement can
 * still be reached with the mouse. Parsing goes through ReadInt for each number and stops at the
 * first bad value, whose message is the one reported. The screen test works on plain rectangles,
 * so it needs no window.
 */
#include "engine/app/WindowPlacement.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// How much of the window's top strip must show: enough to see it and take hold of it.
constexpr float kTopStripHeight = 32;
constexpr float kGripWidth = 64;
constexpr float kGripHeight = 16;
// Desktop coordinates beyond this are nobody's screen (and keep the sums below far from overflow).
constexpr int kMaxCoordinate = 1 << 20;

bool ReadInt(const nlohmann::json& object, const char* key, int low, int high, int& out, std::string& problem) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_number_integer()) {
    problem = std::string("\"") + key + "\" is missing or not a whole number";
    return false;
  }
  // Read wide and narrowed only after the range check: 5000000000 is refused rather than cut down
  // to some int that looks valid.
  const auto value = it->get<long long>();
  if (value < low || value > high) {
    problem = std::string("\"") + key + "\" is out of range";
    return false;
  }
  out = static_cast<int>(value);
  return true;
}

}  // namespace

std::optional<WindowPlacement> ParseWindowPlacement(std::string_view json, std::string& problem) {
  // With exceptions turned off, malformed text comes back as a discarded value, tested next.
  const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    problem = "not a JSON object";
    return std::nullopt;
  }
  WindowPlacement p;
  if (!ReadInt(parsed, "x", -kMaxCoordinate, kMaxCoordinate, p.x, problem) ||
      !ReadInt(parsed, "y", -kMaxCoordinate, kMaxCoordinate, p.y, problem) ||
      !ReadInt(parsed, "width", kMinWindowSide, kMaxWindowSide, p.width, problem) ||
      !ReadInt(parsed, "height", kMinWindowSide, kMaxWindowSide, p.height, problem))
    return std::nullopt;
  const auto fullscreen = parsed.find("fullscreen");
  if (fullscreen == parsed.end() || !fullscreen->is_boolean()) {
    problem = "\"fullscreen\" is missing or not true or false";
    return std::nullopt;
  }
  p.fullscreen = fullscreen->get<bool>();
  return p;
}

// The JSON library sorts the keys, so equal placements give identical text; WindowMemory::Save
// relies on that to skip needless writes.
std::string FormatWindowPlacement(const WindowPlacement& p) {
  const nlohmann::json out = {
      {"x", p.x}, {"y", p.y}, {"width", p.width}, {"height", p.height}, {"fullscreen", p.fullscreen}};
  return out.dump() + "\n";
}

bool TopEdgeOnScreen(const WindowPlacement& p, std::span<const Rect> screens) {
  const float left = static_cast<float>(p.x), top = static_cast<float>(p.y);
  const float right = left + static_cast<float>(p.width), bottom = top + kTopStripHeight;
  // Parsed widths are at least 100, so this is 64 for them; only a narrower window lowers it.
  const float gripWidth = std::min(kGripWidth, static_cast<float>(p.width));
  return std::any_of(screens.begin(), screens.end(), [&](const Rect& s) {
    // On a 1920 wide screen at 0, a 450 wide window at x 1856 shows 64 pixels and passes; at 1870
    // it shows 50 and fails. Without overlap the difference is zero or negative, which fails too.
    const float w = std::min(right, s.x + s.width) - std::max(left, s.x);
    const float h = std::min(bottom, s.y + s.height) - std::max(top, s.y);
    return w >= gripWidth && h >= kGripHeight;
  });
}

}  // namespace engine
