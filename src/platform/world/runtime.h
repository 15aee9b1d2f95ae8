#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/world/log.h"
#include "platform/world/random.h"
#include "platform/world/system.h"
#include "platform/world/time.h"
#include "protocol/clock.h"

namespace windup {

class World;

struct RuntimeSettings {
  std::uint64_t seed = 1;
  std::string name;  // marks its log lines where several runtimes share a console
  Log::Level printFrom = Log::Level::Error;
};

// All of one client. Several can live in one process: code always acts on the current one, which is the one inside
// whose `Step` or `Scope` it runs.
class Runtime {
 public:
  // Makes a runtime the current one for a while.
  class Scope {
   public:
    explicit Scope(Runtime& runtime) : previous(std::exchange(current, &runtime)) {}
    ~Scope() { current = previous; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    Runtime* previous;
  };

  explicit Runtime(const Clock& clock, RuntimeSettings settings = {});
  ~Runtime();

  static bool HasCurrent() { return current; }
  static Runtime& Current() {
    if (!current) Missing("runtime");
    return *current;
  }

  // Runs one frame that lasts the given real time.
  void Step(float seconds);
  // The app went to the background, or came back. A paused runtime ignores `Step`.
  void SetPaused(bool paused);

  // Creates a system that needs arguments, such as a transport or an output device.
  template <class T, class... Args>
  T& Install(Args&&... args) {
    const Scope scope(*this);
    return static_cast<T&>(Adopt(SlotOf<T>(), std::make_unique<T>(std::forward<Args>(args)...)));
  }

  template <class T>
  T* Find() const {
    const std::size_t slot = SlotOf<T>();
    return slot < systemSlots.size() ? static_cast<T*>(systemSlots[slot]) : nullptr;
  }

  // A system that needs no arguments is created at its first use.
  template <class T>
  T& Get() {
    if (T* system = Find<T>()) return *system;
    if constexpr (std::is_default_constructible_v<T>) {
      return Install<T>();
    } else {
      Missing(typeid(T).name());
    }
  }

  World& GetWorld() { return *world; }
  // How far game time has got from the last physics step to the next, 0 to 1.
  float StepFraction() const { return Clamp01(static_cast<float>((time.now - physicsTime) / kPhysicsStep)); }

  const Clock& clock;
  FrameTime time;
  RandomSource random;
  Log log;

 private:
  template <class T>
  friend class Instance;

  static std::size_t NewSlot();
  template <class T>
  static std::size_t SlotOf() {
    static const std::size_t slot = NewSlot();
    return slot;
  }
  [[noreturn]] static void Missing(const char* what);

  System& Adopt(std::size_t slot, std::unique_ptr<System> system);
  Ref<Referable>& InstanceSlot(std::size_t slot);
  void AdvanceTime(float seconds);
  void StepPhysics();
  void RunSystems(void (System::*phase)());

  static inline thread_local Runtime* current = nullptr;

  std::vector<std::unique_ptr<System>> systems;  // in order of creation
  std::vector<System*> systemSlots;
  std::vector<Ref<Referable>> instanceSlots;
  std::unique_ptr<World> world;
  double physicsTime = 0;
  bool paused = false;
};

// The current runtime's system of a type.
template <class T>
T& Current() {
  return Runtime::Current().Get<T>();
}

}  // namespace windup
