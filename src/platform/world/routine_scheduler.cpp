/*
 * Keeps the started routines and resumes those whose wait is over. `Start` runs a routine up to
 * its first wait before it returns, and `ResumeDue` takes it on from there. Ending a routine only
 * makes `IsRunning` false; the sweep after a pass drops it.
 */
#include "platform/world/routine_scheduler.h"

#include "platform/world/component.h"
#include "platform/world/runtime.h"

namespace windup {
namespace {

// Fifty frames of 0.02 s add up to a little less than a second.
constexpr double kRounding = 1e-4;

bool IsDue(const RunningRoutine& routine, const FrameTime& time) {
  const Wait& wait = routine.wait;
  // A wait begun in frame 10 ends in frame 11 at the earliest. Times left at 0 hold at once.
  return time.frame > routine.waitingSinceFrame && time.now + kRounding >= wait.gameTime &&
         time.real + kRounding >= wait.realTime && routine.IsRunning();
}

void ResumeIfConditionHolds(RunningRoutine& routine) {
  try {
    if (routine.wait.condition && !routine.wait.condition()) return;
  } catch (const std::exception& error) {
    Log::Error("a routine's condition: {}", error.what());
    routine.ended = true;
    return;
  }
  routine.innermost.resume();
}

}  // namespace

// A change of the owner's `routineEpoch` ends all routines started under the old value.
bool RunningRoutine::IsRunning() const { return !ended && owner && owner->routineEpoch == ownerEpoch; }

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  // Read before the move below, which empties the routine's own handle.
  Routine::Coroutine coroutine = routine.coroutine;
  const auto running =
      std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), coroutine, owner, owner.routineEpoch});
  coroutine.promise().running = running.get();
  routines.push_back(running);
  coroutine.resume();
  return RoutineHandle(running);
}

void RoutineScheduler::ResumeDue() {
  const FrameTime& time = Runtime::Current().time;
  // A resumed routine may start others and so grow the list. Going by index stays valid, and the
  // fixed count leaves the new ones for the next frame.
  for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
    if (IsDue(*routines[i], time)) ResumeIfConditionHolds(*routines[i]);
  }
  std::erase_if(routines, [](const auto& routine) { return !routine->IsRunning(); });
}

}  // namespace windup
