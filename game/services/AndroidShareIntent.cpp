/*
 * Shares text or a picture by driving Android's Intent class through the bridge. Both share
 * methods take the same path: NewSendIntent makes the intent, PutExtra attaches the content,
 * setType states its kind, and StartChooser wraps it and starts it from the current activity. The
 * bridge is held by reference and must outlive this object.
 */
#include "game/services/AndroidShareIntent.h"

#include <string>

namespace game {

using JavaObject = AndroidBridge::JavaObject;

JavaObject AndroidShareIntent::NewSendIntent() {
  const JavaObject intent = bridge_.New(kIntent);
  bridge_.Call(intent, "setAction", {bridge_.GetStaticString(kIntent, "ACTION_SEND")});
  return intent;
}

void AndroidShareIntent::PutExtra(JavaObject intent, std::string_view field, AndroidBridge::Arg value) {
  // The field is a Java constant's name, so its value is looked up first and that value becomes
  // the extra's key.
  bridge_.Call(intent, "putExtra", {bridge_.GetStaticString(kIntent, field), std::move(value)});
}

void AndroidShareIntent::StartChooser(JavaObject intent, std::string_view title) {
  const JavaObject activity = bridge_.GetStaticObject(kActivityHolder, "currentActivity");
  const JavaObject chooser = bridge_.CallStatic(kIntent, "createChooser", {intent, std::string(title)});
  bridge_.Call(activity, "startActivity", {chooser});
}

void AndroidShareIntent::ShareText(std::string_view text) {
  const JavaObject intent = NewSendIntent();
  PutExtra(intent, "EXTRA_TEXT", std::string(text));
  bridge_.Call(intent, "setType", {std::string("text/plain")});
  StartChooser(intent, "Share");
}

void AndroidShareIntent::SharePicture(std::string_view picturePath, std::string_view text) {
  const JavaObject intent = NewSendIntent();
  // EXTRA_STREAM carries a Uri object, not a string, so the path is parsed first.
  const JavaObject uri = bridge_.CallStatic(kUri, "parse", {std::string(picturePath)});
  PutExtra(intent, "EXTRA_STREAM", uri);
  PutExtra(intent, "EXTRA_TEXT", std::string(text));
  bridge_.Call(intent, "setType", {std::string("image/*")});
  StartChooser(intent, "Share your new score");
}

}  // namespace game
