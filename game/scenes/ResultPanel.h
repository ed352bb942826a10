// The versus result panel "PanelResult" under a versus scene's "UI": "VICTORY" or "DEFEAT", the
// three result rows, the gold flight to goldTarget, next-match and home buttons.
// Returns the panel's root, hidden.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

engine::GameObject* BuildResultPanel(engine::GameObject* ui, engine::GameObject* goldTarget);

}  // namespace game
