/*
 * Pins down the order and timing of component callbacks and of object destruction, activation,
 * look-up and scene loading. Most tests attach a Recorder, run some frames and compare the shared
 * journal with an exact list, so a missing, extra or misplaced callback fails. Small local
 * components act from inside Awake or Update, where a change to the world could disturb the pass
 * that is running. Creation and activation call hooks at once, Start and Update wait for Frame,
 * and destruction and queued scene loads wait for its end.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/CoreFixture.h"

namespace engine::testing {
namespace {

using Journal = std::vector<std::string>;

class LifecycleTest : public CoreFixture {
 protected:
  // Members of a derived class die before those of its base. Without this reset, journal would be
  // gone by the time the base destroyed the engine, and a Recorder's OnDisable or OnDestroy would
  // write into it.
  ~LifecycleTest() override { engine.reset(); }  // the engine's last callbacks still write here
  Journal journal;
};

TEST_F(LifecycleTest, AwakeAndEnableAtCreationStartBeforeFirstUpdateDestroyAtFrameEnd) {
  GameObject* o = GameObject::Create("o");
  auto* r = o->AddComponent<Recorder>(&journal, "a");
  EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable"}));

  Frame();
  Frame();
  // Two frames leave one Update entry, since Recorder notes the first alone; the counter below
  // shows both ran.
  EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable", "a:Start", "a:Update"}));
  EXPECT_EQ(r->updates, 2);

  journal.clear();
  // The Ref turns false once the component is deleted, where the raw pointer r would dangle.
  Ref<Recorder> ref = r;
  GameObject::Destroy(o);
  EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
  EXPECT_TRUE(ref);
  EXPECT_TRUE(o->isDestroyed());
  // Runs this one phase instead of a whole Frame, so the two entries below can come from nothing
  // else.
  engine->world().ProcessDestroyQueue();
  EXPECT_EQ(journal, (Journal{"a:OnDisable", "a:OnDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_EQ(engine->world().rootCount(), 0);
}

TEST_F(LifecycleTest, ComponentAddedDuringAFrameStartsBeforeItsOwnFirstUpdate) {
  struct Spawner : Component {
    Journal* journal = nullptr;
    bool spawned = false;
    void Update() override {
      if (spawned) return;
      spawned = true;
      // Added in the middle of the update pass: it wakes at once, but its Start and Update wait
      // for the next frame.
      gameObject()->AddComponent<Recorder>(journal, "late");
    }
  };
  GameObject* o = GameObject::Create("o");
  // Setting the field after AddComponent is early enough here, because Update, its one reader,
  // first runs in Frame.
  o->AddComponent<Spawner>()->journal = &journal;
  Frame();  // Spawner starts and spawns during its update
  EXPECT_EQ(journal, (Journal{"late:Awake", "late:OnEnable"}));
  Frame();
  EXPECT_EQ(journal, (Journal{"late:Awake", "late:OnEnable", "late:Start", "late:Update"}));
}

TEST_F(LifecycleTest, ActiveFlagDrivesEnableAndDisableThroughTheHierarchy) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent);
  child->AddComponent<Recorder>(&journal, "c");
  journal.clear();

  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  child->SetActive(false);  // already hidden by its parent: no second OnDisable
  parent->SetActive(true);  // child still off itself
  child->SetActive(true);
  // Callbacks follow the effective state, which is on only when the object and its parent both
  // are. Four SetActive calls change it twice: off with the parent, on with the child's own flag.
  EXPECT_EQ(journal, (Journal{"c:OnDisable", "c:OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndStartsThen) {
  GameObject* panel = GameObject::Create("panel");
  panel->SetActive(false);
  // Unlike on an active object, adding the component here does not call Awake.
  auto* r = panel->AddComponent<Recorder>(&journal, "p");
  Frame();
  EXPECT_TRUE(journal.empty());
  panel->SetActive(true);
  Frame();
  EXPECT_EQ(journal, (Journal{"p:Awake", "p:OnEnable", "p:Start", "p:Update"}));
  panel->SetActive(false);
  panel->SetActive(true);
  Frame();
  EXPECT_EQ(journal.back(), "p:OnEnable") << "Start and Awake run once only";
  // One update for each of the two frames that ran while the panel was active.
  EXPECT_EQ(r->updates, 2);
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndStartsWhenEnabled) {
  GameObject* o = GameObject::Create("o");
  auto* r = o->AddComponent<Recorder>(&journal, "r");
  r->SetEnabled(false);
  Frame();
  // The object is active, so Awake and OnEnable ran inside AddComponent, before SetEnabled could
  // turn the component off.
  EXPECT_EQ(journal, (Journal{"r:Awake", "r:OnEnable", "r:OnDisable"}));
  EXPECT_EQ(r->updates, 0);
  r->SetEnabled(true);
  Frame();
  EXPECT_EQ(r->updates, 1);
  // Start was held back too; had it run in the disabled frame, the journal above would show it.
  EXPECT_EQ(journal.back(), "r:Update");
}

TEST_F(LifecycleTest, BuildScopeDefersAwakeUntilTheTreeIsComplete) {
  struct NeedsField : Component {
    int configured = 0;
    int seenInAwake = -1;
    void Awake() override { seenInAwake = configured; }
  };
  NeedsField* c = nullptr;
  {
    // Awake is held back until this scope ends, so fields set after AddComponent are visible to
    // it.
    World::BuildScope scope(engine->world());
    GameObject* o = GameObject::Create("o");
    c = o->AddComponent<NeedsField>();
    c->configured = 42;
    // -1 means Awake has not run; an early Awake would have stored 0, the value before
    // configuration.
    EXPECT_EQ(c->seenInAwake, -1);
  }
  EXPECT_EQ(c->seenInAwake, 42);
}

TEST_F(LifecycleTest, ImmediateWakeScopeWakesAtOnceInsideABuildAndTheBuildStaysDeferred) {
  struct Flag : Component {
    bool awake = false;
    void Awake() override { awake = true; }
  };
  Flag* before = nullptr;
  Flag* service = nullptr;
  Flag* after = nullptr;
  {
    World::BuildScope scope(engine->world());
    before = GameObject::Create("before")->AddComponent<Flag>();
    {
      // Lifts the deferral for objects created inside it, without waking those already waiting in
      // the outer scope.
      World::ImmediateWakeScope now(engine->world());
      service = GameObject::Create("service")->AddComponent<Flag>();
      EXPECT_TRUE(service->awake);
    }
    // The inner scope has ended, so deferral applies again until the outer one closes.
    after = GameObject::Create("after")->AddComponent<Flag>();
    EXPECT_FALSE(before->awake);
    EXPECT_FALSE(after->awake);
  }
  EXPECT_TRUE(before->awake);
  EXPECT_TRUE(after->awake);
}

TEST_F(LifecycleTest, DestroyedBeforeStartNeverStartsNorUpdates) {
  struct SelfDestroying : Component {
    // Destroy only queues the object, so it is still whole when Awake and AddComponent return.
    void Awake() override { GameObject::Destroy(gameObject()); }
  };
  GameObject* o = GameObject::Create("dup");
  o->AddComponent<Recorder>(&journal, "dup");
  o->AddComponent<SelfDestroying>();
  Frame();
  // No Start or Update, although the frame runs those phases before it empties the destroy queue.
  EXPECT_EQ(journal, (Journal{"dup:Awake", "dup:OnEnable", "dup:OnDisable", "dup:OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
  GameObject* o = GameObject::Create("o");
  auto* r = o->AddComponent<Recorder>(&journal, "r");
  GameObject::Destroy(r);
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr) << "a queued component is no longer found";
  Frame();
  EXPECT_EQ(journal.back(), "r:OnDestroy");
  EXPECT_TRUE(o->components().empty());
  EXPECT_EQ(GameObject::Find("o"), o);
}

TEST_F(LifecycleTest, SceneLoadKeepsOnlySurvivors) {
  Ref<GameObject> kept, dropped;
  // The builders run when a scene loads, not here. They capture locals by reference, so they must
  // not run after this test's body ends.
  engine->scenes().Register("A", [&] {
    kept = GameObject::Create("service");
    kept->DontDestroyOnLoad();
    dropped = GameObject::Create("ui");
  });
  engine->scenes().Register("B", [&] { GameObject::Create("other"); });
  // Called outside a frame, this load happens at once, so kept and dropped are set when it
  // returns.
  ASSERT_TRUE(engine->scenes().LoadSceneNow("A"));
  EXPECT_TRUE(engine->scenes().LoadScene("B"));
  EXPECT_TRUE(dropped) << "a load waits for the end of the frame";
  // The load of B happens in this frame's last phase and removes the objects not marked with
  // DontDestroyOnLoad.
  Frame();
  EXPECT_TRUE(kept);
  EXPECT_FALSE(dropped);
  EXPECT_NE(GameObject::Find("other"), nullptr);
  EXPECT_EQ(engine->scenes().activeScene(), "B");

  Log::Capture log;
  // An unregistered name is refused at the call, with one log line, instead of failing at the
  // frame's end.
  EXPECT_FALSE(engine->scenes().LoadScene("Nowhere"));
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(LifecycleTest, FindByNameAndPathSeesOnlyActiveObjects) {
  GameObject* ui = GameObject::Create("UI");
  GameObject* panel = GameObject::Create("mainPanel", ui);
  GameObject* hidden = GameObject::Create("hidden", ui);
  hidden->SetActive(false);
  EXPECT_EQ(GameObject::Find("UI/mainPanel"), panel);
  // A bare name also finds an object below the root; the path form is not required.
  EXPECT_EQ(GameObject::Find("mainPanel"), panel);
  EXPECT_EQ(GameObject::Find("hidden"), nullptr);
  EXPECT_EQ(GameObject::Find("UI/hidden"), nullptr);
  EXPECT_EQ(ui->FindChild("hidden"), hidden) << "a child look-up includes hidden children";
  EXPECT_EQ(GameObject::Find("UI/nothing"), nullptr);
}

TEST_F(LifecycleTest, FindObjectOfTypeReturnsTheFirstLiveOne) {
  struct Service : Component {};
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  Service* first = a->AddComponent<Service>();
  Service* second = b->AddComponent<Service>();
  EXPECT_EQ(engine->world().FindObjectOfType<Service>(), first);
  // The object is still in memory until the queue runs, yet the look-up already passes over its
  // component.
  GameObject::Destroy(a);
  EXPECT_EQ(engine->world().FindObjectOfType<Service>(), second);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST_F(LifecycleTest, AnImmediateLoadFromAnUpdateWaitsForTheFrameEnd) {
  struct Loader : Component {
    void Update() override { Engine::Get().scenes().LoadSceneNow("B"); }
  };
  // The loader is created before "after", so its Update can ask for the load while "after" is
  // still to be visited.
  engine->scenes().Register("A", [this] {
    GameObject::Create("loader")->AddComponent<Loader>();
    GameObject::Create("after")->AddComponent<Recorder>(&journal, "after");
  });
  // Scene B builds nothing, so an "after" still found below could only be left over from A.
  engine->scenes().Register("B", [] {});
  engine->scenes().LoadSceneNow("A");
  Log::Capture log;
  Frame();  // the loader's load must not delete "after" while the update pass walks over it
  EXPECT_EQ(GameObject::Find("after"), nullptr);
  EXPECT_EQ(log.lines().size(), 1u);
  // The old scene's objects went through the normal teardown, with OnDestroy called, by the end of
  // that same frame.
  EXPECT_EQ(journal.back(), "after:OnDestroy");
}

}  // namespace
}  // namespace engine::testing
