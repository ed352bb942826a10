/*
 * Runs a headless Application for tests, one explicit frame at a time. Input methods pass events
 * to the InputSystem; except for the raw pointer calls, they also run the frames that handle them.
 * All stepping goes through Frame(), which waits for background preference writes. Gestures on
 * named objects look them up with Find() and aim at CanvasPoint().
 */
#include "engine/testing/Harness.h"

#include <SDL.h>

#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"

namespace engine::testing {

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options options) {
  // A folder given by the test is not owned and stays afterwards; only the temporary one made here
  // is removed with the harness.
  if (options.dataDir) {
    dataDir_ = *options.dataDir;
  } else {
    ownDir_ = std::make_unique<TempDir>("quilvane-harness");
    dataDir_ = ownDir_->path();
  }
  AppOptions app;
  app.headless = true;
  app.dataDir = dataDir_;
  app.seed = options.seed;
  app.renderer = options.renderer;
  app.lockDataFolder = false;
  app_ = std::make_unique<Application>(app);
  if (options.registerScenes) options.registerScenes(app_->scenes());
}

// The application shuts down first, while its data folder still exists.
Harness::~Harness() { app_.reset(); }

AudioRecorder& Harness::audio() { return *engine().Service<AudioSystem>().recorder(); }

void Harness::LoadScene(std::string_view name) { app_->scenes().LoadSceneNow(name); }

void Harness::Frame(double dt) {
  app_->Frame(dt);
  // What the frame saved is on disk before the test looks, as it soon is in a game.
  engine().prefs().WaitForBackgroundWrites();
}

void Harness::StepFrames(int frames, double dt) {
  for (int i = 0; i < frames; ++i) Frame(dt);
}

void Harness::Step(double seconds, double dt) {
  // The slack absorbs rounding. Ten frames of 0.1 add up to just under 1 in doubles, so without it
  // a step of 1 second could run an eleventh frame.
  const double end = engine().time().time() + seconds - 1e-9;
  // While paused no game time passes: the clock runs on for as many frames all the same.
  for (double clock = 0; engine().time().time() < end && !(app_->paused() && clock >= seconds - 1e-9); clock += dt)
    Frame(dt);
}

bool Harness::StepUntil(const std::function<bool()>& done, double maxSeconds, double dt) {
  const double end = engine().time().time() + maxSeconds;
  // done() is checked before the first frame, so it may succeed without stepping, and again before
  // the time limit, so a condition met by the last frame still counts. The clock counter ends the
  // wait while paused, when game time stands still.
  for (double clock = 0; !done(); clock += dt) {
    if (engine().time().time() >= end || (app_->paused() && clock >= maxSeconds)) return false;
    Frame(dt);
  }
  return true;
}

void Harness::PointerDown(Vec2 at, int pointerId) { engine().Service<InputSystem>().PointerDown(pointerId, at); }
void Harness::PointerMove(Vec2 to, int pointerId) { engine().Service<InputSystem>().PointerMove(pointerId, to); }
void Harness::PointerUp(Vec2 at, int pointerId) { engine().Service<InputSystem>().PointerUp(pointerId, at); }

void Harness::Wheel(Vec2 at, Vec2 notches) {
  engine().Service<InputSystem>().Scroll(at, notches);
  Frame();
}

void Harness::Tap(Vec2 at) {
  PointerDown(at);
  Frame();
  PointerUp(at);
  Frame();
}

bool Harness::Tap(std::string_view path) {
  // Find also returns hidden objects, so true means the object exists, not that anything reacted
  // to the tap.
  GameObject* target = Find(path);
  if (!target) return false;
  Tap(CanvasPoint(target));
  return true;
}

void Harness::Drag(Vec2 from, Vec2 to, int steps) {
  PointerDown(from);
  Frame();
  // From x = 0 to 100 in 4 steps the pointer visits 25, 50, 75 and 100, so it is already at the
  // target one frame before the release. With 0 steps there are no moves, only the press and the
  // release.
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    PointerMove(from + (to - from) * t);
    Frame();
  }
  PointerUp(to);
  Frame();
}

bool Harness::Drag(std::string_view path, Vec2 to, int steps) {
  GameObject* target = Find(path);
  if (!target) return false;
  Drag(CanvasPoint(target), to, steps);
  return true;
}

void Harness::Type(std::string utf8) {
  engine().Service<InputSystem>().TypeText(std::move(utf8));
  Frame();
}

void Harness::PressKey(SDL_Keycode key, uint16_t mods) {
  engine().Service<InputSystem>().PressKey(key, mods);
  Frame();
}

void Harness::Paste(std::string utf8) {
  engine().Service<InputSystem>().Paste(std::move(utf8));
  Frame();
}

void Harness::DropFile(const std::filesystem::path& file) {
  SDL_Event event{};
  event.type = SDL_DROPFILE;
  event.drop.file = SDL_strdup(file.c_str());  // the input system frees it, as it does SDL's own
  engine().Service<InputSystem>().HandleSdlEvent(
      event, [](Vec2 p) { return p; }, Vec2{});
  Frame();
}

GameObject* Harness::Find(std::string_view nameOrPath) const {
  World& world = app_->engine().world();
  const size_t slash = nameOrPath.find('/');
  // Without a slash this is the whole name. "UI/mainPanel" splits into the root UI and the rest,
  // mainPanel, for FindChild.
  const std::string_view rootName = nameOrPath.substr(0, slash);
  for (GameObject* root : world.roots()) {
    if (root->isDestroyed()) continue;
    if (slash == std::string_view::npos) {
      if (root->name() == rootName) return root;
      // A plain name is searched depth first, one root after another, so the first match in
      // hierarchy order wins.
      std::vector<GameObject*> stack{root};
      while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (o->name() == nameOrPath && !o->isDestroyed()) return o;
        // Pushed last to first, so that the first child is popped next.
        for (int i = o->childCount() - 1; i >= 0; --i) stack.push_back(o->child(i));
      }
    } else if (root->name() == rootName) {
      // If this root lacks the path, the search goes on, as a later root may have the same name.
      if (GameObject* found = root->FindChild(nameOrPath.substr(slash + 1))) return found;
    }
  }
  return nullptr;
}

Vec2 Harness::CanvasPoint(const GameObject* object) {
  const Vec3 p = object->position();
  return {p.x, p.y};
}

}  // namespace engine::testing
