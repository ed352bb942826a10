// A callback tied to the object that handed it over: it runs only while that object lives, so a
// service or a later frame can hold it without reaching into a destroyed panel. A plain callable
// converts into an unowned call, for callbacks that capture no scene object.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

class OwnedCall {
 public:
  OwnedCall() = default;
  // clang-format off
  template <class F>
    requires(!std::same_as<std::decay_t<F>, OwnedCall> && std::constructible_from<std::function<void()>, F>)
  OwnedCall(F&& call) : call_(std::forward<F>(call)) {}  // NOLINT(google-explicit-constructor): unowned
  // clang-format on
  OwnedCall(const Object* owner, std::function<void()> call)
      : call_(std::move(call)), owner_(owner ? owner->LifeToken() : std::weak_ptr<const void>()), owned_(true) {}

  // Runs the call unless it is empty or its owner is gone; says whether it ran.
  bool operator()() const {
    if (!call_ || !alive()) return false;
    call_();
    return true;
  }
  bool alive() const { return !owned_ || !owner_.expired(); }
  explicit operator bool() const { return static_cast<bool>(call_); }

 private:
  std::function<void()> call_;
  std::weak_ptr<const void> owner_;
  bool owned_ = false;
};

}  // namespace engine
