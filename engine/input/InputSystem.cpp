/*
 * Turns queued input into calls on scene components. HandleSdlEvent and the public calls append
 * events, and Dispatch feeds them one by one to Handle, which picks a path by kind. A press is
 * ray-cast to an element, the search climbs its parents for handlers, and the objects found are
 * kept in a Gesture that later moves and the release use. Handlers run in the middle of this and
 * may destroy objects, move the focus, or call Cancel. So the code holds weak or shared handles
 * across each call, takes a gesture out of the map before releasing it, and checks liveness again
 * afterwards.
 */
#include "engine/input/InputSystem.h"

#include <SDL.h>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Drawable.h"
#include "engine/render/Traversal.h"

namespace engine {
namespace {

// Null counts as not alive, so a lookup that found nothing can be passed straight in.
bool Alive(const GameObject* object) { return object && !object->isDestroyed(); }

// Whether a component takes part in the routing now and implements Handler.
template <class Handler>
bool IsLiveHandler(Component& component) {
  return !component.isDestroyed() && component.isActiveAndEnabled() && dynamic_cast<Handler*>(&component);
}

// An object inactive in the hierarchy has no handlers here, even if its components are enabled.
template <class Handler>
bool HasHandler(const GameObject* object) {
  if (!Alive(object) || !object->activeInHierarchy()) return false;
  for (const auto& component : object->components())
    if (IsLiveHandler<Handler>(*component)) return true;
  return false;
}

// The active, enabled components of object that implement Handler, as weak handles, so that
// a handler destroying or disabling the next one is noticed before it is called.
template <class Handler>
std::vector<Ref<Component>> HandlersOn(const GameObject* object) {
  std::vector<Ref<Component>> found;
  if (!Alive(object) || !object->activeInHierarchy()) return found;
  for (const auto& component : object->components())
    if (IsLiveHandler<Handler>(*component)) found.emplace_back(component.get());
  return found;
}

// The nearest object, from `from` up its parents, with a live handler of that kind.
template <class Handler>
GameObject* FindHandlerObject(GameObject* from) {
  // The walk starts at the object itself and goes on past inactive or handlerless ones; a null
  // start gives null.
  for (GameObject* object = from; object; object = object->parent())
    if (HasHandler<Handler>(object)) return object;
  return nullptr;
}

// Either handler is enough, so an object that only implements IBeginDragHandler still takes the
// drag away from a parent with a full IDragHandler. One with only an end-drag handler is passed
// over.
GameObject* FindDragObject(GameObject* from) {
  for (GameObject* object = from; object; object = object->parent())
    if (HasHandler<IDragHandler>(object) || HasHandler<IBeginDragHandler>(object)) return object;
  return nullptr;
}

// Calls call(handler) for each handler of that kind on target that is still live when its turn
// comes; stops early when `stop` turns true (the gesture was cancelled by a handler).
template <class Handler, class Call>
void Execute(GameObject* target, const bool& stop, Call&& call) {
  // The list is made once, before the first call, so a handler component added by one of these
  // calls waits for the next event.
  for (const Ref<Component>& ref : HandlersOn<Handler>(target)) {
    // A reference to the caller's flag, read again before each handler: a Cancel made inside one
    // handler keeps the rest from running.
    if (stop) return;
    Component* component = ref.get();
    if (!component || !component->isActiveAndEnabled() || !Alive(component->gameObject())) continue;
    if (auto* handler = dynamic_cast<Handler*>(component)) call(*handler);
  }
}

// Only the needed modifier bits are tested, so extra ones do not matter: Ctrl+Shift+V is a paste
// too.
bool IsPasteShortcut(const SDL_Keysym& key) {
  const bool command = (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
  return key.sym == SDLK_PASTE || (command && key.sym == SDLK_v) ||
         ((key.mod & KMOD_SHIFT) != 0 && key.sym == SDLK_INSERT);
}

std::string SdlClipboardText() {
  std::string text;
  // Without SDL video there is no clipboard to ask, and the result is empty, as it is when SDL
  // returns null.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return text;
  if (char* clip = SDL_GetClipboardText()) {
    // SDL's buffer belongs to the caller: it is copied first, then released with SDL_free.
    text = clip;
    SDL_free(clip);
  }
  return text;
}

}  // namespace

InputSystem::InputSystem(Engine& engine) : engine_(engine) {}

InputSystem::~InputSystem() {
  // Stops text input only if this object has it switched on and SDL video is still up at this
  // point.
  if (textInputActive_ && !engine_.config().headless && SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

// Nothing is ray-cast here. The target is looked up when Dispatch reaches the event, so it depends
// on the scene as earlier events have left it.
void InputSystem::PointerDown(int pointerId, Vec2 position) {
  queue_.push_back({Event::Kind::Down, pointerId, position, {}, {}, SDLK_UNKNOWN});
}
void InputSystem::PointerMove(int pointerId, Vec2 position) {
  queue_.push_back({Event::Kind::Move, pointerId, position, {}, {}, SDLK_UNKNOWN});
}
void InputSystem::PointerUp(int pointerId, Vec2 position) {
  queue_.push_back({Event::Kind::Up, pointerId, position, {}, {}, SDLK_UNKNOWN});
}
void InputSystem::TypeText(std::string utf8) {
  queue_.push_back({Event::Kind::Text, 0, {}, {}, std::move(utf8), SDLK_UNKNOWN});
}
void InputSystem::ComposeText(std::string utf8) {
  queue_.push_back({Event::Kind::Composition, 0, {}, {}, std::move(utf8), SDLK_UNKNOWN});
}
void InputSystem::Scroll(Vec2 position, Vec2 delta) {
  queue_.push_back({Event::Kind::Scroll, kMousePointerId, position, delta, {}, SDLK_UNKNOWN});
}
void InputSystem::DropFile(std::string path) {
  // The path travels in the event's text member; the kind tells Handle to read it as a path.
  queue_.push_back({Event::Kind::DropFile, 0, {}, {}, std::move(path), SDLK_UNKNOWN});
}
// A null owner or an empty listener is ignored. The entry holds the owner's token weakly, so
// registering does not keep the owner alive.
void InputSystem::AddFileDropListener(const Object* owner, FileDropListener listener) {
  if (owner && listener) fileDropListeners_.push_back({owner->LifeToken(), std::move(listener)});
}
void InputSystem::PressKey(SDL_Keycode key, uint16_t mods, bool repeat) {
  queue_.push_back({Event::Kind::Key, 0, {}, {}, {}, key, mods, repeat});
}

void InputSystem::PointerDownNow(int pointerId, Vec2 position) {
  HandleNowOrQueue({Event::Kind::Down, pointerId, position, {}, {}, SDLK_UNKNOWN});
}
void InputSystem::PointerMoveNow(int pointerId, Vec2 position) {
  HandleNowOrQueue({Event::Kind::Move, pointerId, position, {}, {}, SDLK_UNKNOWN});
}
void InputSystem::PointerUpNow(int pointerId, Vec2 position) {
  HandleNowOrQueue({Event::Kind::Up, pointerId, position, {}, {}, SDLK_UNKNOWN});
}
void InputSystem::ScrollNow(Vec2 position, Vec2 delta) {
  HandleNowOrQueue({Event::Kind::Scroll, kMousePointerId, position, delta, {}, SDLK_UNKNOWN});
}

// During Dispatch the event is handled inside the running handler's call and is finished before
// that handler goes on. This makes Handle re-entrant: the code below cannot assume that gestures
// or focus are unchanged after calling a handler.
void InputSystem::HandleNowOrQueue(Event event) {
  if (dispatching_)
    Handle(event);
  else
    queue_.push_back(std::move(event));
}
void InputSystem::Paste(std::string utf8) {
  queue_.push_back({Event::Kind::Paste, 0, {}, {}, std::move(utf8), SDLK_UNKNOWN});
}

void InputSystem::Dispatch() {
  if (dispatching_) {
    Log::Warning("InputSystem: Dispatch called from an event handler; ignored");
    return;
  }
  dispatching_ = true;
  // SDL starts text input by itself when video starts (an IME window may show): only a focused field wants it.
  if (!textInputActive_ && !engine_.config().headless && SDL_WasInit(SDL_INIT_VIDEO) && SDL_IsTextInputActive())
    SDL_StopTextInput();
  // The swap leaves queue_ empty for events that handlers add, so a handler that queues an event
  // each time cannot keep this loop running forever.
  batch_.swap(queue_);
  while (!batch_.empty()) {
    // Taken out before it is handled, because a handler may call Cancel, which erases from batch_
    // while this event is still in use.
    const Event event = std::move(batch_.front());
    batch_.pop_front();
    Handle(event);
  }
  dispatching_ = false;
  // The focused field may have been destroyed since the last frame.
  if (!focused_ && textInputActive_) SetTextInputActive(false);
}

void InputSystem::Handle(const Event& event) {
  switch (event.kind) {
    case Event::Kind::Down:
      HandleDown(event.pointerId, event.position);
      return;
    case Event::Kind::Move:
      HandleMove(event.pointerId, event.position);
      return;
    case Event::Kind::Up:
      HandleUp(event.pointerId, event.position);
      return;
    case Event::Kind::Scroll:
      HandleScroll(event.position, event.delta);
      return;
    case Event::Kind::DropFile:
      HandleDropFile(event.text);
      return;
    case Event::Kind::Key:
      HandleKey(event);
      return;
    case Event::Kind::Text:
    case Event::Kind::Composition:
    case Event::Kind::Paste:
      break;
  }
  // The three text kinds arrive here. With no focused, enabled field the text is dropped; unlike
  // keys, it has no other receiver.
  ITextInputHandler* handler = focusedHandler();
  if (!handler || !focused_->isActiveAndEnabled()) return;
  if (event.kind == Event::Kind::Text)
    handler->OnTextInput(event.text);
  else if (event.kind == Event::Kind::Composition)
    handler->OnTextComposition(event.text);
  else
    handler->OnPaste(event.text);
}

// The receiver is chosen when the key is handled, not when it was queued. If a press that focuses
// a field is queued before a key, the key goes to that field.
void InputSystem::HandleKey(const Event& event) {
  if (TextFieldTakesKeys()) {
    focusedHandler()->OnKey(event.key);
    return;
  }
  Component* component = keyHandler_.get();
  auto* handler = dynamic_cast<IKeyHandler*>(component);
  if (handler && component->isActiveAndEnabled()) handler->OnKeyDown({event.key, event.mods, event.repeat});
}

bool InputSystem::TextFieldTakesKeys() const { return focusedHandler() && focused_->isActiveAndEnabled(); }

// Null is accepted and leaves no handler. A component of the wrong kind leaves the current handler
// in place.
void InputSystem::SetKeyHandler(Component* handler) {
  if (handler && !dynamic_cast<IKeyHandler*>(handler)) {
    Log::Warning("InputSystem: SetKeyHandler on a component that takes no keys; ignored");
    return;
  }
  keyHandler_ = handler;
}

void InputSystem::ClearKeyHandler(const Component* handler) {
  if (keyHandler_.get() == handler) keyHandler_.reset();
}

void InputSystem::HandleDropFile(const std::string& path) {
  std::erase_if(fileDropListeners_, [](const FileDropEntry& entry) { return entry.owner.expired(); });
  // A copy: a listener may add another.
  const std::vector<FileDropEntry> listeners = fileDropListeners_;
  // Owners are checked again at each turn, since an earlier listener may have destroyed the owner
  // of a later one.
  for (const FileDropEntry& entry : listeners)
    if (!entry.owner.expired()) entry.listener(path);
}

void InputSystem::HandleDown(int pointerId, Vec2 position) {
  // A second down without an up (a lost release): finish the old gesture where it was.
  if (auto it = gestures_.find(pointerId); it != gestures_.end()) {
    // The shared copy keeps the gesture alive once it is erased from the map. It is erased first
    // so that handlers run by Release no longer see this pointer as down.
    const std::shared_ptr<Gesture> old = it->second;
    gestures_.erase(it);
    Release(*old, old->data.position, false);
  }
  positions_[pointerId] = position;
  if (pointerId != kKeyboardPointerId) ++handPresses_;
  // The ray-cast comes first because the focus rule needs its result. The old field therefore ends
  // its edit before any down handler of the new press runs.
  const Ref<GameObject> hitRef = Raycast(position);
  DropFocusOnPressOutside(hitRef.get());

  const auto gesture = std::make_shared<Gesture>();
  // Stored before the down handlers run, so that a Cancel from one of them finds this gesture and
  // marks it ended. The local shared pointer keeps data valid meanwhile.
  gestures_[pointerId] = gesture;
  PointerEventData& data = gesture->data;
  data.pointerId = pointerId;
  data.position = position;
  data.pressPosition = position;
  data.eligibleForClick = true;
  GameObject* hit = Alive(hitRef.get()) ? hitRef.get() : nullptr;  // an end-of-edit handler may have removed it
  data.rawPointerPress = hit;
  data.SetPointerCurrentRaycast(hit);
  // A press on empty space still leaves its gesture in the map, so the pointer counts as held, but
  // it has no target for a click or a drag.
  if (!hit) return;

  GameObject* downTarget = FindHandlerObject<IPointerDownHandler>(hit);
  data.pointerPress = downTarget;
  if (downTarget)
    Execute<IPointerDownHandler>(downTarget, gesture->ended, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  // If a down handler cancelled the gesture or destroyed the element, no click or drag target is
  // set.
  if (gesture->ended || !Alive(hit)) return;
  // Looked up after the down handlers ran, which may have rebuilt the element.
  GameObject* clickTarget = FindHandlerObject<IPointerClickHandler>(hit);
  // Kept apart from pointerPress, which names the down handler's object when there is one. The two
  // may differ, for example a child that takes the down inside a parent that takes the click.
  gesture->clickTarget = clickTarget;
  if (!downTarget) data.pointerPress = clickTarget;
  data.pointerDrag = FindDragObject(hit);
}

void InputSystem::HandleMove(int pointerId, Vec2 position) {
  positions_[pointerId] = position;
  const auto it = gestures_.find(pointerId);
  if (it == gestures_.end()) return;  // hover: only the position matters
  const std::shared_ptr<Gesture> gesture = it->second;
  PointerEventData& data = gesture->data;
  // Done even when no drag follows, so that delta is always measured from the previous event.
  UpdatePosition(data, position);
  GameObject* dragTarget = data.pointerDrag.get();
  // Without a drag target the gesture never becomes a drag and stays eligible for a click, however
  // far the pointer strays before it comes back.
  if (!Alive(dragTarget)) return;
  // Set before the begin handlers so that they can ask too. The position is captured by value, so
  // the answer is for this move.
  data.FindPointerCurrentRaycastWhenAsked([this, position] { return Raycast(position); });

  if (!data.dragging) {
    // Measured from the press, so small steps add up. With the default threshold of 10 and a press
    // at (100, 100), a move to (106, 108) is exactly 10 away and does not start a drag, while
    // (107, 108) does.
    if (pointerId != kKeyboardPointerId && (position - data.pressPosition).Length() <= dragThreshold_) return;
    data.dragging = true;
    // The click is lost from here on, even if a begin handler refuses the drag.
    data.eligibleForClick = false;
    Execute<IBeginDragHandler>(dragTarget, gesture->ended, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    if (gesture->ended) return;
    dragTarget = data.pointerDrag.get();  // a begin handler may have refused the drag
    if (!Alive(dragTarget)) return;
  }
  // The move that starts a drag also delivers the first OnDrag. Its delta covers just that move:
  // after two steps of 6 to the right it is 6, not the 12 since the press.
  Execute<IDragHandler>(dragTarget, gesture->ended, [&](IDragHandler& h) { h.OnDrag(data); });
}

void InputSystem::HandleUp(int pointerId, Vec2 position) {
  // The mouse still hovers after its button is released, so its position is kept; other pointers
  // are forgotten.
  if (pointerId == kMousePointerId)
    positions_[pointerId] = position;
  else
    positions_.erase(pointerId);
  const auto it = gestures_.find(pointerId);
  // An up without a gesture is normal, for instance after Cancel has already released it.
  if (it == gestures_.end()) return;
  const std::shared_ptr<Gesture> gesture = it->second;
  gestures_.erase(it);
  Release(*gesture, position, true);
}

void InputSystem::HandleScroll(Vec2 position, Vec2 delta) {
  positions_[kMousePointerId] = position;
  GameObject* hit = Raycast(position);
  GameObject* target = hit ? FindHandlerObject<IScrollHandler>(hit) : nullptr;
  if (!target) return;
  // A wheel turn gets event data of its own, so it leaves alone any gesture the mouse has in
  // progress.
  PointerEventData data;
  data.pointerId = kMousePointerId;
  data.position = position;
  data.pressPosition = position;
  data.SetPointerCurrentRaycast(hit);
  data.scrollDelta = delta;
  const bool never = false;
  Execute<IScrollHandler>(target, never, [&](IScrollHandler& h) { h.OnScroll(data); });
}

// The order is fixed: up, then click, then end of drag. Handlers of one step may destroy the
// targets of the next, so each target is checked just before its step.
void InputSystem::Release(Gesture& gesture, Vec2 position, bool allowClick) {
  if (gesture.ended) return;
  gesture.ended = true;  // the gesture is out of gestures_ now; nothing can cancel it twice
  // Passed to Execute in place of gesture.ended, which is already true and would stop each call
  // before its first handler.
  const bool never = false;
  PointerEventData& data = gesture.data;
  UpdatePosition(data, position);
  // Hit before the up handlers run: a button shrunk while pressed grows back in its up.
  const Ref<GameObject> hit = Raycast(position);
  data.SetPointerCurrentRaycast(hit.get());

  if (GameObject* pressed = data.rawPointerPress.get(); Alive(pressed))
    if (GameObject* upTarget = FindHandlerObject<IPointerUpHandler>(pressed))
      Execute<IPointerUpHandler>(upTarget, never, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });

  if (allowClick && data.eligibleForClick) {
    GameObject* clickTarget = gesture.clickTarget.get();
    // Compares the click handlers' objects, not the elements hit. Pressing a button's label and
    // releasing on its icon clicks if both lead up to the same button; releasing on a neighbour
    // does not.
    if (Alive(clickTarget) && Alive(hit.get()) && FindHandlerObject<IPointerClickHandler>(hit.get()) == clickTarget)
      Execute<IPointerClickHandler>(clickTarget, never, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  }

  if (data.dragging)
    if (GameObject* dragTarget = data.pointerDrag.get(); Alive(dragTarget))
      Execute<IEndDragHandler>(dragTarget, never, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  // Cleared last, so the up and end-drag handlers can still see that this was a drag.
  data.dragging = false;
}

void InputSystem::Cancel() {
  // A file dropped just before the window lost its focus still counts.
  const auto notDrop = [](const Event& event) { return event.kind != Event::Kind::DropFile; };
  // Both queues are filtered because Cancel may be called by a handler during Dispatch, with the
  // rest of the frame's events still in batch_.
  std::erase_if(queue_, notDrop);
  std::erase_if(batch_, notDrop);
  // Moved to a local so that handlers run below find no gestures: a nested Cancel has nothing to
  // release twice, and a new press cannot disturb this loop.
  auto gestures = std::move(gestures_);
  gestures_.clear();
  for (auto& [id, gesture] : gestures) {
    if (id != kMousePointerId) positions_.erase(id);
    Release(*gesture, gesture->data.position, false);
  }
}

void InputSystem::UpdatePosition(PointerEventData& data, Vec2 position) {
  // The delta must be taken before position is overwritten, or it would be zero each time.
  data.delta = position - data.position;
  data.position = position;
}

// Walks the whole scene without stopping early, since a later item may cover an earlier hit. Each
// call costs a full traversal.
GameObject* InputSystem::Raycast(Vec2 position) const {
  GameObject* hit = nullptr;
  // Items come in drawing order, so the last one that passes is the topmost.
  ForEachDrawable(engine_.world(), [&](const DrawItem& item) {
    if (item.raycastBlocked || !item.drawable->raycastTarget()) return;
    // Masked away: not there for the pointer either (an empty clip hides everything, even its corner).
    if (item.clip && (item.clip->width <= 0 || item.clip->height <= 0 || !item.clip->Contains(position))) return;
    const Affine& m = item.objectToWorld;
    // Scaled to nothing (a pop-in tween at zero): its inverse would map every point to its centre.
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return;
    // The canvas point is taken into the object's own space, so HitTest need not know about its
    // scale or rotation.
    if (item.drawable->HitTest(m.Inverse().Apply(position))) hit = item.object;
  });
  return hit;
}

bool InputSystem::IsPointerOverObject() const {
  // One ray-cast for each known pointer until one hits.
  for (const auto& [id, position] : positions_)
    if (Raycast(position)) return true;
  return false;
}

bool InputSystem::IsPointerOverObject(int pointerId) const {
  const auto it = positions_.find(pointerId);
  return it != positions_.end() && Raycast(it->second) != nullptr;
}

// --- focus and text -----------------------------------------------------------------------

ITextInputHandler* InputSystem::focusedHandler() const { return dynamic_cast<ITextInputHandler*>(focused_.get()); }

void InputSystem::SetFocus(Component* field) {
  // Setting the same field again does nothing, so its edit is not ended and restarted.
  if (field == focused_.get()) return;
  auto* handler = dynamic_cast<ITextInputHandler*>(field);
  if (field && !handler) {
    Log::Warning("InputSystem: SetFocus on a component that takes no text input; ignored");
    return;
  }
  ITextInputHandler* previous = focusedHandler();
  // Changed before OnFocusLost is called, so the old field's handler already sees the new focus,
  // and any SetFocus it makes itself is not overwritten afterwards.
  focused_ = field;
  if (previous) previous->OnFocusLost();
  if (focused_.get() != field) return;  // the old field's end-of-edit handler moved the focus itself
  SetTextInputActive(field != nullptr);
  if (handler) handler->OnFocusGained();
}

void InputSystem::ClearFocus() { SetFocus(nullptr); }

void InputSystem::DropFocusOnPressOutside(GameObject* hit) {
  Component* field = focused_.get();
  if (!field) return;
  GameObject* fieldObject = field->gameObject();
  // A press on the field or on something below it keeps the focus. A press on empty space, where
  // hit is null, drops it.
  if (hit && (hit == fieldObject || hit->IsChildOf(fieldObject))) return;
  ClearFocus();
}

void InputSystem::SetTextInputActive(bool active) {
  if (active == textInputActive_) return;
  // Recorded even when SDL is not touched, so the flag follows the focus in headless runs as well.
  textInputActive_ = active;
  if (engine_.config().headless || !SDL_WasInit(SDL_INIT_VIDEO)) return;  // headless: focus is all there is
  if (active)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

// --- SDL events ---------------------------------------------------------------------------

std::optional<int> InputSystem::FingerPointerId(SDL_TouchID touch, SDL_FingerID finger, bool create) {
  const auto key = std::make_pair(touch, finger);
  if (auto it = fingers_.find(key); it != fingers_.end()) return it->second;
  // Only a press may create a number; a motion or lift of an unknown finger gets none.
  if (!create) return std::nullopt;
  // SDL's finger ids are large and arbitrary: hand out the smallest free small number instead.
  const auto taken = [this](int candidate) {
    for (const auto& entry : fingers_)
      if (entry.second == candidate) return true;
    return false;
  };
  // With fingers 0 and 1 down, lifting 0 makes the next press 0 again. Numbers start at 0, so they
  // never meet the negative ids of the mouse and the keyboard pointer.
  int id = 0;
  while (taken(id)) ++id;
  fingers_[key] = id;
  return id;
}

void InputSystem::HandleSdlEvent(const SDL_Event& event, const WindowToCanvas& toCanvas, Vec2 windowSize) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& b = event.button;
      if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;  // touches come as fingers
      const Vec2 p = toCanvas({static_cast<float>(b.x), static_cast<float>(b.y)});
      if (event.type == SDL_MOUSEBUTTONDOWN)
        PointerDown(kMousePointerId, p);
      else
        PointerUp(kMousePointerId, p);
      return;
    }
    case SDL_MOUSEWHEEL: {
      const SDL_MouseWheelEvent& w = event.wheel;
      if (w.which == SDL_TOUCH_MOUSEID) return;
      // SDL reverses the values when the system's scrolling is flipped; multiplying by -1 turns
      // them back, so -1 becomes 1.
      const float flip = w.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
      Scroll(toCanvas({static_cast<float>(w.mouseX), static_cast<float>(w.mouseY)}),
             {w.preciseX * flip, w.preciseY * flip});
      return;
    }
    case SDL_MOUSEMOTION: {
      const SDL_MouseMotionEvent& m = event.motion;
      if (m.which == SDL_TOUCH_MOUSEID) return;
      PointerMove(kMousePointerId, toCanvas({static_cast<float>(m.x), static_cast<float>(m.y)}));
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& f = event.tfinger;
      if (f.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse already counted
      const std::optional<int> id = FingerPointerId(f.touchId, f.fingerId, event.type == SDL_FINGERDOWN);
      if (!id) return;  // motion or lift of a finger whose press we never saw
      // A finger at x = 0.5 in a window 800 wide is at 400 before toCanvas is applied.
      const Vec2 p = toCanvas({f.x * windowSize.x, f.y * windowSize.y});
      if (event.type == SDL_FINGERDOWN) {
        PointerDown(*id, p);
      } else if (event.type == SDL_FINGERMOTION) {
        PointerMove(*id, p);
      } else {
        PointerUp(*id, p);
        // The number is freed when the up is queued, not when it is handled. A new finger may
        // reuse it in the same frame, which works because its down is queued behind that up.
        fingers_.erase({f.touchId, f.fingerId});
      }
      return;
    }
    case SDL_TEXTINPUT:
      TypeText(event.text.text);
      return;
    case SDL_TEXTEDITING:
      ComposeText(event.edit.text);
      return;
    case SDL_DROPFILE:
      if (event.drop.file) {
        DropFile(event.drop.file);
        SDL_free(event.drop.file);
      }
      return;
    case SDL_DROPTEXT:  // dragged text is not taken, but SDL hands it over all the same
      SDL_free(event.drop.file);
      return;
    case SDL_KEYDOWN:
      // Tested before PressKey, so the shortcut's key is not delivered as a key as well. The
      // clipboard is read now, and the queued event carries the text it held at this moment.
      if (IsPasteShortcut(event.key.keysym)) {
        Paste(clipboardReader_ ? clipboardReader_() : SdlClipboardText());
        return;
      }
      PressKey(event.key.keysym.sym, event.key.keysym.mod, event.key.repeat != 0);
      return;
    default:
      return;
  }
}

}  // namespace engine
