// The engine's bridge to Android objects as the share path uses it: construct an object, read a
// static field, call a method or a static method. Handles stand for the Java objects.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

class AndroidBridge {
 public:
  struct JavaObject {
    int id = 0;  // 0: null
    friend bool operator==(JavaObject, JavaObject) = default;
  };
  using Arg = std::variant<std::string, JavaObject>;

  virtual ~AndroidBridge() = default;

  // An object made with the class's parameterless constructor.
  virtual JavaObject New(std::string_view className) = 0;
  virtual std::string GetStaticString(std::string_view className, std::string_view field) = 0;
  virtual JavaObject GetStaticObject(std::string_view className, std::string_view field) = 0;
  // Methods returning void give the null handle.
  virtual JavaObject Call(JavaObject target, std::string_view method, const std::vector<Arg>& args) = 0;
  virtual JavaObject CallStatic(std::string_view className, std::string_view method, const std::vector<Arg>& args) = 0;

#if defined(__ANDROID__)
  // The JNI bridge of the Android build, provided by its platform layer.
  static AndroidBridge& Jni();
#endif
};

}  // namespace game
