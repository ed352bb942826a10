// Keyboard play: a focus ring over the things a pointer could press right now (buttons, text
// fields, liftable pieces of the top-most screen), moved by Tab, Shift+Tab and the arrow keys;
// Enter or Space presses the focused thing with the keyboard's own pointer, and a lifted piece
// follows the arrow keys place by place until Enter drops it or Escape puts it back. Other keys
// press the uncovered button that carries them as a KeyShortcut, or run a bound action.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/IKeyHandler.h"

namespace engine {

class IKeyDragTarget;
class InputSystem;

class FocusNavigator : public Component, public IKeyHandler {
 public:
  // A key that runs an action wherever the player is (no button on screen needed).
  void AddShortcut(SDL_Keycode key, bool command, std::function<void()> action);
  // Whether the ring's halo breathes; set before the navigator wakes.
  bool ringBreathes = true;

  // What the ring is on (the held piece while one is lifted), or null.
  GameObject* focused() const;
  bool ringShown() const;
  bool isLifting() const { return static_cast<bool>(lifted_); }
  // The things the keys can reach now, in reading order (top to bottom, left to right).
  std::vector<GameObject*> Reachable() const;

  void OnKeyDown(const KeyPress& press) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Target {
    GameObject* object;
    Vec2 point;  // where the keyboard's pointer presses it
  };
  struct Shortcut {
    SDL_Keycode key;
    bool command;
    std::function<void()> action;
  };

  // In drawing order: the last is on top.
  std::vector<Target> Targets() const;
  static std::vector<Target> InReadingOrder(std::vector<Target> targets);
  std::optional<Target> Find(const std::vector<Target>& targets, const GameObject* object) const;
  void Show();
  void Focus(const Target& target);
  // Focuses the target nearest to where the focus last was; false when there is none.
  bool Refocus(const std::vector<Target>& targets);
  // While the ring is hidden (or on nothing) a key only shows where the focus is: true when it did.
  bool ShowOnly(const std::vector<Target>& targets, const std::optional<Target>& current);
  void MoveInOrder(int step);
  void MoveInDirection(int dx, int dy);
  void Activate();
  // A bound action, or with `buttons` first the top-most uncovered button carrying the key.
  bool PressShortcut(const KeyPress& press, bool buttons);
  void Tap(Vec2 point);
  void Lift(GameObject* object, IKeyDragTarget& drag, Vec2 point);
  void HandleLiftedKey(const KeyPress& press);
  void MovePointer(Vec2 to);
  void EndLift(Vec2 releaseAt);
  void PlaceRing();
  InputSystem& input() const;

  Ref<GameObject> focused_;
  Vec2 focusPoint_;  // where the focus was last seen
  bool everFocused_ = false;
  Ref<GameObject> lifted_;  // held by the keyboard's pointer
  Vec2 pointer_;            // the keyboard pointer's position while it holds a piece
  Ref<GameObject> ringObject_;
  std::vector<Shortcut> shortcuts_;
};

}  // namespace engine
