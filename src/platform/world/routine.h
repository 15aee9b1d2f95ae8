#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "platform/world/ref.h"

namespace windup {

class Component;
struct RunningRoutine;

// A waiting routine: a coroutine that `Component::StartRoutine` runs. Inside one, `co_await` takes `NextFrame()`,
// `Seconds(s)`, `RealSeconds(s)`, `Until(condition)` or another routine. Take arguments by value, and never make a
// capturing lambda a routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  struct ReturnToCaller {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Coroutine finished) const noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const;

    RunningRoutine* running = nullptr;
    std::coroutine_handle<> caller;
  };

  Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
  ~Routine() {
    if (coroutine) coroutine.destroy();
  }

  bool await_ready() const { return false; }
  Coroutine await_suspend(Coroutine caller) const;
  void await_resume() const {}

 private:
  friend class RoutineScheduler;
  explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

  Coroutine coroutine;
};

// What a suspended routine waits for. It goes on in the first later frame in which all of it holds.
struct Wait {
  double gameTime = 0;
  double realTime = 0;
  std::function<bool()> condition;

  bool await_ready() const { return condition && condition(); }
  void await_suspend(Routine::Coroutine waiting);
  void await_resume() const {}
};

inline Wait NextFrame() { return {}; }
Wait Seconds(float seconds);
// Ignores the time scale.
Wait RealSeconds(float seconds);
// Does not wait at all if the condition already holds.
inline Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

  bool IsRunning() const;
  // Does nothing if it has ended. A routine that stops itself runs on to its next wait.
  void Stop() const;

 private:
  std::weak_ptr<RunningRoutine> running;
};

}  // namespace windup
