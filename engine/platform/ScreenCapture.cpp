/*
 * Keeps a first-in, first-out queue of screenshot paths in an engine service, so the request and
 * the saving can happen at different points of a frame. A name is checked before it is joined to
 * the data folder, and each take removes one path.
 */
#include "engine/platform/ScreenCapture.h"

#include <deque>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace engine::ScreenCapture {
namespace {

struct ScreenCaptureState {
  explicit ScreenCaptureState(Engine&) {}
  std::deque<std::filesystem::path> pending;
};

}  // namespace

bool IsPlainFileName(std::string_view fileName) {
  if (fileName.empty() || fileName == "." || fileName == "..") return false;
  for (char c : fileName) {
    // Where char is signed, the bytes of a non-ASCII UTF-8 name are negative; compared without
    // this cast they would count as control characters.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7f) return false;
  }
  return true;
}

bool CaptureScreenshot(std::string_view fileName) {
  if (!IsPlainFileName(fileName)) {
    Log::Warning("screen capture: refusing \"" + Platform::Printable(fileName) +
                 "\": give a plain file name, saved in the data folder");
    return false;
  }
  Engine& engine = Engine::Get();
  engine.Service<ScreenCaptureState>().pending.push_back(engine.config().dataDir / std::string(fileName));
  return true;
}

std::optional<std::filesystem::path> TakePendingRequest() {
  auto& pending = Engine::Get().Service<ScreenCaptureState>().pending;
  if (pending.empty()) return std::nullopt;
  std::filesystem::path next = std::move(pending.front());
  pending.pop_front();
  return next;
}

}  // namespace engine::ScreenCapture
