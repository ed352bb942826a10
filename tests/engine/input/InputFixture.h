// An engine on a virtual clock with the input phase, plus test components: a box that the
// pointer can hit and a recorder of the pointer events it receives.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Drawable.h"
#include "engine/testing/EngineFixture.h"

namespace engine::testing {

// Hit anywhere inside its object's rectangle; draws nothing.
class HitBox : public Component, public Drawable {
 public:
  bool target = true;
  void Draw(DrawList&, const Affine&, float) override {}
  bool raycastTarget() const override { return target; }
  bool HitTest(Vec2 localPoint) const override { return gameObject()->rect().Contains(localPoint); }
};

// An AlphaGroup that can stop its subtree from being hit.
class RaycastGroup : public Component, public AlphaGroup {
 public:
  bool blocks = true;
  float groupAlpha() const override { return 1; }
  bool blocksRaycasts() const override { return blocks; }
};

using Journal = std::vector<std::string>;

// Press, release and click only: no drag handlers.
class TapRecorder : public Component,
                    public IPointerDownHandler,
                    public IPointerUpHandler,
                    public IPointerClickHandler {
 public:
  TapRecorder(Journal* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  std::function<void(PointerEventData&)> onDown;  // runs after the down is noted
  void OnPointerDown(PointerEventData& e) override {
    Note("Down", e);
    if (onDown) onDown(e);
  }
  void OnPointerUp(PointerEventData& e) override { Note("Up", e); }
  void OnPointerClick(PointerEventData& e) override { Note("Click", e); }

 protected:
  void Note(const char* what, const PointerEventData& e) {
    journal_->push_back(name_ + ":" + what + (e.pointerId > 0 ? "#" + std::to_string(e.pointerId) : ""));
  }
  Journal* journal_;
  std::string name_;
};

// Every pointer event, drags included.
class Recorder : public TapRecorder, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  using TapRecorder::TapRecorder;
  std::function<void(PointerEventData&)> onBeginDrag;
  std::function<void(PointerEventData&)> onDrag;  // runs after the drag is noted
  std::vector<Vec2> dragPositions;
  void OnBeginDrag(PointerEventData& e) override {
    Note("BeginDrag", e);
    if (onBeginDrag) onBeginDrag(e);
  }
  void OnDrag(PointerEventData& e) override {
    Note("Drag", e);
    dragPositions.push_back(e.position);
    if (onDrag) onDrag(e);
  }
  void OnEndDrag(PointerEventData& e) override { Note("EndDrag", e); }
};

class InputFixture : public EngineFixture {
 protected:
  InputSystem& input() { return engine->Service<InputSystem>(); }

  // The frame phases that matter here, input first as in the application.
  void Frame(double dt = 1.0 / 60) {
    clock.Advance(dt);
    engine->time().BeginFrame();
    input().Dispatch();
    engine->world().RunPendingStarts();
    engine->world().RunUpdates();
    engine->scheduler().RunDue();
    engine->world().ProcessDestroyQueue();
  }
  void Run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) Frame();
  }

  // An object that takes input over its rectangle (centred on `at`, local to parent).
  GameObject* Box(std::string name, Vec2 at, Vec2 size, GameObject* parent = nullptr) {
    GameObject* o = GameObject::Create(std::move(name), parent);
    o->SetLocalPosition({at.x, at.y, 0});
    o->SetSize(size);
    o->AddComponent<HitBox>();
    return o;
  }
  Recorder* Record(GameObject* o) { return o->AddComponent<Recorder>(&journal, o->name()); }

  void Tap(Vec2 at, int pointer = 0) {
    input().PointerDown(pointer, at);
    input().PointerUp(pointer, at);
    Frame();
  }

  Journal journal;
};

}  // namespace engine::testing
