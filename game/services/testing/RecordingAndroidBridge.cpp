/*
 * Stands in for the Java side by appending a line of text to calls for each request and answering
 * without any Java running. Objects are bare numbers: New, GetStaticObject and CallStatic draw
 * from one shared counter that starts at 1, so the ids in an expected list depend on the order of
 * those requests. Call writes its target by number, which ties a line to the earlier one that made
 * the object.
 */
#include "game/services/testing/RecordingAndroidBridge.h"

#include <map>

namespace game::testing {
namespace {

std::string Describe(AndroidBridge::JavaObject object) { return "#" + std::to_string(object.id); }

std::string Describe(const std::vector<AndroidBridge::Arg>& args) {
  std::string out;
  for (const AndroidBridge::Arg& arg : args) {
    // Even an empty string argument adds its two quotes, so out is empty only before the first
    // argument.
    if (!out.empty()) out += ", ";
    if (const auto* text = std::get_if<std::string>(&arg))
      out += "\"" + *text + "\"";
    else
      out += Describe(std::get<AndroidBridge::JavaObject>(arg));
  }
  return out;
}

}  // namespace

AndroidBridge::JavaObject RecordingAndroidBridge::New(std::string_view className) {
  const JavaObject object = Next();
  calls.push_back("new " + std::string(className) + " -> " + Describe(object));
  return object;
}

std::string RecordingAndroidBridge::GetStaticString(std::string_view className, std::string_view field) {
  static const std::map<std::string, std::string, std::less<>> kAndroidValues = {
      {"ACTION_SEND", "android.intent.action.SEND"},
      {"EXTRA_TEXT", "android.intent.extra.TEXT"},
      {"EXTRA_STREAM", "android.intent.extra.STREAM"}};
  calls.push_back("static " + std::string(className) + "." + std::string(field));
  // Only the field name is looked up; className goes into the recorded line but does not affect
  // the answer. An unknown field gives an empty string.
  const auto it = kAndroidValues.find(field);
  return it == kAndroidValues.end() ? std::string() : it->second;
}

AndroidBridge::JavaObject RecordingAndroidBridge::GetStaticObject(std::string_view className, std::string_view field) {
  const JavaObject object = Next();
  calls.push_back("static " + std::string(className) + "." + std::string(field) + " -> " + Describe(object));
  return object;
}

AndroidBridge::JavaObject RecordingAndroidBridge::Call(JavaObject target, std::string_view method,
                                                       const std::vector<Arg>& args) {
  calls.push_back(Describe(target) + "." + std::string(method) + "(" + Describe(args) + ")");
  // Uses up no id, so a Call between two New requests leaves their numbers consecutive.
  return {};
}

AndroidBridge::JavaObject RecordingAndroidBridge::CallStatic(std::string_view className, std::string_view method,
                                                             const std::vector<Arg>& args) {
  const JavaObject object = Next();
  calls.push_back(std::string(className) + "." + std::string(method) + "(" + Describe(args) + ") -> " +
                  Describe(object));
  return object;
}

}  // namespace game::testing
