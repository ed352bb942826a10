/*
 * Tests the queue of screenshot requests: CaptureScreenshot checks a file name and queues a path
 * in the data folder, and TakePendingRequest hands the paths out one by one. A table of names
 * checks what is accepted, and a second test checks the order and that a request is not handed out
 * twice. The queue is reached through static calls, so the tests run inside the fixture's engine.
 */
#include <ostream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/ScreenCapture.h"
#include "tests/engine/platform/PlatformFixture.h"

namespace engine {
namespace {

struct NameCase {
  const char* name;
  std::string fileName;
  bool accepted;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class ScreenCaptureNameTest : public testing::PlatformFixture, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ScreenCaptureNameTest, OnlyPlainFileNamesAreQueuedInsideTheDataFolder) {
  const NameCase& c = GetParam();
  Log::Capture log;
  EXPECT_EQ(ScreenCapture::CaptureScreenshot(c.fileName), c.accepted);
  // Taken for refused names too, to prove that a refusal queues nothing.
  auto request = ScreenCapture::TakePendingRequest();
  if (c.accepted) {
    EXPECT_TRUE(log.lines().empty());
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(*request, dir.path() / c.fileName);
    // The name must add no folder level: a path such as shots/one.png under the data folder would
    // have another parent.
    EXPECT_EQ(request->parent_path(), dir.path());
  } else {
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_FALSE(request.has_value());
  }
}

// Dots within a name are harmless, as in shot..final.png, while "." and ".." as whole names mean
// folders. The backslash is refused although it is an ordinary character in a Linux file name.
INSTANTIATE_TEST_SUITE_P(Names, ScreenCaptureNameTest,
                         ::testing::Values(NameCase{"plain", "shot.png", true},
                                           NameCase{"with_space", "level 7 done.png", true},
                                           NameCase{"dots_inside", "shot..final.png", true},
                                           NameCase{"parent", "../escape.png", false}, NameCase{"dot_dot", "..", false},
                                           NameCase{"dot", ".", false}, NameCase{"sub_folder", "shots/one.png", false},
                                           NameCase{"absolute", "/tmp/one.png", false},
                                           NameCase{"backslash", "..\\one.png", false},
                                           NameCase{"newline", "one\n.png", false}, NameCase{"empty", "", false}),
                         [](const ::testing::TestParamInfo<NameCase>& p) { return std::string(p.param.name); });

using ScreenCaptureTest = testing::PlatformFixture;

TEST_F(ScreenCaptureTest, RequestsAreTakenOnceInTheOrderMade) {
  EXPECT_FALSE(ScreenCapture::TakePendingRequest().has_value());
  EXPECT_TRUE(ScreenCapture::CaptureScreenshot("a.png"));
  // Refused between two good requests, so c.png must follow a.png directly.
  EXPECT_FALSE(ScreenCapture::CaptureScreenshot("../b.png"));
  EXPECT_TRUE(ScreenCapture::CaptureScreenshot("c.png"));
  EXPECT_EQ(ScreenCapture::TakePendingRequest(), dir.path() / "a.png");
  EXPECT_EQ(ScreenCapture::TakePendingRequest(), dir.path() / "c.png");
  // An empty queue gives no value, as it did before the first request.
  EXPECT_FALSE(ScreenCapture::TakePendingRequest().has_value());
}

}  // namespace
}  // namespace engine
