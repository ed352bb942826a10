// Which of SDL's events send the application to the background and which bring it back: a window
// minimised or hidden, a phone's app leaving or entering the foreground.
#pragma once

#include <SDL_events.h>

namespace engine {

enum class PauseChange { None, Pause, Resume };

// Losing the keyboard focus is neither: on a desktop a window behind another one is still in
// view and keeps playing; phones announce the background with SDL_APP_* events of their own.
PauseChange PauseChangeOf(const SDL_Event& event);

}  // namespace engine
