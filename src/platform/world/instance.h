#pragma once

#include "platform/world/runtime.h"

namespace windup {

// A class's static instance, kept per runtime: `static inline Instance<ArenaManager> instan;`. It behaves as a `Ref`.
template <class T>
class Instance {
 public:
  void operator=(T* target) { Slot() = target; }

  T* Get() const { return static_cast<T*>(Slot().Get()); }
  explicit operator bool() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const { return static_cast<T&>(*Slot()); }

 private:
  Ref<Referable>& Slot() const { return Runtime::Current().InstanceSlot(slot); }

  std::size_t slot = Runtime::NewSlot();
};

}  // namespace windup
