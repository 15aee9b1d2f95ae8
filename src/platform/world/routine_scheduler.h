#pragma once

#include <memory>
#include <vector>

#include "platform/world/routine.h"

namespace windup {

struct RunningRoutine {
  bool IsRunning() const;

  Routine outermost;
  std::coroutine_handle<> innermost;
  Ref<Component> owner;
  std::uint32_t ownerEpoch = 0;
  Wait wait;
  std::int64_t waitingSinceFrame = 0;
  bool ended = false;
};

// Resumes a world's routines in the order in which they were started.
class RoutineScheduler {
 public:
  RoutineHandle Start(Component& owner, Routine routine);
  void ResumeDue();
  void Clear() { routines.clear(); }

 private:
  std::vector<std::shared_ptr<RunningRoutine>> routines;
};

}  // namespace windup
