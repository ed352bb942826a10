// The Android share sheet reached through the bridge: an ACTION_SEND intent with the text (or a
// picture and the text), wrapped in a chooser and started from the game's activity.
#pragma once

#include <string_view>

#include "game/services/AndroidBridge.h"

namespace game {

class AndroidShareIntent {
 public:
  static constexpr std::string_view kIntent = "android.content.Intent";
  static constexpr std::string_view kUri = "android.net.Uri";
  static constexpr std::string_view kActivityHolder = "org.quilvane.engine.QuilvaneActivity";

  explicit AndroidShareIntent(AndroidBridge& bridge) : bridge_(bridge) {}

  void ShareText(std::string_view text);
  // picturePath: the picture's full path, handed to the intent as it stands.
  void SharePicture(std::string_view picturePath, std::string_view text);

 private:
  AndroidBridge::JavaObject NewSendIntent();
  void PutExtra(AndroidBridge::JavaObject intent, std::string_view field, AndroidBridge::Arg value);
  void StartChooser(AndroidBridge::JavaObject intent, std::string_view title);

  AndroidBridge& bridge_;
};

}  // namespace game
