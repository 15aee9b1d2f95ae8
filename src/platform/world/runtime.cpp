/*
 * Runs one client: `Step` moves the clocks on, then leads the systems and the world through the
 * phases of a frame in a fixed order. Systems are kept in order of creation, which is also their
 * order within a phase, and are found through a slot number per type. A `Scope` makes this runtime
 * the current one while its code runs.
 */
#include "platform/world/runtime.h"

#include <algorithm>
#include <stdexcept>

#include "platform/world/scenes.h"
#include "platform/world/world.h"

namespace windup {

Runtime::Runtime(const Clock& clock, RuntimeSettings settings)
    : clock(clock),
      random(settings.seed),
      log(std::move(settings.name), settings.printFrom),
      world(std::make_unique<World>()) {}

Runtime::~Runtime() {
  const Scope scope(*this);
  // Objects go while all systems are still there for them.
  world->Clear();
  while (!systems.empty()) {
    const std::unique_ptr<System> last = std::move(systems.back());
    systems.pop_back();
    // The slot is emptied before `last` is destroyed, so a system's destructor can find the older
    // systems but not itself.
    std::ranges::replace(systemSlots, last.get(), nullptr);
  }
}

void Runtime::Step(float seconds) {
  if (paused) return;
  const Scope scope(*this);
  AdvanceTime(seconds);

  RunSystems(&System::Service);
  Get<Scenes>().LoadRequested();
  // Starts what the load has just created, even in a frame without a physics step.
  world->RunStarts();
  StepPhysics();
  RunSystems(&System::ReadInput);
  world->RunUpdates();
  world->routines.ResumeDue();
  RunSystems(&System::Steer);
  RunSystems(&System::Animate);
  world->RunLateUpdates();
  world->RunDestruction();
  RunSystems(&System::Present);
  RunSystems(&System::Send);
}

void Runtime::SetPaused(bool pause) {
  if (paused == pause) return;
  paused = pause;
  const Scope scope(*this);
  world->AnnouncePause(pause);
  for (std::size_t i = 0; i < systems.size(); ++i) systems[i]->Pause(pause);
}

void Runtime::AdvanceTime(float seconds) {
  ++time.frame;
  // A frame of 2 s counts as a third of a second.
  time.realDelta = std::clamp(seconds, 0.f, kLongestFrame);
  time.delta = time.realDelta * time.scale;
  time.real += time.realDelta;
  time.now += time.delta;
}

void Runtime::StepPhysics() {
  constexpr double kRounding = 1e-6;
  const float frameDelta = std::exchange(time.delta, kPhysicsStep);
  // With `physicsTime` at 0 and `now` at 0.05 this takes two steps, to 0.04, and leaves 0.01 for
  // later frames. The tolerance keeps a rounding error from putting off a step that is due.
  while (physicsTime + kPhysicsStep <= time.now + kRounding) {
    physicsTime += kPhysicsStep;
    world->RunPhysicsSteps();
    RunSystems(&System::StepPhysics);
  }
  time.delta = frameDelta;
}

void Runtime::RunSystems(void (System::*phase)()) {
  // By index, because a phase may bring a new system into being.
  for (std::size_t i = 0; i < systems.size(); ++i) {
    // The reference survives growth of the list, which holds only pointers.
    System& system = *systems[i];
    Guarded(typeid(system).name(), [&] { (system.*phase)(); });
  }
}

std::size_t Runtime::NewSlot() {
  // Shared by all runtimes, so a type has the same slot in each of them.
  static std::size_t count = 0;
  return count++;
}

void Runtime::Missing(const char* what) { throw std::logic_error(fmt::format("there is no {} here", what)); }

System& Runtime::Adopt(std::size_t slot, std::unique_ptr<System> system) {
  // Slots are numbered across the process, so this one may lie well past the end; those between
  // stay null.
  if (slot >= systemSlots.size()) systemSlots.resize(slot + 1);
  if (systemSlots[slot]) throw std::logic_error("a system is installed twice");
  systemSlots[slot] = system.get();
  return *systems.emplace_back(std::move(system));
}

Ref<Referable>& Runtime::InstanceSlot(std::size_t slot) {
  // Growing the list invalidates references returned earlier.
  if (slot >= instanceSlots.size()) instanceSlots.resize(slot + 1);
  return instanceSlots[slot];
}

}  // namespace windup
