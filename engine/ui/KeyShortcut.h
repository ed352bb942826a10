// A key that presses the button on the same object, as a tap at its centre would, while the
// button can be pressed there (nothing covers it): Escape on a close button, Ctrl+Z on undo.
#pragma once

#include <SDL_keycode.h>

#include "engine/core/Component.h"
#include "engine/input/IKeyHandler.h"

namespace engine {

class KeyShortcut : public Component {
 public:
  SDL_Keycode key = SDLK_UNKNOWN;
  bool command = false;  // with Ctrl (Cmd on a Mac)

  // Shift does not matter (Caps Lock may be on); Ctrl and Alt must be as asked.
  bool Matches(const KeyPress& press) const { return Matches(key, command, press); }
  static bool Matches(SDL_Keycode key, bool command, const KeyPress& press) {
    return press.key == key && press.command() == command && !press.alt();
  }
};

}  // namespace engine
