// A template ("prefab") is a function that builds an object tree; Instantiate makes a fresh copy
// and attaches it under a parent. Components wake up only once the copy is built and attached,
// so their Awake sees the fields the builder set and the parent they live under.
#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;

class Template {
 public:
  using Builder = std::function<void(GameObject& root)>;

  Template() = default;
  Template(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

  explicit operator bool() const { return static_cast<bool>(build_); }
  const std::string& name() const { return name_; }

  // Builds a copy whose root is named after the template. With worldPositionStays false the root
  // keeps the local position, rotation and scale the builder gave it, now relative to parent;
  // with true it keeps the world position it had as built. Null (with a log line) when empty.
  GameObject* Instantiate(GameObject* parent = nullptr, bool worldPositionStays = false) const;

 private:
  std::string name_;
  Builder build_;
};

}  // namespace engine
