// The home screen played through pointer input: the play buttons, the level lock of play-solo,
// buying and playing a picture pack, the gold shop when gold is short, the daily reward opened by
// itself once per run, the top bar's buttons and the scrolling pack list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/WallClock.h"
#include "engine/render/Renderer.h"
#include "engine/render/Resources.h"
#include "engine/render/SdlRenderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/app/App.h"
#include "game/app/AppUtil.h"
#include "game/core/GameHelper.h"
#include "game/home/HomeUICtr.h"
#include "game/home/ImgItem.h"
#include "game/scenes/PackCatalog.h"
#include "game/scenes/Scenes.h"
#include "game/solo/MainCtr.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Prefs::GetInt;
using engine::testing::Harness;

// Plays the home scene with the game's real scenes registered, mostly by taps, drags and the
// wheel. A test first writes the stored values it needs, such as level, gold or a bought pack,
// then loads the scene with OpenHome and acts on it. Results are read back from Prefs, from the
// scene's objects, or from the level's MainCtr once WaitForLevel has succeeded. Prefs, the picture
// list in GameHelper and the daily flag in App outlive a scene load, so the order of steps within
// a test matters.
Harness::Options GameOptions() {
  Harness::Options options;
  options.registerScenes = RegisterScenes;
  return options;
}

constexpr std::time_t kMidday = 1766491200;  // 2025-12-23 12:00 UTC: mid-day in any time zone but the far ones

class HomePlayTest : public ::testing::Test {
 protected:
  HomePlayTest() : harness(GameOptions()) {
    // Comes before the next line, which stores the day the clock then shows.
    engine::WallClock::Get().Set(kMidday);
    engine::Prefs::SetString(AppUtil::DailyDate, AppUtil::Today());  // the daily panel stays shut unless a test asks
  }

  void OpenHome() {
    harness.LoadScene(std::string(kHomeScene));
    harness.Frame();
  }
  // Both conditions must hold, the level's panel present and the home UI gone, so a half-finished
  // change of scene does not count.
  bool InLevel() const {
    return harness.Find("UI/mainPanel") != nullptr && harness.Find(std::string(kHomeUI)) == nullptr;
  }
  // Until the level scene is up and has started.
  bool WaitForLevel() {
    // Gives up after one second and returns false, so callers assert on the result before they
    // touch the level.
    if (!harness.StepUntil([&] { return InLevel(); }, 1)) return false;
    harness.Frame();
    return true;
  }
  // Call it only after WaitForLevel has returned true, because the object found is used without a
  // null check.
  const MainCtr* level() const { return harness.Find("UI/mainPanel")->GetComponent<MainCtr>(); }
  // Tiles are found by the pack's id, while the purchase is stored under the pack's name; the two
  // are not interchangeable.
  GameObject* Tile(const PackInfo& pack) const {
    return harness.Find(std::string(kHomeUI) + "/PackList/Content/Pack_" + std::string(pack.id));
  }
  // An object inside a closed parent counts as hidden, and so does a path that finds nothing. A
  // negative check therefore also passes for a mistyped path.
  bool Shown(std::string_view path) const {
    const GameObject* o = harness.Find(path);
    return o && o->activeInHierarchy();
  }
  int Clicks() { return harness.audio().Count("click"); }

  Harness harness;
};

TEST_F(HomePlayTest, ThePlayButtonStartsALevelWithTheStandardPictures) {
  engine::Prefs::SetInt(AppUtil::GUIDE, 1);
  engine::Prefs::SetInt(AppUtil::Level, 7);
  // If the play button left this list in place, the level would take its picture from the pack
  // instead of the standard set.
  GameHelper::Instance().imgs = {"packs/sea/1", "packs/sea/2"};  // a pack chosen earlier
  OpenHome();
  ASSERT_TRUE(harness.Tap(std::string(kHomeUI) + "/" + std::string(kHomePlayButton)));
  ASSERT_TRUE(WaitForLevel());
  EXPECT_TRUE(GameHelper::Instance().imgs.empty());
  EXPECT_EQ(level()->levelPicture(), engine::Resources::LoadPicture("level/level7"));
  // Two failed loads would also compare equal above, so the picture has to be shown to exist.
  EXPECT_NE(level()->levelPicture(), nullptr);
}

TEST_F(HomePlayTest, PlaySoloOpensFromLevelFive) {
  struct Case {
    int level;  // 0: never stored
    bool open;
  };
  // The cases share one set of Prefs, and the key is not deleted between them. The case without a
  // stored level must therefore come first. Levels 4 and 5 sit on either side of the lock.
  for (const Case c : {Case{0, false}, Case{1, false}, Case{4, false}, Case{5, true}, Case{12, true}}) {
    SCOPED_TRACE(c.level);
    if (c.level != 0) engine::Prefs::SetInt(AppUtil::Level, c.level);
    OpenHome();
    harness.Frame();
    const std::string path = std::string(kHomeUI) + "/btPlaySolo";
    EXPECT_EQ(harness.Find(path)->GetComponent<engine::Button>()->interactable(), c.open);
    EXPECT_EQ(harness.Find(path + "/Caption")->GetComponent<engine::Text>()->text(),
              c.open ? "PLAY SOLO!" : "UNLOCK AT Lv.5");
    // The result of the tap is ignored because a locked button is tapped too; what counts is
    // whether the level opens.
    harness.Tap(path);
    harness.Step(0.2);
    EXPECT_EQ(InLevel(), c.open);
  }
}

TEST_F(HomePlayTest, APackBoughtWithExactlyItsPriceIsPlayedWithItsPictures) {
  const PackInfo& sea = kPacks[0];
  engine::Prefs::SetInt(AppUtil::GUIDE, 1);
  engine::Prefs::SetInt(AppUtil::Level, 23);
  // Exactly the price is the lowest amount that must still buy the pack, and it leaves a balance
  // of 0.
  engine::Prefs::SetInt(AppUtil::GOLD, sea.price);
  OpenHome();
  const std::string tile = std::string(kHomeUI) + "/PackList/Content/Pack_" + std::string(sea.id);
  ASSERT_TRUE(Shown(tile + "/btUnLock"));
  ASSERT_FALSE(Shown(tile + "/imgUnLock"));

  ASSERT_TRUE(harness.Tap(tile + "/btUnLock"));
  // The default of -1 tells a stored 0 apart from a missing key.
  EXPECT_EQ(GetInt(AppUtil::GOLD, -1), 0);
  EXPECT_EQ(GetInt(sea.name), 1);
  EXPECT_FALSE(Shown(tile + "/btUnLock"));
  EXPECT_FALSE(Shown(tile + "/imgLock"));
  EXPECT_TRUE(Shown(tile + "/imgUnLock"));
  EXPECT_FALSE(InLevel()) << "the unlock button does not start the pack";

  ASSERT_TRUE(harness.Tap(tile));
  ASSERT_TRUE(WaitForLevel());
  std::vector<std::string> expected;
  // Pictures are numbered from 1 and must reach the level in this order, because the level number
  // picks its entry by position.
  for (int k = 1; k <= sea.pictures; ++k) expected.push_back(PackPicturePath(sea, k));
  EXPECT_EQ(GameHelper::Instance().imgs, expected);
  // Level 23 takes entry 23 modulo 16, counting from 0: the pack's picture 8.
  EXPECT_EQ(level()->levelPicture(), engine::Resources::LoadPicture(PackPicturePath(sea, 8)));
}

TEST_F(HomePlayTest, TooLittleGoldOpensTheShopAndALockedTileDoesNothingButClick) {
  const PackInfo& sea = kPacks[0];  // in the first row, beside "My pictures"
  // One gold short of the price, the highest amount that must still be refused.
  engine::Prefs::SetInt(AppUtil::GOLD, sea.price - 1);
  OpenHome();
  const std::string tile = std::string(kHomeUI) + "/PackList/Content/Pack_" + std::string(sea.id);
  ASSERT_FALSE(Shown(std::string(kHomeUI) + "/" + std::string(kPanelGold)));

  ASSERT_TRUE(harness.Tap(tile + "/btUnLock"));
  EXPECT_TRUE(Shown(std::string(kHomeUI) + "/" + std::string(kPanelGold)));
  EXPECT_EQ(GetInt(AppUtil::GOLD), sea.price - 1);
  // The key must not exist at all, since even a stored 0 would mean the refused purchase had
  // written something.
  EXPECT_FALSE(engine::Prefs::HasKey(sea.name));
  EXPECT_TRUE(Shown(tile + "/btUnLock"));
  GameObject* content = harness.Find(std::string(kHomeUI) + "/PackList/Content");
  const float listAt = content->localPosition().y;
  harness.Wheel(Harness::CanvasPoint(Tile(sea)), {0, -1});
  EXPECT_EQ(content->localPosition().y, listAt) << "the shop lies over the list";

  // Closed directly and not by a tap, so the click count taken next covers the tap on the tile
  // alone.
  harness.Find(std::string(kHomeUI) + "/" + std::string(kPanelGold))->SetActive(false);
  const int clicks = Clicks();
  ASSERT_TRUE(harness.Tap(tile));
  harness.Step(0.2);
  EXPECT_EQ(Clicks(), clicks + 1);
  EXPECT_FALSE(InLevel());
  EXPECT_TRUE(GameHelper::Instance().imgs.empty());
}

TEST_F(HomePlayTest, TheTopBarShowsTheGoldAndOpensItsPanels) {
  engine::Prefs::SetInt(AppUtil::GOLD, 1234);
  OpenHome();
  harness.Frame();
  EXPECT_EQ(harness.Find(std::string(kHomeUI) + "/GoldPill/tvGold")->GetComponent<engine::Text>()->text(), "1234");
  // Written straight to Prefs without telling the scene, so the counter has to pick up the new
  // value by itself within a frame.
  engine::Prefs::SetInt(AppUtil::GOLD, 7);
  harness.Frame();
  EXPECT_EQ(harness.Find(std::string(kHomeUI) + "/GoldPill/tvGold")->GetComponent<engine::Text>()->text(), "7");

  struct Case {
    std::string button;
    std::string_view panel;
  };
  for (const Case& c :
       {Case{"GoldPill/btn_addGold", kPanelGold}, Case{"btn_setting", kPanelSetting}, Case{"btn_daily", kPanelDaily}}) {
    SCOPED_TRACE(c.button);
    const std::string panel = std::string(kHomeUI) + "/" + std::string(c.panel);
    ASSERT_FALSE(Shown(panel));
    ASSERT_TRUE(harness.Tap(std::string(kHomeUI) + "/" + c.button));
    EXPECT_TRUE(Shown(panel));
    // Closes the panel again so that it cannot cover the next case's button.
    harness.Find(panel)->SetActive(false);
  }
}

// The flag that limits the panel to once per run is not reset between the steps. Both cases that
// must stay shut therefore come before the one that opens it. Each step changes one condition:
// first the tutorial is pending, then today's reward is already claimed, then neither holds.
TEST_F(HomePlayTest, TheDailyRewardOpensByItselfOncePerRunAndOnlyAfterTheTutorial) {
  const std::string daily = std::string(kHomeUI) + "/" + std::string(kPanelDaily);
  engine::Prefs::SetString(AppUtil::DailyDate, AppUtil::Yesterday());
  OpenHome();
  EXPECT_FALSE(Shown(daily)) << "tutorial pending";

  engine::Prefs::SetInt(AppUtil::GUIDE, 1);
  engine::Prefs::SetString(AppUtil::DailyDate, AppUtil::Today());
  OpenHome();
  EXPECT_FALSE(Shown(daily)) << "claimed today";

  engine::Prefs::SetString(AppUtil::DailyDate, AppUtil::Yesterday());
  OpenHome();
  EXPECT_TRUE(Shown(daily));
  EXPECT_TRUE(App::Instance().ShowDaily);
  // Hidden without claiming, so the stored date remains yesterday's. On the return below only the
  // flag for this run can keep the panel shut.
  harness.Find(daily)->SetActive(false);

  // Back from a level without claiming: not again in this run.
  ASSERT_TRUE(harness.Tap(std::string(kHomeUI) + "/" + std::string(kHomePlayButton)));
  ASSERT_TRUE(WaitForLevel());
  OpenHome();
  EXPECT_FALSE(Shown(daily));
}

TEST_F(HomePlayTest, TheVersusEntryAsksForAProfileFirstAndSkipsAbsentPanels) {
  OpenHome();
  auto* home = harness.Find(std::string(kHomeUI))->GetComponent<HomeUICtr>();
  EXPECT_TRUE(Shown(std::string(kHomeUI) + "/btn_pk")) << "both versus panels are placed";
  // With both references empty the click must pass without a crash, which is all this part checks.
  home->panelSelectHead.reset();
  home->panelSearchPK.reset();
  home->OnClickPK();  // neither panel placed: nothing happens

  // Plain objects stand in for the two panels, so their active state shows nothing but what the
  // click did.
  GameObject* selectHead = GameObject::Create("SelectHead", harness.Find(std::string(kHomeUI)));
  GameObject* searchPK = GameObject::Create("SearchPK", harness.Find(std::string(kHomeUI)));
  home->panelSelectHead = selectHead;
  home->panelSearchPK = searchPK;
  struct Case {
    std::string name, head;
    bool profileComplete;
  };
  // A profile needs both a head and a name that is more than spaces. Three spaces with a head
  // still open the profile panel, while a name with spaces around it is accepted and leads to the
  // search.
  for (const Case& c :
       {Case{"", "", false}, Case{"   ", "head2", false}, Case{"Ann", "", false}, Case{" Ann ", "head2", true}}) {
    SCOPED_TRACE("'" + c.name + "' '" + c.head + "'");
    // Both are shut before each case, so the state found afterwards comes from this click and not
    // from the previous one.
    selectHead->SetActive(false);
    searchPK->SetActive(false);
    engine::Prefs::SetString(AppUtil::UserName, c.name);
    engine::Prefs::SetString(AppUtil::UserHead, c.head);
    home->OnClickPK();
    EXPECT_EQ(selectHead->activeSelf(), !c.profileComplete);
    EXPECT_EQ(searchPK->activeSelf(), c.profileComplete);
  }
}

TEST_F(HomePlayTest, TheListScrollsByDragAndWheelAndTheLastTileThenTakesATap) {
  const PackInfo& first = kPacks.front();
  const PackInfo& last = kPacks.back();
  engine::Prefs::SetInt(first.name, 1);  // unlocked, so a click on it would start a level
  // Enough for the last pack, so a tap that reached its hidden button would really buy it and
  // store its key. The same gold pays for the purchase at the end.
  engine::Prefs::SetInt(AppUtil::GOLD, last.price);
  OpenHome();
  GameObject* list = harness.Find(std::string(kHomeUI) + "/PackList");
  // The whole tile must lie within the list, with half a unit allowed for rounding. For a list
  // centred on 0 and 1000 high, a tile 200 high is in view at y 400, where its top edge is at 500,
  // but not at 450.
  const auto inView = [&](const GameObject* tile) {
    const float top = list->position().y + list->size().y / 2, bottom = list->position().y - list->size().y / 2;
    const float y = tile->position().y, half = tile->size().y / 2;
    return y + half <= top + 0.5f && y - half >= bottom - 0.5f;
  };
  ASSERT_TRUE(inView(Tile(first)));
  ASSERT_FALSE(inView(Tile(last)));
  // Hidden below the list's edge, the last tile's unlock button cannot be hit there.
  const Vec2 hiddenUnlock = Harness::CanvasPoint(
      harness.Find(std::string(kHomeUI) + "/PackList/Content/Pack_" + std::string(last.id) + "/btUnLock"));
  harness.Tap(hiddenUnlock);
  EXPECT_FALSE(engine::Prefs::HasKey(last.name));

  // A drag that starts on a tile scrolls instead of opening it.
  const Vec2 start = Harness::CanvasPoint(Tile(first));
  harness.Drag(start, start + Vec2{0, 300});
  harness.Step(1);
  EXPECT_FALSE(InLevel());
  // The tile has to follow a drag of 300 for more than 250, so a small part of the movement may be
  // lost.
  EXPECT_GT(Tile(first)->position().y, start.y + 250);

  // The wheel turned towards the bottom brings the rest; past the end it stops there.
  for (int i = 0; i < 6; ++i) harness.Wheel(Harness::CanvasPoint(list), {0, -1});
  EXPECT_TRUE(inView(Tile(last)));
  const float atEnd = Tile(last)->position().y;
  harness.Wheel(Harness::CanvasPoint(list), {0, -1});
  // The list is at its end already, so another turn must leave the tile exactly where it was.
  EXPECT_FLOAT_EQ(Tile(last)->position().y, atEnd);

  const std::string unlock = std::string(kHomeUI) + "/PackList/Content/Pack_" + std::string(last.id) + "/btUnLock";
  // The same button that could not be hit below the edge now takes the tap and spends all the
  // gold.
  ASSERT_TRUE(harness.Tap(unlock));
  EXPECT_EQ(GetInt(last.name), 1);
  EXPECT_EQ(GetInt(AppUtil::GOLD, -1), 0);

  // And back to the top by the wheel.
  for (int i = 0; i < 12; ++i) harness.Wheel(Harness::CanvasPoint(list), {0, 1});
  EXPECT_TRUE(inView(Tile(first)));
}

TEST_F(HomePlayTest, MissingCoversLeaveEmptyFramesAndNothingBreaks) {
  OpenHome();
  harness.Frame();
  for (const PackInfo& pack : kPacks) {
    const auto* item = Tile(pack)->GetComponent<ImgItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->itemName, pack.name);
    EXPECT_EQ(static_cast<int>(item->imgs.size()), pack.pictures);
    // The expectation follows from whether the cover can be loaded, so the test holds with or
    // without the picture files.
    const bool coverThere = engine::Resources::LoadPicture(PackCoverPath(pack)) != nullptr;
    EXPECT_EQ(item->imgFont->sprite().texture() != nullptr, coverThere) << pack.id;
  }
}

// For a look at the screen: QUILVANE_SHOT_DIR keeps the pictures, at rest and scrolled to the end,
// at the canvas's own size and at a small and a large phone's.
TEST_F(HomePlayTest, Screenshots) {
  const char* keep = std::getenv("QUILVANE_SHOT_DIR");
  // Without the variable the pictures go to the harness's data directory, so an ordinary run still
  // checks that saving works.
  const std::filesystem::path dir = keep ? std::filesystem::path(keep) : harness.dataDir();
  // One pack bought and the others not shows both kinds of tile, and level 6 shows play-solo
  // unlocked.
  engine::Prefs::SetInt(kPacks[0].name, 1);
  engine::Prefs::SetInt(AppUtil::GOLD, 180);
  engine::Prefs::SetInt(AppUtil::Level, 6);
  OpenHome();
  harness.Frame();
  ASSERT_TRUE(harness.Screenshot(dir / "home.png"));
  const auto scrollToEnd = [&] {
    // The list stops at its end, so surplus turns do no harm and the count need not be exact.
    for (int i = 0; i < 11; ++i)
      harness.Wheel(Harness::CanvasPoint(harness.Find(std::string(kHomeUI) + "/PackList")), {0, -1});
  };
  scrollToEnd();
  ASSERT_TRUE(harness.Screenshot(dir / "home_scrolled.png"));

  for (const Vec2 size : {Vec2{450, 800}, Vec2{1080, 1920}}) {
    engine::RendererOptions options;
    options.width = static_cast<int>(size.x);
    options.height = static_cast<int>(size.y);
    options.headless = true;
    options.vsync = false;
    auto phone = engine::SdlRenderer::Create(options);
    ASSERT_TRUE(phone);
    phone->Render(harness.engine().world());  // the screen's density, for the art built next
    // Loaded again after the first render because the art is built with the scene; without this
    // the shots would show art made for the previous size.
    OpenHome();
    harness.Frame();
    const std::string name = "home_" + std::to_string(options.width) + "x" + std::to_string(options.height);
    phone->Render(harness.engine().world());
    ASSERT_TRUE(phone->SaveScreenshot(dir / (name + ".png")));
    scrollToEnd();
    phone->Render(harness.engine().world());
    ASSERT_TRUE(phone->SaveScreenshot(dir / (name + "_scrolled.png")));
  }
}

}  // namespace
}  // namespace game
