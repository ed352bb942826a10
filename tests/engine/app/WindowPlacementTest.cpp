// The window's remembered place: window.json read back strictly, written so that it reads back,
// a place on no screen refused, and the memory that keeps the windowed place across full screen.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/WindowMemory.h"
#include "engine/app/WindowPlacement.h"
#include "engine/testing/TempDir.h"

namespace engine {
namespace {

// The second placement has negative coordinates, as on a screen left of and above the main one, so
// the signs must survive the round trip as well as the full screen flag.
TEST(WindowPlacementTest, WhatIsWrittenReadsBackTheSame) {
  for (const WindowPlacement p :
       {WindowPlacement{120, 40, 450, 800, false}, WindowPlacement{-1800, -20, 1000, 600, true}}) {
    std::string problem;
    const auto back = ParseWindowPlacement(FormatWindowPlacement(p), problem);
    ASSERT_TRUE(back) << problem;
    EXPECT_EQ(*back, p);
  }
}

// The reason is searched for as a part of the message, so the wording may change as long as it
// still names the field at fault.
TEST(WindowPlacementTest, ADamagedFileIsRefusedWholeWithAReason) {
  struct Case {
    const char* json;
    const char* reason;
  };
  // Each object below breaks one field only. A number in quotes, a fraction and a value too big
  // for a 32-bit int are refused rather than converted, 99 and 16385 fall outside the allowed
  // sizes, and 1 does not pass for true.
  const Case cases[] = {
      {"", "not a JSON object"},
      {"{\"x\":10,\"y\":", "not a JSON object"},
      {"[1,2,3,4]", "not a JSON object"},
      {R"({"y":0,"width":450,"height":800,"fullscreen":false})", "\"x\""},
      {R"({"x":"10","y":0,"width":450,"height":800,"fullscreen":false})", "\"x\""},
      {R"({"x":1.5,"y":0,"width":450,"height":800,"fullscreen":false})", "\"x\""},
      {R"({"x":0,"y":99999999999,"width":450,"height":800,"fullscreen":false})", "\"y\""},
      {R"({"x":0,"y":0,"width":99,"height":800,"fullscreen":false})", "\"width\""},
      {R"({"x":0,"y":0,"width":450,"height":16385,"fullscreen":false})", "\"height\""},
      {R"({"x":0,"y":0,"width":450,"height":800})", "\"fullscreen\""},
      {R"({"x":0,"y":0,"width":450,"height":800,"fullscreen":1})", "\"fullscreen\""},
  };
  for (const Case& c : cases) {
    std::string problem;
    EXPECT_FALSE(ParseWindowPlacement(c.json, problem)) << c.json;
    EXPECT_NE(problem.find(c.reason), std::string::npos) << c.json << ": " << problem;
  }
}

TEST(WindowPlacementTest, APlaceIsKeptOnlyWhereAScreenShowsEnoughOfItsTopEdgeToTakeHoldOf) {
  // Two screens side by side: the first covers x from 0 to 1920, the second from 1920 to 3200. The
  // second ends at y = 1024, 56 pixels higher than the first.
  const std::vector<Rect> screens = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  struct Case {
    const char* name;
    WindowPlacement placement;
    bool shown;
  };
  // What counts is the top edge, not the area in view. At y = -400 a window 800 high reaches down
  // to 400, yet its top cannot be grasped. At x = -410 a width of 450 ends at 40, too little to
  // hold. At x = 2400, y = 1050 lies above the first screen's bottom but under the second's, and
  // only the second is there.
  const Case cases[] = {
      {"in the middle of the first screen", {700, 100, 450, 800, false}, true},
      {"on the second screen", {2400, 300, 450, 800, false}, true},
      {"across both screens", {1700, 50, 450, 800, false}, true},
      {"its body below the first screen's bottom, its top still on it", {100, 1040, 450, 800, false}, true},
      {"left of every screen", {-800, 100, 450, 800, false}, false},
      {"only its last 40 pixels on the first screen's left edge", {-410, 100, 450, 800, false}, false},
      {"above every screen, its body hanging into view", {300, -400, 450, 800, false}, false},
      {"below every screen", {300, 1100, 450, 800, false}, false},
      {"right of the screens", {3300, 100, 450, 800, false}, false},
      {"beneath the second, shorter screen", {2400, 1050, 450, 800, false}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(TopEdgeOnScreen(c.placement, screens), c.shown) << c.name;
  EXPECT_FALSE(TopEdgeOnScreen({700, 100, 450, 800, false}, {})) << "no screen at all";
}

// A real (offscreen) window, as SDL sees it.
class WindowMemoryTest : public ::testing::Test {
 protected:
  WindowMemoryTest() {
    // SDL counts these calls, so each needs its SDL_QuitSubSystem in the destructor. Creating the
    // window can fail, which is why the tests check it for null before using it.
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    window = SDL_CreateWindow("probe", 40, 30, 500, 700, SDL_WINDOW_RESIZABLE);
  }
  ~WindowMemoryTest() override {
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  std::filesystem::path file() const { return dir.path() / "window.json"; }
  // The stream is a temporary, closed at the end of the statement, so the text is in the file
  // before the next line reads it.
  void Write(const std::string& text) { std::ofstream(file()) << text; }
  std::string Read() const {
    std::ifstream in(file());
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }

  testing::TempDir dir;
  // Owned by the fixture and destroyed before the video subsystem is shut down.
  SDL_Window* window = nullptr;
};

TEST_F(WindowMemoryTest, AHiddenWindowIsNotWorthKeeping) {
  ASSERT_NE(window, nullptr) << SDL_GetError();
  SDL_HideWindow(window);
  WindowMemory(file()).Save(window);
  EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(WindowMemoryTest, WithoutAFileNothingIsRecalledAndTheFirstSaveWritesTheWindowAsItIs) {
  ASSERT_NE(window, nullptr) << SDL_GetError();
  WindowMemory memory(file());
  EXPECT_FALSE(memory.Recall());
  memory.Save(window);
  std::string problem;
  const auto saved = ParseWindowPlacement(Read(), problem);
  ASSERT_TRUE(saved) << problem;
  // Compared with what SDL reports rather than with the 500 by 700 asked for, since the window
  // system may grant another size.
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  EXPECT_EQ(saved->width, w);
  EXPECT_EQ(saved->height, h);
  EXPECT_FALSE(saved->fullscreen);
}

TEST_F(WindowMemoryTest, ADamagedFileIsIgnoredAndLeftAsItIsUntilAWindowIsSaved) {
  ASSERT_NE(window, nullptr) << SDL_GetError();
  Write("{\"x\": 10, \"y\": oops");
  WindowMemory memory(file());
  EXPECT_FALSE(memory.Recall());
  EXPECT_EQ(Read(), "{\"x\": 10, \"y\": oops") << "reading never writes";
  // Saving replaces the damaged text with a whole placement, which then parses.
  memory.Save(window);
  std::string problem;
  EXPECT_TRUE(ParseWindowPlacement(Read(), problem)) << problem;
}

TEST_F(WindowMemoryTest, WhatTheLastRunSavedIsRecalledAndNotWrittenAgainWhileTheWindowStaysTheSame) {
  ASSERT_NE(window, nullptr) << SDL_GetError();
  // A temporary memory plays the last run. It is gone after this line, so the next one can learn
  // of the window only through the file.
  WindowMemory(file()).Save(window);
  const std::string saved = Read();
  ASSERT_FALSE(saved.empty());

  WindowMemory nextRun(file());
  const auto recalled = nextRun.Recall();
  ASSERT_TRUE(recalled);
  std::string problem;
  EXPECT_EQ(recalled->placement, *ParseWindowPlacement(saved, problem));
  // Sets the file's time to a fixed value, the clock's zero point. A write would move it to the
  // present, so finding it unchanged shows that Save left the file alone, which comparing contents
  // could not.
  std::filesystem::last_write_time(file(), std::filesystem::file_time_type{});
  nextRun.Save(window);
  EXPECT_EQ(std::filesystem::last_write_time(file()), std::filesystem::file_time_type{}) << "nothing changed";

  // The same memory must notice the new size and write again, so skipping a save depends on the
  // placement and not on having saved before.
  SDL_SetWindowSize(window, 620, 820);
  nextRun.Save(window);
  const auto resized = ParseWindowPlacement(Read(), problem);
  ASSERT_TRUE(resized) << problem;
  EXPECT_EQ(resized->width, 620);
  EXPECT_EQ(resized->height, 820);
}

TEST(WindowMemoryWithoutFileTest, AnEmptyPathRemembersNothingAndWritesNothing) {
  WindowMemory memory({});
  EXPECT_FALSE(memory.Recall());
  // With no file to write, Save has to return without needing a window, so null is passed on
  // purpose.
  memory.Save(nullptr);
}

}  // namespace
}  // namespace engine
