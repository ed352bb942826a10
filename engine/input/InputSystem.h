// Routes pointer, text, key and file-drop input to the scene: raw events are queued as they
// arrive and handled in order by Dispatch at the start of each frame. Holds the gestures in
// progress (one per pointer), the focused text field, the handler of the keys no field takes and
// the listeners of dropped files.
#pragma once

#include <SDL_events.h>
#include <SDL_keycode.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/OwnedCall.h"
#include "engine/core/Ref.h"
#include "engine/input/IKeyHandler.h"
#include "engine/input/ITextInputHandler.h"
#include "engine/input/PointerEventData.h"

namespace engine {

class Engine;
class GameObject;

class InputSystem {
 public:
  // Maps a point in window coordinates (as in SDL mouse events: 0,0 at the top left of the
  // window, in the units of SDL_GetWindowSize) to canvas units.
  using WindowToCanvas = std::function<Vec2(Vec2 windowPoint)>;

  explicit InputSystem(Engine& engine);
  ~InputSystem();
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  // Raw pointer events in canvas units, queued until the next Dispatch.
  void PointerDown(int pointerId, Vec2 position);
  void PointerMove(int pointerId, Vec2 position);
  void PointerUp(int pointerId, Vec2 position);
  // The mouse wheel turned by delta notches with the mouse at position (canvas units); goes to
  // the nearest scroll handler up from the element under the mouse.
  void Scroll(Vec2 position, Vec2 delta);
  // Text and keys for the focused field, queued in order with the pointer events. A key goes to
  // the focused field; with none, to the key handler.
  void TypeText(std::string utf8);
  void ComposeText(std::string utf8);
  void PressKey(SDL_Keycode key, uint16_t mods = KMOD_NONE, bool repeat = false);
  // Clipboard text for the focused field, as the paste shortcut delivers it.
  void Paste(std::string utf8);
  // Where the paste shortcut reads the clipboard from; SDL's clipboard unless set.
  using ClipboardReader = std::function<std::string()>;
  void SetClipboardReader(ClipboardReader reader) { clipboardReader_ = std::move(reader); }
  // A file dropped on the window (its path as the system gives it), queued with the other events.
  void DropFile(std::string path);
  // Each dropped file goes to every listener whose owner is still alive, in the order they were
  // added; a listener whose owner is gone is forgotten.
  using FileDropListener = std::function<void(const std::string& path)>;
  void AddFileDropListener(const Object* owner, FileDropListener listener);

  // Turns SDL mouse (left button and wheel), finger, text, key and drop-file events into the
  // calls above (freeing a dropped file's name or text, as SDL asks; drop events use neither
  // toCanvas nor windowSize);
  // Ctrl+V (Cmd+V), Shift+Insert and the Paste key become a Paste of the clipboard's text.
  // Mouse events synthesised from touches and touches synthesised from the mouse are dropped,
  // so each press counts once. Finger coordinates (0..1 across the window) are scaled by
  // windowSize, which must be in the same window coordinates that toCanvas takes.
  void HandleSdlEvent(const SDL_Event& event, const WindowToCanvas& toCanvas, Vec2 windowSize);

  // The same pointer and wheel events handled at once, for a key handler that drives a pointer of
  // its own (kKeyboardPointerId) while its key is handled: they come before the events queued
  // after the key. Outside the input phase they are queued like the others.
  void PointerDownNow(int pointerId, Vec2 position);
  void PointerMoveNow(int pointerId, Vec2 position);
  void PointerUpNow(int pointerId, Vec2 position);
  void ScrollNow(Vec2 position, Vec2 delta);

  // The input phase of the frame: handles every event queued before the call, in order.
  // Events queued by handlers meanwhile wait for the next Dispatch.
  void Dispatch();
  // Ends every gesture in progress and drops the queued pointer, text and key events: pressed
  // objects get their up and a drag its end, but no click fires. Dropped files are kept.
  void Cancel();

  // The topmost element taking input at a canvas point, or null.
  GameObject* Raycast(Vec2 position) const;
  // Whether a pointer (any pointer when none is given) is over an element taking input.
  // The mouse keeps its last position after release; a finger is forgotten when lifted.
  bool IsPointerOverObject() const;
  bool IsPointerOverObject(int pointerId) const;
  int pointerCount() const { return static_cast<int>(gestures_.size()); }  // pointers held down
  // Presses of the mouse or a finger so far, the keyboard's own aside: a press and its release
  // handled in one frame leave no pointer held, but are counted.
  int handPresses() const { return handPresses_; }
  bool IsPointerDown(int pointerId) const { return gestures_.count(pointerId) != 0; }

  float dragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float canvasUnits) { dragThreshold_ = canvasUnits; }

  // The focused text field: a Component implementing ITextInputHandler. Setting a new one
  // takes focus from the old (which ends its edit) and starts SDL text input.
  void SetFocus(Component* field);
  void ClearFocus();
  Component* focused() const { return focused_.get(); }

  // The component (implementing IKeyHandler) that gets the keys no text field takes; one at a
  // time, the latest set. Clearing names the handler, so an old one going away cannot clear a newer.
  void SetKeyHandler(Component* handler);
  void ClearKeyHandler(const Component* handler);

 private:
  struct Event {
    enum class Kind { Down, Move, Up, Scroll, Text, Composition, Key, Paste, DropFile } kind;
    int pointerId = 0;
    Vec2 position;
    Vec2 delta;  // Scroll only
    std::string text;
    SDL_Keycode key = SDLK_UNKNOWN;
    uint16_t mods = KMOD_NONE;
    bool repeat = false;
  };
  struct Gesture {
    PointerEventData data;
    Ref<GameObject> clickTarget;  // the click handler's object found from the press
    bool ended = false;           // released or cancelled; a handler may end it mid-event
  };

  void Handle(const Event& event);
  void HandleNowOrQueue(Event event);
  void HandleKey(const Event& event);
  void HandleDown(int pointerId, Vec2 position);
  void HandleMove(int pointerId, Vec2 position);
  void HandleUp(int pointerId, Vec2 position);
  void HandleScroll(Vec2 position, Vec2 delta);
  void HandleDropFile(const std::string& path);
  // Sends the up (and the drag end) of a gesture; the click only when allowed.
  void Release(Gesture& gesture, Vec2 position, bool allowClick);
  void UpdatePosition(PointerEventData& data, Vec2 position);
  ITextInputHandler* focusedHandler() const;
  bool TextFieldTakesKeys() const;  // a focused, enabled field
  void DropFocusOnPressOutside(GameObject* hit);
  void SetTextInputActive(bool active);
  std::optional<int> FingerPointerId(SDL_TouchID touch, SDL_FingerID finger, bool create);

  Engine& engine_;
  std::deque<Event> queue_;  // waiting for the next Dispatch
  std::deque<Event> batch_;  // being handled by the current Dispatch
  bool dispatching_ = false;
  std::map<int, std::shared_ptr<Gesture>> gestures_;
  int handPresses_ = 0;
  std::map<int, Vec2> positions_;  // last known position of each pointer
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
  float dragThreshold_ = 10.f;
  Ref<Component> focused_;
  Ref<Component> keyHandler_;
  bool textInputActive_ = false;
  ClipboardReader clipboardReader_;
  struct FileDropEntry {
    std::weak_ptr<const void> owner;
    FileDropListener listener;
  };
  std::vector<FileDropEntry> fileDropListeners_;
};

}  // namespace engine
