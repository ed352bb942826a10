// A short, unobtrusive note near the bottom of the screen after a share on the desktop ("Copied
// to clipboard") or about the player's own pictures ("Skipped notes.txt: …"): it fades in, stays a
// moment and goes, above every scene, never taking a press.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ShareToast final : public engine::Component {
 public:
  static constexpr std::string_view kName = "ShareToast";
  static constexpr int kSortingLayer = 1100;
  static constexpr float kFadeInSeconds = 0.18f;
  static constexpr float kHoldSeconds = 1.6f;
  static constexpr float kFadeOutSeconds = 0.35f;

  // Shows message, restarting the toast already up if there is one.
  static void Show(std::string message);
  const std::string& message() const;

 protected:
  void Update() override;

 private:
  void Build();
  void Restart(std::string message);

  float shownAt_ = 0;
  engine::CanvasGroup* fade_ = nullptr;
  engine::GameObject* pill_ = nullptr;
  engine::Text* text_ = nullptr;
};

}  // namespace game
