// SDL mouse, finger, text, key and drop-file events turned into pointer events, text for the
// focused field and dropped files for their listeners.
#include <SDL.h>

#include "tests/engine/input/InputFixture.h"

namespace engine::testing {
namespace {

// The window is 375 x 667 window units showing the 750 x 1334 canvas: 2 canvas units per
// window unit, y flipped, origin at the centre.
constexpr Vec2 kWindow{375, 667};
// Worked through: window point (237.5, 233.5) gives ((237.5 - 187.5) * 2, (333.5 - 233.5) * 2),
// which is canvas (100, 200).
Vec2 WindowToCanvas(Vec2 p) { return {(p.x - kWindow.x / 2) * 2, (kWindow.y / 2 - p.y) * 2}; }

SDL_Event MouseButton(Uint32 type, float x, float y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = static_cast<Sint32>(x);
  e.button.y = static_cast<Sint32>(y);
  return e;
}
// The button state in the event stays zero, so a drag can only be known from the press fed before
// it.
SDL_Event MouseMotion(float x, float y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = static_cast<Sint32>(x);
  e.motion.y = static_cast<Sint32>(y);
  return e;
}
// Finger positions are fractions of the window, not window units: 0.5 down a 667-unit window is
// 333.5. The input therefore needs the window size that Feed passes along, as well as the mapping.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float nx, float ny, SDL_TouchID touch = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = finger;
  e.tfinger.x = nx;
  e.tfinger.y = ny;
  return e;
}

class SdlEvents : public InputFixture {
 protected:
  // All the events go in before a single frame runs, so a whole press and release may fall within
  // one frame. Look at the results only after this returns.
  void Feed(const std::vector<SDL_Event>& events) {
    for (const SDL_Event& e : events) input().HandleSdlEvent(e, WindowToCanvas, kWindow);
    Frame();
  }
};

TEST_F(SdlEvents, MouseAndTouchEachCountOnceWhateverSdlSynthesises) {
  // A box at canvas (100, 200): window point (237.5, 233.5), normalised (0.6333, 0.3501).
  GameObject* box = Box("box", {100, 200}, {40, 40});
  Record(box);
  const float nx = 237.5f / kWindow.x, ny = 233.5f / kWindow.y;
  struct Case {
    const char* name;
    std::vector<SDL_Event> events;
  };
  const Case cases[] = {
      {"mouse, with the touch SDL makes of it",
       {MouseButton(SDL_MOUSEBUTTONDOWN, 237.5f, 233.5f), Finger(SDL_FINGERDOWN, 0, nx, ny, SDL_MOUSE_TOUCHID),
        MouseButton(SDL_MOUSEBUTTONUP, 237.5f, 233.5f), Finger(SDL_FINGERUP, 0, nx, ny, SDL_MOUSE_TOUCHID)}},
      {"touch, with the mouse SDL makes of it",
       {Finger(SDL_FINGERDOWN, 77, nx, ny), MouseButton(SDL_MOUSEBUTTONDOWN, 237.5f, 233.5f, SDL_TOUCH_MOUSEID),
        Finger(SDL_FINGERUP, 77, nx, ny), MouseButton(SDL_MOUSEBUTTONUP, 237.5f, 233.5f, SDL_TOUCH_MOUSEID)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases share one box and one journal, so the second would otherwise still see the first
    // one's entries.
    journal.clear();
    Feed(c.events);
    // Comparing the whole list catches a gesture counted twice, which would leave extra entries.
    // The names carry no "#" suffix, so finger 77 is reported under the first pointer id.
    EXPECT_EQ(journal, (std::vector<std::string>{"box:Down", "box:Up", "box:Click"}));
    // A synthesised press that had been taken as a pointer of its own could show up here even if
    // no handler heard of it.
    EXPECT_EQ(input().pointerCount(), 0);
  }
}

TEST_F(SdlEvents, OnlyTheLeftMouseButtonPresses) {
  Record(Box("box", {0, 0}, {40, 40}));
  // (187, 333) maps to canvas (-1, 1), inside the box, so only the choice of button can keep the
  // journal empty.
  Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 187, 333, 0, SDL_BUTTON_RIGHT),
        MouseButton(SDL_MOUSEBUTTONUP, 187, 333, 0, SDL_BUTTON_RIGHT)});
  EXPECT_TRUE(journal.empty());
}

TEST_F(SdlEvents, MouseDragMovesThroughTheMapping) {
  Recorder* recorder = Record(Box("piece", {0, 0}, {40, 40}));
  Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 187, 333), MouseMotion(197, 333), MouseMotion(197, 303),
        MouseMotion(197, 303, SDL_TOUCH_MOUSEID), MouseButton(SDL_MOUSEBUTTONUP, 197, 303)});
  // The two positions are (19, 1) and (19, 61). The press and the release add none, and the motion
  // marked as coming from a touch must not add a third.
  EXPECT_EQ(recorder->dragPositions, (std::vector<Vec2>{WindowToCanvas({197, 333}), WindowToCanvas({197, 303})}));
}

TEST_F(SdlEvents, FingersGetSmallSeparateIdsAndUnknownFingersAreIgnored) {
  // Window x 75 and 300 are canvas x -225 and 225, so the two 60-unit boxes lie far apart and each
  // finger can only hit its own.
  GameObject* left = Box("left", WindowToCanvas({75, 333.5f}), {60, 60});
  Record(left);
  GameObject* right = Box("right", WindowToCanvas({300, 333.5f}), {60, 60});
  Record(right);
  const float y = 0.5f;
  // SDL's finger ids may be large and in no order. Here 912345678 becomes the pointer without a
  // suffix and 5 becomes #1, by order of pressing and not by value.
  Feed({Finger(SDL_FINGERDOWN, 912345678, 75 / kWindow.x, y), Finger(SDL_FINGERDOWN, 5, 300 / kWindow.x, y),
        Finger(SDL_FINGERMOTION, 42, 0.1f, 0.1f),  // never pressed
        Finger(SDL_FINGERUP, 912345678, 75 / kWindow.x, y), Finger(SDL_FINGERUP, 5, 300 / kWindow.x, y)});
  EXPECT_EQ(journal, (std::vector<std::string>{"left:Down", "right:Down#1", "left:Up", "left:Click", "right:Up#1",
                                               "right:Click#1"}));

  // Lifted fingers free their ids.
  journal.clear();
  // Finger 6 presses the right-hand box, which had #1 before, and now gets no suffix: the id goes
  // with the free slot, not with the box.
  Feed({Finger(SDL_FINGERDOWN, 6, 300 / kWindow.x, y), Finger(SDL_FINGERUP, 6, 300 / kWindow.x, y)});
  EXPECT_EQ(journal, (std::vector<std::string>{"right:Down", "right:Up", "right:Click"}));
}

// A component that takes text input and writes down what it gets.
class TextSink : public Component, public ITextInputHandler {
 public:
  // One list for every kind of call, told apart by a prefix, so a test also checks the order
  // between text, keys and focus changes.
  std::vector<std::string> got;
  // The view does not own its characters, so a copy is kept for the comparison after the frame.
  void OnTextInput(std::string_view t) override { got.push_back("text:" + std::string(t)); }
  void OnTextComposition(std::string_view t) override { got.push_back("compose:" + std::string(t)); }
  void OnKey(SDL_Keycode key) override { got.push_back("key:" + std::to_string(key)); }
  void OnFocusGained() override { got.push_back("focus"); }
  void OnFocusLost() override { got.push_back("lost"); }
  void OnPaste(std::string_view t) override { got.push_back("paste:" + std::string(t)); }
};

// The repeat count stays zero, as for a first press; a test that wants a held key sets it on the
// result.
SDL_Event KeyDown(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  return e;
}

TEST_F(SdlEvents, PasteShortcutsPasteTheClipboardAndOtherKeysStayKeys) {
  auto* sink = GameObject::Create("field")->AddComponent<TextSink>();
  // A reader of the test's own makes the pasted text known and keeps the system clipboard out of
  // it.
  input().SetClipboardReader([] { return std::string("clip"); });
  input().SetFocus(sink);
  // SetFocus has already written "focus" by now; it is cleared so that only the keys' results
  // remain.
  sink->got.clear();
  // The first four are the paste forms: Ctrl+V, Gui+V, Shift+Insert and the paste key by itself,
  // with left and right modifiers mixed. The last three lack the right modifier and so must arrive
  // as plain keys.
  Feed({KeyDown(SDLK_v, KMOD_LCTRL), KeyDown(SDLK_v, KMOD_RGUI), KeyDown(SDLK_INSERT, KMOD_LSHIFT), KeyDown(SDLK_PASTE),
        KeyDown(SDLK_v), KeyDown(SDLK_v, KMOD_SHIFT), KeyDown(SDLK_INSERT)});
  EXPECT_EQ(sink->got, (std::vector<std::string>{"paste:clip", "paste:clip", "paste:clip", "paste:clip",
                                                 "key:" + std::to_string(SDLK_v), "key:" + std::to_string(SDLK_v),
                                                 "key:" + std::to_string(SDLK_INSERT)}));
}

TEST_F(SdlEvents, TextAndKeysGoToTheFocusedComponentOnly) {
  auto* sink = GameObject::Create("field")->AddComponent<TextSink>();
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // SDL keeps the text in a fixed array inside the event; SDL_strlcpy stays within it and ends it
  // with a zero. The letter takes more than one byte in UTF-8, so it also shows that text is not
  // cut into bytes.
  SDL_strlcpy(text.text.text, "é", sizeof(text.text.text));
  SDL_Event edit{};
  edit.type = SDL_TEXTEDITING;
  SDL_strlcpy(edit.edit.text, "k", sizeof(edit.edit.text));
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_BACKSPACE;

  Feed({text, key});  // nothing focused: dropped
  EXPECT_TRUE(sink->got.empty());

  input().SetFocus(sink);
  Feed({edit, text, key});
  // Clearing the focus tells the field at once, and the text fed after it goes nowhere, so "lost"
  // is the last entry.
  input().ClearFocus();
  Feed({text});
  EXPECT_EQ(sink->got, (std::vector<std::string>{"focus", "compose:k", "text:é",
                                                 "key:" + std::to_string(SDLK_BACKSPACE), "lost"}));
}

// A key handler that writes down the keys and modifiers it gets.
class KeySink : public Component, public IKeyHandler {
 public:
  std::vector<std::string> got;
  void OnKeyDown(const KeyPress& p) override {
    // The marks come in a fixed order: command, shift, alt, repeat. Ctrl+Z, for example, is
    // written as the key's number followed by "+cmd".
    got.push_back(std::to_string(p.key) + (p.command() ? "+cmd" : "") + (p.shift() ? "+shift" : "") +
                  (p.alt() ? "+alt" : "") + (p.repeat ? "+repeat" : ""));
  }
};

TEST_F(SdlEvents, KeysNoFieldTakesGoToTheKeyHandlerWithTheirModifiers) {
  auto* keys = GameObject::Create("keys")->AddComponent<KeySink>();
  auto* sink = GameObject::Create("field")->AddComponent<TextSink>();
  input().SetKeyHandler(keys);
  SDL_Event held = KeyDown(SDLK_DOWN);
  held.key.repeat = 1;
  // The text field exists but has no focus, so it must not hold these keys back. Caps Lock is no
  // modifier here: h arrives without a mark.
  Feed({KeyDown(SDLK_z, KMOD_LCTRL), KeyDown(SDLK_TAB, KMOD_RSHIFT), KeyDown(SDLK_RETURN, KMOD_LALT),
        KeyDown(SDLK_h, KMOD_CAPS), held});
  const std::string z = std::to_string(SDLK_z), tab = std::to_string(SDLK_TAB), enter = std::to_string(SDLK_RETURN),
                    h = std::to_string(SDLK_h), down = std::to_string(SDLK_DOWN);
  EXPECT_EQ(keys->got, (std::vector<std::string>{z + "+cmd", tab + "+shift", enter + "+alt", h, down + "+repeat"}));

  // A focused field takes every key while it is enabled; the handler gets them again after.
  keys->got.clear();
  input().SetFocus(sink);
  Feed({KeyDown(SDLK_h)});
  // The field is disabled but not unfocused, so it hears no "lost"; the next key passes it by and
  // goes to the handler.
  sink->SetEnabled(false);
  Feed({KeyDown(SDLK_m)});
  EXPECT_EQ(sink->got, (std::vector<std::string>{"focus", "key:" + h}));
  EXPECT_EQ(keys->got, (std::vector<std::string>{std::to_string(SDLK_m)}));

  // An old handler going away does not take the keys from a newer one.
  auto* newer = GameObject::Create("newer")->AddComponent<KeySink>();
  input().SetKeyHandler(newer);
  // Clearing names the handler it means, so this does nothing while newer is the one set. An old
  // handler may thus be cleared after its successor was set.
  input().ClearKeyHandler(keys);
  input().ClearFocus();
  Feed({KeyDown(SDLK_ESCAPE)});
  EXPECT_EQ(newer->got, (std::vector<std::string>{std::to_string(SDLK_ESCAPE)}));
  input().ClearKeyHandler(newer);
  // With the current handler cleared and no focus, the key is dropped, and the count stays at one.
  Feed({KeyDown(SDLK_ESCAPE)});
  EXPECT_EQ(newer->got.size(), 1u);
}

TEST_F(SdlEvents, FocusRefusesComponentsThatTakeNoText) {
  auto* recorder = Record(Box("box", {0, 0}, {10, 10}));
  // A Recorder handles pointers, not text, so the request leaves the focus empty.
  input().SetFocus(recorder);
  EXPECT_EQ(input().focused(), nullptr);
}

TEST_F(SdlEvents, DroppedFilesReachLiveListenersInOrderAndOutlastAFocusChange) {
  GameObject* first = GameObject::Create("first");
  GameObject* gone = GameObject::Create("gone");
  std::vector<std::string> got;
  input().AddFileDropListener(first->AddComponent<TapRecorder>(&journal, "a"),
                              [&got](const std::string& path) { got.push_back("first:" + path); });
  input().AddFileDropListener(gone->AddComponent<TapRecorder>(&journal, "b"),
                              [&got](const std::string& path) { got.push_back("gone:" + path); });
  // The frame after Destroy lets the object go before any file is dropped. Its listener was
  // registered with a component of that object and must go silent with it.
  GameObject::Destroy(gone);
  Frame();

  auto drop = [](const char* path) {
    SDL_Event e{};
    e.type = SDL_DROPFILE;
    e.drop.file = SDL_strdup(path);  // freed by the input system, as SDL's own
    return e;
  };
  // Feed would run a frame straight after the events; they are handed over directly so that Cancel
  // can come in between.
  for (const SDL_Event& e : {drop("/tmp/one.png"), drop("/tmp/two.jpg")})
    input().HandleSdlEvent(e, WindowToCanvas, kWindow);
  input().Cancel();  // the window lost its focus before the next frame
  Frame();
  EXPECT_EQ(got, (std::vector<std::string>{"first:/tmp/one.png", "first:/tmp/two.jpg"}));
}

}  // namespace
}  // namespace engine::testing
