// The interface through which the InputSystem hands typed text and keys to the focused
// text field (a Component that implements it), and tells it when it gains or loses focus.
#pragma once

#include <SDL_keycode.h>

#include <string_view>

namespace engine {

class ITextInputHandler {
 public:
  virtual ~ITextInputHandler() = default;
  // Committed text, UTF-8 (one character or a whole IME commit).
  virtual void OnTextInput(std::string_view utf8) = 0;
  // Text still being composed by an input method; empty once it is committed or dropped.
  virtual void OnTextComposition(std::string_view utf8) { (void)utf8; }
  virtual void OnKey(SDL_Keycode key) = 0;
  // Text pasted from the clipboard; a field that treats it like typing need not override this.
  virtual void OnPaste(std::string_view utf8) { OnTextInput(utf8); }
  virtual void OnFocusGained() {}
  // Focus went elsewhere or was cleared; the field ends its edit here.
  virtual void OnFocusLost() = 0;
};

}  // namespace engine
