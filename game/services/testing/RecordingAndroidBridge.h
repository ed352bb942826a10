// An Android bridge for desktop tests: hands out numbered objects, answers static string fields
// with their Android values, and writes every call down as one readable line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/services/AndroidBridge.h"

namespace game::testing {

class RecordingAndroidBridge final : public AndroidBridge {
 public:
  // Lines such as: new android.content.Intent -> #1 / static android.content.Intent.ACTION_SEND /
  // #1.putExtra("android.intent.extra.TEXT", "hi") / android.net.Uri.parse("/data/x.png") -> #2
  std::vector<std::string> calls;

  JavaObject New(std::string_view className) override;
  std::string GetStaticString(std::string_view className, std::string_view field) override;
  JavaObject GetStaticObject(std::string_view className, std::string_view field) override;
  JavaObject Call(JavaObject target, std::string_view method, const std::vector<Arg>& args) override;
  JavaObject CallStatic(std::string_view className, std::string_view method, const std::vector<Arg>& args) override;

 private:
  JavaObject Next() { return {++lastId_}; }
  int lastId_ = 0;
};

}  // namespace game::testing
