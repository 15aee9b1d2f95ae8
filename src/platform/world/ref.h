#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace windup {

// Anything that a `Ref` can point to. It holds a slot whose generation moves on when it is destroyed.
// Referables live on the main thread.
class Referable {
 public:
  struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // no slot ever has generation 0

    bool IsAlive() const { return generation != 0 && generations[index] == generation; }
    bool operator==(const Handle&) const = default;
  };

  Referable();
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;
  virtual ~Referable();

  Handle GetHandle() const { return handle; }

 private:
  static inline std::vector<std::uint32_t> generations;
  static inline std::vector<std::uint32_t> freeSlots;
  Handle handle;
};

// Thrown by following an empty or stale `Ref`. The world logs it as an error and goes on with the next hook.
[[noreturn]] void ThrowStaleReference();

// A reference that is false once its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target(target), handle(target ? target->GetHandle() : Referable::Handle{}) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return handle.IsAlive() ? target : nullptr; }
  explicit operator bool() const { return handle.IsAlive(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!handle.IsAlive()) ThrowStaleReference();
    return *target;
  }

  // The target as a subclass, or null.
  template <class U>
  U* As() const {
    return dynamic_cast<U*>(Get());
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target = nullptr;
  Referable::Handle handle;
};

}  // namespace windup
