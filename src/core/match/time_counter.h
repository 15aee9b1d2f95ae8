#pragma once

#include "platform/world/engine.h"

namespace windup {

// The match clock. It counts whole seconds of the wall clock, and so runs on while the app is paused.
class TimeCounter : public Component {
 public:
  static inline Instance<TimeCounter> instan;

  void OnCreate() override {
    if (instan) Destroy(*instan);
    instan = this;
  }

  void StartCountTime() { epochStart = Time::UnixSeconds(); }
  float GetTime() const { return static_cast<float>(Time::UnixSeconds() - epochStart); }

 private:
  std::int64_t epochStart = 0;
};

}  // namespace windup
