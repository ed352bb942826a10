// What the HUD asks of the versus result panel when a match ends. The panel's controller
// implements it on "PanelResult", so the HUD needs nothing of the panel's code.
#pragma once

namespace game {

class VersusResultHooks {
 public:
  virtual ~VersusResultHooks() = default;
  // Victory or defeat: the panel's picture and the result rows.
  virtual void ConfigStatus(bool won) = 0;
  // The panel's entrance, and on a victory the gold flight and payment.
  virtual void ShowAnim(bool won) = 0;
};

}  // namespace game
