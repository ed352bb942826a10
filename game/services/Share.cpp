#include "game/services/Share.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScreenCapture.h"

#if defined(__ANDROID__)
#include "engine/core/Engine.h"
#include "game/services/AndroidBridge.h"
#include "game/services/AndroidShareIntent.h"
#else
#include "engine/platform/Clipboard.h"
#include "game/services/ShareToast.h"
#endif
#if defined(__EMSCRIPTEN__)
#include "engine/core/Engine.h"
#include "engine/platform/BrowserPage.h"
#endif

namespace game {

void Share::ShareText(std::string_view text) {
  engine::Log::Info("share text");
  if (engine::Platform::InsideEditor()) return;
#if defined(__ANDROID__)
  AndroidShareIntent(AndroidBridge::Jni()).ShareText(text);
#else
#if defined(__EMSCRIPTEN__)
  if (engine::BrowserPage::Share(std::string(text), "")) return;  // the browser's share sheet
#endif
  engine::Clipboard::SetText(text);
  ShareToast::Show("Copied to clipboard");
#endif
}

void Share::SharePicture(std::string_view picName, std::string_view text) {
  engine::Log::Info("share picture");
  if (engine::Platform::InsideEditor()) return;
  // The name becomes part of a path, so nothing but a plain file name may pass.
  if (!engine::ScreenCapture::CaptureScreenshot(picName)) return;
#if defined(__ANDROID__)
  const std::string path = engine::Engine::Get().config().dataDir.string() + "/" + std::string(picName);
  AndroidShareIntent(AndroidBridge::Jni()).SharePicture(path, text);
#else
#if defined(__EMSCRIPTEN__)
  // The page shares the screenshot once this frame has written it.
  const std::string picture = (engine::Engine::Get().config().dataDir / picName).string();
  if (engine::BrowserPage::Share(std::string(text), picture)) return;
#endif
  engine::Clipboard::SetText(text);
  ShareToast::Show("Screenshot saved, text copied");
#endif
}

}  // namespace game
