// The daily reward "PanelDaily": the calendar of day tiles, claim and double-claim buttons, the
// gold flight to goldTarget and a close button.
// Returns the panel's root, hidden.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

engine::GameObject* BuildDailyPanel(engine::GameObject* parent, engine::GameObject* goldTarget);

}  // namespace game
