#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/world/log.h"
#include "platform/world/ref.h"

namespace windup {

// A function that is dropped once its owner is gone: `{this, [this](int value) { ... }}` or `{this, &Class::Method}`.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(const Referable* owner, std::function<void(Args...)> function)
      : owner(owner), function(std::move(function)) {}
  template <class Owner, class Base, class Result, class... Params>
  Callback(Owner* owner, Result (Base::*method)(Params...))
      : Callback(owner, [owner, method](Args... args) { (owner->*method)(args...); }) {}

  explicit operator bool() const { return owner && function; }
  bool BelongsTo(const Referable* other) const { return owner == other; }

  void operator()(Args... args) const {
    if (*this) Guarded("callback", [&] { function(args...); });
  }

 private:
  Ref<const Referable> owner;
  std::function<void(Args...)> function;
};

// A notification. Subscribers hear it in the order in which they connected, for as long as they live.
template <class... Args>
class Signal {
 public:
  template <class Owner, class Function>
  void Connect(Owner* owner, Function&& function) {
    std::erase_if(subscribers, [](const auto& subscriber) { return !subscriber; });
    subscribers.emplace_back(owner, std::forward<Function>(function));
  }

  void Disconnect(const Referable* owner) {
    std::erase_if(subscribers, [owner](const auto& subscriber) { return subscriber.BelongsTo(owner); });
  }

  void Emit(Args... args) const {
    // A subscriber may connect or disconnect while it is being called.
    for (const auto& subscriber : std::vector(subscribers)) subscriber(args...);
  }

 private:
  std::vector<Callback<Args...>> subscribers;
};

}  // namespace windup
