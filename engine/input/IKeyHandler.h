// The interface through which the InputSystem hands key presses that no text field takes to the
// component that turns them into play (the focus navigator), with the modifiers held.
#pragma once

#include <SDL_keycode.h>

#include <cstdint>

namespace engine {

struct KeyPress {
  SDL_Keycode key = SDLK_UNKNOWN;
  uint16_t mods = KMOD_NONE;  // SDL_Keymod bits
  bool repeat = false;        // sent again by a key held down

  bool command() const { return (mods & (KMOD_CTRL | KMOD_GUI)) != 0; }  // Ctrl, or Cmd on a Mac
  bool shift() const { return (mods & KMOD_SHIFT) != 0; }
  bool alt() const { return (mods & KMOD_ALT) != 0; }
};

class IKeyHandler {
 public:
  virtual ~IKeyHandler() = default;
  virtual void OnKeyDown(const KeyPress& press) = 0;
};

}  // namespace engine
