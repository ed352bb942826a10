/*
 * Checks what a share does in each setting: the exact calls made through the Android bridge, the
 * log lines of a headless engine, and the clipboard, capture request and toast on the desktop. The
 * two Android tests need no engine, since a recording bridge turns the calls into text that can be
 * compared. The fixture tests must call StartEngine before they use Share, and they move time by
 * hand with Frames. The last test runs in the full harness instead, because it needs a tap on the
 * canvas.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempDir.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/services/AndroidShareIntent.h"
#include "game/services/Share.h"
#include "game/services/ShareToast.h"
#include "game/services/testing/RecordingAndroidBridge.h"

namespace game {
namespace {

// The bridge numbers the objects it hands out in order, so the intent is #1, the activity #2 and
// the chooser #3. Constants such as ACTION_SEND are looked up before their use and take no number.
TEST(AndroidShareIntentTest, ATextGoesOutAsPlainTextThroughAChooserTitledShare) {
  testing::RecordingAndroidBridge bridge;
  AndroidShareIntent(bridge).ShareText("I solved level 12 of Quilvane!");
  const std::vector<std::string> expected = {
      "new android.content.Intent -> #1",
      "static android.content.Intent.ACTION_SEND",
      "#1.setAction(\"android.intent.action.SEND\")",
      "static android.content.Intent.EXTRA_TEXT",
      "#1.putExtra(\"android.intent.extra.TEXT\", \"I solved level 12 of Quilvane!\")",
      "#1.setType(\"text/plain\")",
      "static org.quilvane.engine.QuilvaneActivity.currentActivity -> #2",
      "android.content.Intent.createChooser(#1, \"Share\") -> #3",
      "#2.startActivity(#3)",
  };
  // The whole list is compared, so an extra call or a changed order fails just as a missing call
  // does.
  EXPECT_EQ(bridge.calls, expected);
}

// The parsed Uri takes #2 here, which moves the activity to #3 and the chooser to #4.
TEST(AndroidShareIntentTest, APictureGoesOutAsAnImageStreamWithItsTextThroughItsOwnChooser) {
  testing::RecordingAndroidBridge bridge;
  AndroidShareIntent(bridge).SharePicture("/data/quilvane/score.png", "New best!");
  const std::vector<std::string> expected = {
      "new android.content.Intent -> #1",
      "static android.content.Intent.ACTION_SEND",
      "#1.setAction(\"android.intent.action.SEND\")",
      "android.net.Uri.parse(\"/data/quilvane/score.png\") -> #2",
      "static android.content.Intent.EXTRA_STREAM",
      "#1.putExtra(\"android.intent.extra.STREAM\", #2)",
      "static android.content.Intent.EXTRA_TEXT",
      "#1.putExtra(\"android.intent.extra.TEXT\", \"New best!\")",
      "#1.setType(\"image/*\")",
      "static org.quilvane.engine.QuilvaneActivity.currentActivity -> #3",
      "android.content.Intent.createChooser(#1, \"Share your new score\") -> #4",
      "#3.startActivity(#4)",
  };
  EXPECT_EQ(bridge.calls, expected);
}

// A bare engine on a virtual clock, run by hand; headless or not decides "inside the editor".
class ShareTest : public ::testing::Test {
 protected:
  void StartEngine(bool headless) {
    engine::EngineConfig config;
    config.dataDir = dir.path();
    config.headless = headless;
    engine = std::make_unique<engine::Engine>(config, clock);
  }
  // Each pass moves the clock before the frame begins, runs starts before updates, and empties the
  // destroy queue last, so an object that asks for its end in an update is gone when that pass is
  // over.
  void Frames(double seconds) {
    for (double t = 0; t < seconds; t += 0.05) {
      clock.Advance(0.05);
      engine->time().BeginFrame();
      engine->world().RunPendingStarts();
      engine->world().RunUpdates();
      engine->world().ProcessDestroyQueue();
    }
  }
  // Looks the toast up afresh on each call, so no test holds a pointer to a toast that has since
  // been destroyed; null means there is none.
  ShareToast* Toast() const { return engine->world().FindObjectOfType<ShareToast>(); }

  engine::testing::TempDir dir;
  engine::VirtualClock clock;
  // Declared last, so it is destroyed first, while the clock and the folder it was started with
  // still exist.
  std::unique_ptr<engine::Engine> engine;
};

TEST_F(ShareTest, InsideTheEditorBothSharesOnlyWriteTheirLogLine) {
  StartEngine(true);
  engine::Log::Capture log;
  Share::Instance().ShareText("hello");
  Share::Instance().SharePicture("score.png", "hello");
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"share text", "share picture"}));
  EXPECT_EQ(engine::Clipboard::GetText(), "");
  EXPECT_FALSE(engine::ScreenCapture::TakePendingRequest());
  EXPECT_EQ(Toast(), nullptr);
}

TEST_F(ShareTest, OnTheDesktopATextGoesToTheClipboardWithAShortToast) {
  StartEngine(false);
  Share::Instance().ShareText("Come and solve Quilvane with me");
  EXPECT_EQ(engine::Clipboard::GetText(), "Come and solve Quilvane with me");
  ASSERT_NE(Toast(), nullptr);
  EXPECT_EQ(Toast()->message(), "Copied to clipboard");
  Frames(1);
  EXPECT_NE(Toast(), nullptr);
  // One second has already passed, so a further full lifetime of fade in, hold and fade out surely
  // runs past the toast's end.
  Frames(ShareToast::kFadeInSeconds + ShareToast::kHoldSeconds + ShareToast::kFadeOutSeconds);
  EXPECT_EQ(Toast(), nullptr) << "it goes by itself";
}

TEST_F(ShareTest, APictureNameThatIsNotAPlainFileNameSharesNothing) {
  StartEngine(false);
  // The names cover a step up to the parent, a subfolder, no name at all and the parent folder
  // itself.
  for (const char* name : {"../outside.png", "shots/score.png", "", ".."}) {
    SCOPED_TRACE(name);
    Share::Instance().SharePicture(name, "text");
    EXPECT_FALSE(engine::ScreenCapture::TakePendingRequest());
    EXPECT_EQ(engine::Clipboard::GetText(), "");
    EXPECT_EQ(Toast(), nullptr);
  }
  // A good name after the four refusals shows that they block no later share, and that the
  // picture's path is the data folder plus the name.
  Share::Instance().SharePicture("score.png", "New best!");
  EXPECT_EQ(engine::ScreenCapture::TakePendingRequest(), dir.path() / "score.png");
  EXPECT_EQ(engine::Clipboard::GetText(), "New best!");
  EXPECT_NE(Toast(), nullptr);
}

TEST(ShareToastTest, APressOnTheToastReachesTheSceneUnderIt) {
  engine::testing::Harness harness;
  engine::GameObject* button = engine::GameObject::Create("under");
  button->SetSize({750, 400});
  button->SetLocalPosition({0, -500, 0});
  button->AddComponent<engine::Image>();
  int clicks = 0;
  button->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
  ShareToast::Show("Copied to clipboard");
  harness.Frame();
  const engine::GameObject* pill = harness.Find("ShareToast/Pill");
  ASSERT_NE(pill, nullptr);
  harness.Tap(engine::testing::Harness::CanvasPoint(pill));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace game
