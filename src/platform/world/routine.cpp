/*
 * Moves control between nested coroutines that share one `RunningRoutine`. Awaiting a routine
 * hands that record on and enters the inner one at once; when it finishes, control returns to its
 * caller. A `Wait` stores itself and the waiting coroutine in the record, where the scheduler
 * finds them.
 */
#include "platform/world/routine.h"

#include "platform/world/component.h"
#include "platform/world/routine_scheduler.h"
#include "platform/world/runtime.h"

namespace windup {

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Coroutine finished) const noexcept {
  const promise_type& promise = finished.promise();
  // The outermost routine has no caller. A stopped one must not run its callers on, so control
  // goes back to whoever resumed it.
  if (promise.caller && promise.running->IsRunning()) return promise.caller;
  promise.running->ended = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() const {
  // Set first, so that the final suspend does not resume the callers of a routine that threw.
  running->ended = true;
  const Component* owner = running->owner.Get();
  // The exception is still being handled here, so a bare `throw` passes it to `Guarded`.
  Guarded(owner ? typeid(*owner).name() : "routine", [] { throw; });
}

Routine::Coroutine Routine::await_suspend(Coroutine caller) const {
  coroutine.promise().running = caller.promise().running;
  coroutine.promise().caller = caller;
  return coroutine;
}

void Wait::await_suspend(Routine::Coroutine waiting) {
  RunningRoutine& running = *waiting.promise().running;
  // The scheduler resumes this coroutine directly, however deep it is nested.
  running.innermost = waiting;
  running.waitingSinceFrame = Time::Frame();
  running.wait = std::move(*this);
}

Wait Seconds(float seconds) { return {.gameTime = Runtime::Current().time.now + seconds}; }

Wait RealSeconds(float seconds) { return {.realTime = Runtime::Current().time.real + seconds}; }

bool RoutineHandle::IsRunning() const {
  const auto routine = running.lock();
  return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const {
  // Only marks it; the scheduler frees the coroutine in a later sweep.
  if (const auto routine = running.lock()) routine->ended = true;
}

}  // namespace windup
