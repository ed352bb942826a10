/*
 * Sorts a single SDL event into pause, resume or neither, keeping no state: two pausing events in
 * a row both answer Pause.
 */
#include "engine/app/PauseEvents.h"

namespace engine {

PauseChange PauseChangeOf(const SDL_Event& event) {
  switch (event.type) {
    case SDL_APP_WILLENTERBACKGROUND:
      return PauseChange::Pause;
    case SDL_APP_DIDENTERFOREGROUND:
      return PauseChange::Resume;
    case SDL_WINDOWEVENT:
      // The event's window part is meaningful only for SDL_WINDOWEVENT, hence the nested switch.
      switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          return PauseChange::Pause;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
          return PauseChange::Resume;
        default:
          return PauseChange::None;
      }
    default:
      return PauseChange::None;
  }
}

}  // namespace engine
