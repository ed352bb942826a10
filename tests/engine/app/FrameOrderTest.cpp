/*
 * Pins down the order of work inside one engine frame by letting components, callbacks and scene
 * builders write words into a shared journal, which is then compared whole. The first test covers
 * all the phases at once; the next three check when objects created by a Start, a press or a scene
 * load get their own Start and Update. The last two run a complete Application and look at its
 * exit status, saved settings and screenshot.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/input/PointerHandlers.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Image.h"

namespace engine::testing {
namespace {

// Shared by all the probes and outliving each test, so every test that reads it clears it first.
std::vector<std::string> journal;

// Writes one word for each callback it receives. Only the first Update is written, so a journal
// spanning several frames is not filled with repeats.
class Probe : public Component, public IPointerDownHandler {
 public:
  void OnPointerDown(PointerEventData&) override { journal.push_back("input"); }
  Routine Wait() {
    co_await WaitForSeconds(0.001f);
    journal.push_back("routine");
  }

 protected:
  void Start() override { journal.push_back("start"); }
  void Update() override {
    if (!updated_) journal.push_back("update");
    updated_ = true;
  }
  void OnDestroy() override { journal.push_back("destroy"); }

 private:
  bool updated_ = false;
};

TEST(FrameOrderTest, OneFrameRunsItsPhasesInOrder) {
  journal.clear();
  Harness::Options options;
  options.registerScenes = [](SceneManager& scenes) {
    scenes.Register("Next", [] {
      journal.push_back("load");
      // Set during the load, the last phase in the journal. Finding it on disk after the frame
      // shows that settings are flushed after a scene is built.
      Prefs::SetInt("loaded", 1);
    });
  };
  Harness harness(options);
  GameObject* o = GameObject::Create("probe");
  o->SetSize({200, 200});
  o->AddComponent<Image>();
  auto* probe = o->AddComponent<Probe>();
  // The routine, the delayed call and the tween all wait 0.001 s, less than a frame, so all three
  // fall due in the same frame and their order comes from the phases, not from their delays.
  probe->StartCoroutine("wait", probe->Wait());
  probe->Invoke("call", 0.001f, [] { journal.push_back("invoke"); });
  tween::ScaleTo(o, 2.f, 0.001f).OnComplete([o] {
    journal.push_back("tween");
    // Both requests are made inside the tween's callback, yet the journal has destroy and load
    // after it, in that order.
    GameObject::Destroy(o);
    Scenes::Load("Next");
  });
  harness.PointerDown({0, 0});

  harness.Frame();
  EXPECT_EQ(journal,
            (std::vector<std::string>{"start", "input", "update", "routine", "invoke", "tween", "destroy", "load"}));
  std::ifstream file(harness.dataDir() / "settings.json");
  ASSERT_TRUE(file) << "the frame's settings are on disk by its end";
  EXPECT_EQ(nlohmann::json::parse(file).value("loaded", 0), 1);
}

// Makes a probe under the pointer when it starts, as a level scene makes its pieces.
class Spawner : public Component {
 protected:
  void Start() override {
    journal.push_back("spawner start");
    GameObject* o = GameObject::Create("spawned");
    o->SetSize({200, 200});
    o->AddComponent<Image>();
    o->AddComponent<Probe>();
  }
};

// Makes a probe when pressed, as a button opens a panel.
class PressSpawner : public Component, public IPointerDownHandler {
 public:
  void OnPointerDown(PointerEventData&) override {
    journal.push_back("input");
    GameObject::Create("spawned")->AddComponent<Probe>();
  }
};

TEST(FrameOrderTest, WhatAStartCreatesStartsInTheSameFrameBeforeTheNextPress) {
  journal.clear();
  Harness harness;
  GameObject::Create("spawner")->AddComponent<Spawner>();
  harness.Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"spawner start", "start", "update"}));
  harness.PointerDown({0, 0});
  harness.Frame();
  // The press adds just one word: the spawned probe had already started in the first frame, and
  // its second Update is not written.
  EXPECT_EQ(journal, (std::vector<std::string>{"spawner start", "start", "update", "input"}));
}

TEST(FrameOrderTest, WhatAnInputHandlerCreatesStartsBeforeItsFirstUpdateInTheSameFrame) {
  journal.clear();
  Harness harness;
  GameObject* o = GameObject::Create("button");
  o->SetSize({200, 200});
  o->AddComponent<Image>();
  o->AddComponent<PressSpawner>();
  harness.PointerDown({0, 0});
  harness.Frame();
  // The handler's probe did not exist when the frame began, but still gets its Start and then its
  // Update before the frame ends.
  EXPECT_EQ(journal, (std::vector<std::string>{"input", "start", "update"}));
}

TEST(FrameOrderTest, ASceneLoadedInAFrameStartsBeforeThatFrameIsDrawn) {
  journal.clear();
  Harness::Options options;
  options.registerScenes = [](SceneManager& scenes) {
    scenes.Register("Next", [] {
      journal.push_back("load");
      GameObject::Create("probe")->AddComponent<Probe>();
    });
  };
  Harness harness(options);
  Scenes::Load("Next");
  harness.Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"load", "start"})) << "its first Update comes in the next frame";
}

TEST(FrameOrderTest, HeadlessRunEndsWithSettingsOnDiskAndTheLastFrameSaved) {
  TempDir dir;
  AppOptions options;
  options.headless = true;
  options.runFor = 0.5;
  options.dataDir = dir.path();
  options.screenshot = dir.path() / "last.png";
  {
    Application app(options);
    app.scenes().Register("Counting", [] {
      struct Counter : Component {
        void Update() override { Prefs::SetInt("frames", Prefs::GetInt("frames") + 1); }
      };
      GameObject::Create("counter")->AddComponent<Counter>();
    });
    EXPECT_EQ(app.Run("Counting"), 0);
    EXPECT_NEAR(app.engine().time().time(), 0.5, 1.0 / 60);
  }
  std::ifstream file(dir.path() / "settings.json");
  ASSERT_TRUE(file);
  // Half a second at 60 frames a second is 30 updates, so neither an extra nor a missing frame
  // goes unnoticed.
  EXPECT_EQ(nlohmann::json::parse(file).value("frames", 0), 30);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "last.png"));
}

TEST(FrameOrderTest, UnknownFirstSceneFailsTheRun) {
  TempDir dir;
  AppOptions options;
  options.headless = true;
  options.runFor = 0;
  options.dataDir = dir.path();
  Application app(options);
  Log::Capture log;
  // The run time is 0, so a status other than 0 comes from the missing scene, whose name must also
  // reach the log.
  EXPECT_NE(app.Run("Missing"), 0);
  EXPECT_TRUE(log.Contains("Missing"));
}

}  // namespace
}  // namespace engine::testing
