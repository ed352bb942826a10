// A bare engine on a virtual clock, stepped through the core's frame phases only.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/testing/EngineFixture.h"

namespace engine::testing {

class CoreFixture : public EngineFixture {
 protected:
  // Starts run before updates, so a component has had Start by its first Update. Destruction and
  // scene loads come last, when the update pass no longer walks the objects they remove.
  void Frame(double dt = 1.0 / 60) {
    clock.Advance(dt);
    engine->time().BeginFrame();
    engine->world().RunPendingStarts();
    engine->world().RunUpdates();
    engine->scheduler().RunDue();
    engine->world().ProcessDestroyQueue();
    engine->scenes().ProcessPendingLoad();
  }
  // Steps whole frames until the time is reached. The 1e-9 allows for rounding: sixty steps of
  // 1/60 may add up to slightly under 1 s and would otherwise cost an extra frame.
  void Run(double seconds, double dt = 1.0 / 60) {
    const double end = engine->time().time() + seconds - 1e-9;
    while (engine->time().time() < end) Frame(dt);
  }
};

// Writes every lifecycle call it receives into a shared journal, as "name:Hook".
class Recorder : public Component {
 public:
  // The journal is borrowed, so it must outlive this component, including its OnDestroy.
  Recorder(std::vector<std::string>* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  int updates = 0;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  // Counts each update but notes just the first, which keeps expected journals short however many
  // frames run.
  void Update() override {
    if (updates++ == 0) Note("Update");
  }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { journal_->push_back(name_ + ":" + hook); }
  std::vector<std::string>* journal_;
  std::string name_;
};

}  // namespace engine::testing
