#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Drawable.h"
#include "engine/render/Traversal.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/IKeyDragTarget.h"
#include "engine/ui/InputField.h"
#include "engine/ui/KeyShortcut.h"

namespace engine {
namespace {

// Whether the ring shows: once a key moved the focus, until a pointer is pressed. Kept by the
// engine, so a keyboard player still sees it in the next scene.
struct RingShown {
  explicit RingShown(Engine&) {}
  bool on = false;
  int handPresses = 0;  // InputSystem::handPresses when the ring was last shown or hidden
};

// Rows of the reading order: centres closer in height than this read as one row.
constexpr float kRowHeight = 40;
// An arrow reaches things at most this many times further aside than ahead.
constexpr float kWidestSideways = 2;
// Sideways distance counts this much more than distance along an arrow's direction.
constexpr float kSidewaysWeight = 2;
// A key turns the wheel at most this often looking for the next item of a list.
constexpr int kMostNotchesPerKey = 8;

template <class T>
T* Enabled(const GameObject* object) {
  T* found = object->GetComponent<T>();
  auto* component = dynamic_cast<Component*>(found);
  return component && component->isActiveAndEnabled() ? found : nullptr;
}

bool TakesPresses(const GameObject* object) {
  return Enabled<IPointerDownHandler>(object) || Enabled<IPointerClickHandler>(object);
}

// The thing a press on `hit` would reach, when keyboard play can use it: the nearest object up
// from it that takes presses, if that is a button, a text field or a piece that can be lifted now.
GameObject* TargetOf(GameObject* hit) {
  for (GameObject* object = hit; object; object = object->parent()) {
    if (auto* drag = Enabled<IKeyDragTarget>(object)) return drag->CanLiftByKeys() ? object : nullptr;
    if (auto* button = Enabled<Button>(object)) return button->IsInteractable() ? object : nullptr;
    if (auto* field = Enabled<InputField>(object)) return field->interactable() ? object : nullptr;
    if (TakesPresses(object)) return nullptr;
  }
  return nullptr;
}

Vec2 PressPoint(const GameObject* object) {
  if (auto* drag = Enabled<IKeyDragTarget>(object)) return drag->LiftPoint();
  const Vec3 p = object->position();
  return {p.x, p.y};
}

Rect Union(Rect a, Rect b) {
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

// What a pointer can press of the object's subtree, in canvas units (what shows of it, or all of
// it when `wholly`); none when nothing shows.
std::optional<Rect> PressableBounds(World& world, const GameObject* object, bool wholly = false) {
  std::optional<Rect> bounds;
  ForEachDrawable(world, [&](const DrawItem& item) {
    if (item.raycastBlocked || !item.drawable->raycastTarget()) return;
    if (item.object != object && !item.object->IsChildOf(object)) return;
    Rect r = BoundsInWorld(item.objectToWorld, item.object->rect());
    if (item.clip && !wholly) r = Intersect(r, *item.clip);
    if (r.width <= 0 || r.height <= 0) return;
    bounds = bounds ? Union(*bounds, r) : r;
  });
  return bounds;
}

bool IsSubmit(const KeyPress& press) {
  return (press.key == SDLK_RETURN || press.key == SDLK_KP_ENTER || press.key == SDLK_SPACE) && !press.alt() &&
         !press.command();
}

// The arrow key's direction, x right and y up; none for other keys.
std::optional<std::pair<int, int>> ArrowOf(const KeyPress& press) {
  if (press.command() || press.alt()) return std::nullopt;
  switch (press.key) {
    case SDLK_LEFT:
      return std::pair{-1, 0};
    case SDLK_RIGHT:
      return std::pair{1, 0};
    case SDLK_UP:
      return std::pair{0, 1};
    case SDLK_DOWN:
      return std::pair{0, -1};
    default:
      return std::nullopt;
  }
}

}  // namespace

void FocusNavigator::AddShortcut(SDL_Keycode key, bool command, std::function<void()> action) {
  if (action) shortcuts_.push_back({key, command, std::move(action)});
}

InputSystem& FocusNavigator::input() const { return Engine::Get().Service<InputSystem>(); }

GameObject* FocusNavigator::focused() const { return lifted_ ? lifted_.get() : focused_.get(); }

bool FocusNavigator::ringShown() const { return ringObject_ && ringObject_->activeSelf(); }

void FocusNavigator::Awake() {
  GameObject* ring = GameObject::Create("FocusRing", gameObject());
  ring->AddComponent<FocusRing>()->breathes = ringBreathes;
  ringObject_ = ring;
  ring->SetActive(false);
}

void FocusNavigator::OnEnable() { input().SetKeyHandler(this); }

void FocusNavigator::OnDisable() {
  input().ClearKeyHandler(this);
  if (lifted_) EndLift(pointer_);
}

std::vector<FocusNavigator::Target> FocusNavigator::Targets() const {
  World& world = Engine::Get().world();
  std::vector<GameObject*> owners;
  ForEachDrawable(world, [&](const DrawItem& item) {
    if (item.raycastBlocked || !item.drawable->raycastTarget()) return;
    GameObject* owner = TargetOf(item.object);
    if (owner && std::find(owners.begin(), owners.end(), owner) == owners.end()) owners.push_back(owner);
  });
  // Only what a press at its point would really reach: nothing covers it there.
  std::vector<Target> targets;
  const InputSystem& in = input();
  for (GameObject* owner : owners) {
    const Vec2 point = PressPoint(owner);
    if (GameObject* hit = in.Raycast(point); hit && TargetOf(hit) == owner) targets.push_back({owner, point});
  }
  return targets;
}

std::vector<FocusNavigator::Target> FocusNavigator::InReadingOrder(std::vector<Target> targets) {
  const auto row = [](const Target& t) { return std::lround(-t.point.y / kRowHeight); };
  std::stable_sort(targets.begin(), targets.end(), [&](const Target& a, const Target& b) {
    if (row(a) != row(b)) return row(a) < row(b);
    return a.point.x < b.point.x;
  });
  return targets;
}

std::vector<GameObject*> FocusNavigator::Reachable() const {
  std::vector<GameObject*> objects;
  for (const Target& t : InReadingOrder(Targets())) objects.push_back(t.object);
  return objects;
}

std::optional<FocusNavigator::Target> FocusNavigator::Find(const std::vector<Target>& targets,
                                                           const GameObject* object) const {
  for (const Target& t : targets)
    if (t.object == object) return t;
  return std::nullopt;
}

void FocusNavigator::Show() {
  RingShown& shown = Engine::Get().Service<RingShown>();
  shown.on = true;
  shown.handPresses = input().handPresses();  // only a press after this key hides it
}

void FocusNavigator::Focus(const Target& target) {
  focused_ = target.object;
  everFocused_ = true;
  focusPoint_ = target.point;
  Show();
  PlaceRing();
}

bool FocusNavigator::Refocus(const std::vector<Target>& targets) {
  if (!everFocused_) {
    // Nothing was focused yet: start at the top of the reading order.
    if (targets.empty()) return false;
    const Target first = InReadingOrder(targets).front();
    focused_ = first.object;
    focusPoint_ = first.point;
    everFocused_ = true;
    return true;
  }
  const Target* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const Target& t : targets)
    if (const float d = (t.point - focusPoint_).Length(); d < bestDistance) {
      bestDistance = d;
      best = &t;
    }
  if (!best) return false;
  focused_ = best->object;
  focusPoint_ = best->point;
  return true;
}

bool FocusNavigator::ShowOnly(const std::vector<Target>& targets, const std::optional<Target>& current) {
  if (current && Engine::Get().Service<RingShown>().on) return false;
  if (current)
    Focus(*current);
  else if (Refocus(targets))
    Focus({focused_.get(), focusPoint_});
  return true;
}

void FocusNavigator::MoveInOrder(int step) {
  const std::vector<Target> targets = InReadingOrder(Targets());
  if (targets.empty()) return;
  const auto at =
      std::find_if(targets.begin(), targets.end(), [&](const Target& t) { return t.object == focused_.get(); });
  const bool wasShown = Engine::Get().Service<RingShown>().on;
  if (at == targets.end()) {
    // The first key shows where the focus starts.
    Focus(step > 0 ? targets.front() : targets.back());
    return;
  }
  if (!wasShown) {
    Focus(*at);
    return;
  }
  const auto n = static_cast<long>(targets.size());
  const long index = ((at - targets.begin()) + step + n) % n;
  Focus(targets[static_cast<size_t>(index)]);
}

void FocusNavigator::MoveInDirection(int dx, int dy) {
  std::vector<Target> targets = Targets();
  std::optional<Target> current = Find(targets, focused_.get());
  if (ShowOnly(targets, current)) return;
  const Vec2 direction{static_cast<float>(dx), static_cast<float>(dy)};
  // The nearest that way, among the targets inside `area` (all when null).
  const auto nearest = [&](const Target& from, const GameObject* area) -> std::optional<Target> {
    std::optional<Target> best;
    float bestScore = std::numeric_limits<float>::max();
    for (const Target& t : targets) {
      if (t.object == from.object || (area && !t.object->IsChildOf(area))) continue;
      const Vec2 v = t.point - from.point;
      const float along = v.x * direction.x + v.y * direction.y;
      const float sideways = std::fabs(v.x * direction.y - v.y * direction.x);
      // Within a cone about the arrow: Right never lands on something mostly below.
      if (along <= 0 || sideways > kWidestSideways * along) continue;
      if (const float score = along + kSidewaysWeight * sideways; score < bestScore) {
        bestScore = score;
        best = t;
      }
    }
    return best;
  };
  GameObject* list = nullptr;
  for (GameObject* o = current->object->parent(); o && !list; o = o->parent())
    if (Enabled<IScrollHandler>(o)) list = o;
  std::optional<Target> next = list ? nearest(*current, list) : std::nullopt;
  // At the edge of what a scrolling list shows: turn the wheel, as the mouse would, until the
  // next item comes into sight or the list goes no further; only then leave the list.
  for (int notch = 0; list && !next && notch < kMostNotchesPerKey; ++notch) {
    const Vec3 before = current->object->position();
    input().ScrollNow(current->point, {static_cast<float>(-dx), static_cast<float>(dy)});
    const Vec3 after = current->object->position();
    if (after == before) break;
    current->point = current->point + Vec2{after.x - before.x, after.y - before.y};
    targets = Targets();
    next = nearest(*current, list);
  }
  // An item come into sight at the list's edge is scrolled on until it shows whole.
  for (int notch = 0; list && next && next->object->IsChildOf(list) && notch < kMostNotchesPerKey; ++notch) {
    World& world = Engine::Get().world();
    const std::optional<Rect> shows = PressableBounds(world, next->object);
    const std::optional<Rect> whole = PressableBounds(world, next->object, true);
    if (!shows || !whole || (shows->width >= whole->width - 1 && shows->height >= whole->height - 1)) break;
    const Vec3 before = next->object->position();
    input().ScrollNow(next->point, {static_cast<float>(-dx), static_cast<float>(dy)});
    const Vec3 after = next->object->position();
    if (after == before) break;
    next->point = next->point + Vec2{after.x - before.x, after.y - before.y};
  }
  if (!next) next = nearest(*current, nullptr);
  if (next) Focus(*next);
}

void FocusNavigator::Tap(Vec2 point) {
  InputSystem& in = input();
  in.PointerDownNow(kKeyboardPointerId, point);
  in.PointerUpNow(kKeyboardPointerId, point);
}

void FocusNavigator::Activate() {
  const std::vector<Target> targets = Targets();
  const std::optional<Target> current = Find(targets, focused_.get());
  if (ShowOnly(targets, current)) return;
  if (auto* drag = Enabled<IKeyDragTarget>(current->object)) {
    Lift(current->object, *drag, current->point);
    return;
  }
  Tap(current->point);
}

bool FocusNavigator::PressShortcut(const KeyPress& press, bool buttons) {
  // The top-most uncovered button carrying the key (the last in drawing order): a panel's close
  // button before the screen's back button.
  const std::vector<Target> targets = buttons ? Targets() : std::vector<Target>{};
  for (auto t = targets.rbegin(); t != targets.rend(); ++t)
    if (auto* shortcut = Enabled<KeyShortcut>(t->object); shortcut && shortcut->Matches(press)) {
      Tap(t->point);
      return true;
    }
  for (const Shortcut& s : shortcuts_)
    if (KeyShortcut::Matches(s.key, s.command, press)) {
      s.action();
      return true;
    }
  return false;
}

void FocusNavigator::Lift(GameObject* object, IKeyDragTarget& drag, Vec2 point) {
  InputSystem& in = input();
  in.PointerDownNow(kKeyboardPointerId, point);
  if (!drag.IsLiftedByKeys()) {
    in.PointerUpNow(kKeyboardPointerId, point);
    return;
  }
  lifted_ = object;
  pointer_ = point;
  // Straight onto the nearest place, so the landing highlight shows at once.
  MovePointer(drag.StepPointer(pointer_, 0, 0).value_or(pointer_));
  PlaceRing();
}

void FocusNavigator::MovePointer(Vec2 to) {
  pointer_ = to;
  input().PointerMoveNow(kKeyboardPointerId, to);
}

void FocusNavigator::EndLift(Vec2 releaseAt) {
  lifted_.reset();
  input().PointerUpNow(kKeyboardPointerId, releaseAt);
}

void FocusNavigator::HandleLiftedKey(const KeyPress& press) {
  auto* drag = Enabled<IKeyDragTarget>(lifted_.get());
  if (const auto arrow = ArrowOf(press)) {
    if (drag)
      if (const std::optional<Vec2> to = drag->StepPointer(pointer_, arrow->first, arrow->second)) MovePointer(*to);
    PlaceRing();
    return;
  }
  if (IsSubmit(press)) {
    EndLift(pointer_);  // a drop: it snaps where it fits or flies back
    PlaceRing();
    return;
  }
  if (press.key == SDLK_ESCAPE) {
    if (drag) MovePointer(drag->PutBackPointer(pointer_));  // released where it cannot land: back it goes
    EndLift(pointer_);
    PlaceRing();
    return;
  }
  // The keyboard's pointer holds the piece: a button pressed with it now would drop the piece first.
  PressShortcut(press, false);
}

void FocusNavigator::OnKeyDown(const KeyPress& press) {
  // A held key walks on (arrows, Tab) but presses, drops and shortcuts only once.
  if (press.repeat && press.key != SDLK_TAB && !ArrowOf(press)) return;
  if (lifted_) {
    HandleLiftedKey(press);
    return;
  }
  if (press.key == SDLK_TAB && !press.command() && !press.alt()) {
    MoveInOrder(press.shift() ? -1 : 1);
    return;
  }
  if (const auto arrow = ArrowOf(press)) {
    MoveInDirection(arrow->first, arrow->second);
    return;
  }
  if (IsSubmit(press)) {
    Activate();
    return;
  }
  PressShortcut(press, true);
}

void FocusNavigator::Update() {
  InputSystem& in = input();
  // The keyboard's gesture may have been ended from elsewhere (the window lost the focus).
  if (lifted_ && !in.IsPointerDown(kKeyboardPointerId)) lifted_.reset();
  RingShown& shown = Engine::Get().Service<RingShown>();
  // A pointer pressed, even one already released again (a click within a frame): the player
  // has the mouse or a finger on the game again.
  if (in.pointerCount() > (in.IsPointerDown(kKeyboardPointerId) ? 1 : 0) || in.handPresses() != shown.handPresses)
    shown.on = false;
  shown.handPresses = in.handPresses();
  PlaceRing();
}

void FocusNavigator::PlaceRing() {
  GameObject* ring = ringObject_.get();
  if (!ring) return;
  const bool shown = Engine::Get().Service<RingShown>().on;
  if (shown && !lifted_) {
    const std::vector<Target> targets = Targets();
    if (const std::optional<Target> current = Find(targets, focused_.get()))
      focusPoint_ = current->point;
    else if (!Refocus(targets))
      focused_.reset();
  }
  GameObject* on = focused();
  const std::optional<Rect> bounds = shown && on ? PressableBounds(Engine::Get().world(), on) : std::nullopt;
  ring->SetActive(bounds.has_value());
  if (!bounds) return;
  ring->SetPosition({bounds->x + bounds->width / 2, bounds->y + bounds->height / 2, 0});
  ring->SetSize({bounds->width, bounds->height});
}

}  // namespace engine
